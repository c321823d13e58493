/*
 * Spins a prize wheel and checks which piece it picks, when its end callback comes and what stops
 * it. The fixture sets a delay of 1 s and a turn of 0.5 s, so a prize is due 1.5 s after
 * SpinWithDelay, and it records each win as label and amount. A piece with a chance of zero or
 * less cannot win, so a test fixes the outcome by giving weight to a single piece.
 */
#include <string>
#include <vector>

#include "harness/AppRun.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/PrizeWheel.h"

namespace {

class Wheel : public AppRun {
protected:
    void SetUp() override {
        AppRun::SetUp();
        wheel = world().CreateObject("Wheel")->AddComponent<PrizeWheel>();
        wheel->spinDelay = 1;
        wheel->spinDuration = 0.5f;
        wheel->SetEndCallback(
            [this](const PrizePiece& p) { won.push_back(p.label + " " + std::to_string(p.amount)); });
    }
    PrizeWheel* wheel = nullptr;
    std::vector<std::string> won;
};

}  // namespace

TEST_F(Wheel, TheWeightedPickFollowsTheChancesAndSkipsPiecesThatCannotWin) {
    // Only the positive chances count, 1 + 3 = 4: A takes values below 1 / 4 and C the rest. A
    // value of exactly 1 must still give C and not run past the end.
    wheel->pieces = {{"A", 1, 1}, {"B", 2, 0}, {"C", 3, 3}, {"D", 4, -2}};
    struct Case {
        float value;
        int index;
    };
    for (const Case& c : {Case{0.0f, 0}, Case{0.2499f, 0}, Case{0.25f, 2}, Case{0.9999f, 2}, Case{1.0f, 2}}) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(wheel->PickIndex(c.value), c.index);
    }
    wheel->pieces = {{"A", 1, 0}, {"B", 2, -1}};
    EXPECT_EQ(wheel->PickIndex(0.5f), -1);
    wheel->pieces.clear();
    EXPECT_EQ(wheel->PickIndex(0.5f), -1);
}

TEST_F(Wheel, ASpinEndsOnThePickedPieceAfterTheDelayAndTheTurnAndNeverTwiceAtOnce) {
    wheel->pieces = {{"Coins", 50, 0}, {"Keys", 2, 1}, {"Gems", 9, 0}};
    std::vector<Image*> drawn;
    for (int i = 0; i < 3; ++i) {
        drawn.push_back(world().CreateObject("Piece", &wheel->transform())->AddComponent<Image>());
        // Graphics belong to pieces by index, so they are added in the order of the pieces.
        wheel->pieceGraphics.emplace_back(drawn.back());
    }
    ASSERT_TRUE(wheel->SpinWithDelay());
    EXPECT_FALSE(wheel->SpinWithDelay());
    // 1.4 s falls within the turn, 1.6 s after its end.
    RunSeconds(1.4);
    EXPECT_TRUE(won.empty());
    EXPECT_TRUE(wheel->isSpinning());
    RunSeconds(0.2);
    ASSERT_EQ(won, std::vector<std::string>{"Keys 2"});
    EXPECT_FALSE(wheel->isSpinning());
    // The won piece stops under the pointer and keeps the highlight; the others their own colour.
    EXPECT_EQ(wheel->PointedIndex(wheel->transform().localEulerAngles().z), 1);
    EXPECT_EQ(drawn[1]->color, wheel->highlight);
    EXPECT_EQ(drawn[0]->color, Color::white());
    ASSERT_TRUE(wheel->SpinWithDelay());  // a later spin is fine
}

TEST_F(Wheel, AHiddenWheelDoesNotSpinAndHidingItMidSpinEndsWithoutAPrize) {
    wheel->pieces = {{"Coins", 50, 1}};
    wheel->gameObject()->SetActive(false);
    EXPECT_FALSE(wheel->SpinWithDelay());
    wheel->gameObject()->SetActive(true);
    ASSERT_TRUE(wheel->SpinWithDelay());
    RunSeconds(1.2);
    // Hidden and shown again with no frame between, so hiding itself has to cancel the spin; a
    // check made once a frame would miss it.
    wheel->gameObject()->SetActive(false);
    wheel->gameObject()->SetActive(true);
    RunSeconds(2);
    EXPECT_TRUE(won.empty());
    EXPECT_TRUE(wheel->SpinWithDelay());

    // The spin just accepted is still in its delay, so the winner cannot have been settled when
    // the spin was requested.
    wheel->pieces = {{"Coins", 50, 0}};
    RunSeconds(2);
    EXPECT_TRUE(won.empty());  // nothing can win: no callback
    EXPECT_FALSE(wheel->isSpinning());
}
