/*
 * Runs the spin as a routine: wait, pick the winner by weight, then turn the wheel to an angle
 * worked out from that winner. The result is therefore fixed before the wheel moves, and
 * PointedIndex only drives the highlight on the way.
 */
#include "platform/ui/PrizeWheel.h"

#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/system/Random.h"
#include "platform/ui/Graphic.h"

int PrizeWheel::PickIndex(float value01) const {
    float total = 0;
    for (const PrizePiece& p : pieces)
        if (p.chance > 0) total += p.chance;
    if (total <= 0) return -1;
    // With chances 1, 0 and 3 the total is 4; a value of 0.25 gives target 1, which is not below
    // the first sum of 1, so piece 2 wins.
    const float target = value01 * total;
    float sum = 0;
    int last = -1;
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (pieces[i].chance <= 0) continue;
        sum += pieces[i].chance;
        last = static_cast<int>(i);
        if (target < sum) return last;
    }
    return last;  // rounding at the very top of the range
}

int PrizeWheel::PointedIndex(float degrees) const {
    if (pieces.empty()) return -1;
    const float slice = 360.0f / static_cast<float>(pieces.size());
    float a = std::fmod(degrees, 360.0f);
    // fmod keeps the sign: with 8 pieces, -30 becomes 330, and 330 / 45 gives piece 7.
    if (a < 0) a += 360.0f;
    const int i = static_cast<int>(a / slice);
    // A tiny negative angle can round up to a full 360, one past the last piece, which is piece 0
    // again.
    return i < static_cast<int>(pieces.size()) ? i : 0;
}

void PrizeWheel::Highlight(int pointed) {
    for (size_t i = 0; i < pieceGraphics.size() && i < baseColors_.size(); ++i)
        if (pieceGraphics[i])
            pieceGraphics[i]->color = static_cast<int>(i) == pointed ? highlight : baseColors_[i];
}

bool PrizeWheel::SpinWithDelay() {
    if (spinning_) return false;
    if (!gameObject()->activeInHierarchy()) {
        Log::Warning("PrizeWheel: cannot spin while hidden");
        return false;
    }
    spinning_ = true;
    StartRoutine(Spin());
    return true;
}

Routine PrizeWheel::Spin() {
    co_await WaitForSeconds(spinDelay);
    float r = Random::value();
    // PickIndex expects a value below 1.
    if (r >= 1) r = 0;
    const int index = PickIndex(r);
    if (index < 0) {
        Log::Warning("PrizeWheel: no piece can win");
        spinning_ = false;
        co_return;
    }
    // Piece i spans [i, i+1) slices clockwise from the top; its middle stops under the pointer.
    const float slice = 360.0f / static_cast<float>(pieces.size());
    // With 8 pieces, 5 turns and index 2 this is 1800 + 2.5 * 45 = 1912.5, which leaves 112.5
    // degrees, the middle of piece 2.
    const float end = 360.0f * static_cast<float>(fullTurns) + (static_cast<float>(index) + 0.5f) * slice;
    Transform& t = gameObject()->transform;
    baseColors_.clear();
    for (const Ref<Graphic>& g : pieceGraphics) baseColors_.push_back(g ? g->color : Color::white());
    for (float elapsed = 0; elapsed < spinDuration; elapsed += Time::deltaTime) {
        const float u = elapsed / spinDuration;
        const float eased = 1 - (1 - u) * (1 - u) * (1 - u);  // fast start, slow stop
        t.SetLocalEulerAngles({0, 0, std::fmod(end * eased, 360.0f)});
        Highlight(PointedIndex(end * eased));
        co_await NextFrame();
    }
    // The loop stops without drawing the final angle, so it is set exactly here.
    t.SetLocalEulerAngles({0, 0, std::fmod(end, 360.0f)});
    Highlight(index);
    // Cleared before the callback so that the callback can start another spin.
    spinning_ = false;
    const PrizePiece won = pieces[static_cast<size_t>(index)];
    if (onEnd_) onEnd_(won);
}
