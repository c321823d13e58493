#pragma once
// A wheel of prize pieces. A delayed spin waits `spinDelay` seconds, picks a piece at random
// weighted by the pieces' chances, turns the wheel's object for `spinDuration` seconds so that the
// piece ends under the pointer at the top, then calls the end callback with the piece. While it
// turns, the drawn piece under the pointer (if the pieces have graphics) takes the highlight tint.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Color.h"

class Graphic;

struct PrizePiece {
    std::string label;
    int amount = 0;
    float chance = 1;  // weight of the pick; zero or less never wins
};

class PrizeWheel : public Component {
public:
    std::vector<PrizePiece> pieces;
    float spinDelay = 1;
    float spinDuration = 4;
    int fullTurns = 5;
    std::vector<Ref<Graphic>> pieceGraphics;  // optional, one per piece, in the pieces' order
    Color highlight = Color(1, 0.92f, 0.2f);

    // Replaces any earlier callback.
    void SetEndCallback(std::function<void(const PrizePiece&)> callback) { onEnd_ = std::move(callback); }
    // Starts a spin unless one is under way; returns whether it started.
    bool SpinWithDelay();
    bool isSpinning() const { return spinning_; }
    // The piece a random value in [0, 1) lands on, or -1 when no piece can win.
    int PickIndex(float value01) const;
    // The piece under the pointer at a wheel angle in degrees.
    int PointedIndex(float degrees) const;

    void OnDisable() override { spinning_ = false; }

private:
    Routine Spin();
    void Highlight(int pointed);
    std::vector<Color> baseColors_;
    std::function<void(const PrizePiece&)> onEnd_;
    bool spinning_ = false;
};
