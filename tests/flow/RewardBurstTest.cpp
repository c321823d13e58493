// The fly-to-counter effect on an overlay canvas: how many icons of which kind a burst makes, the
// pulses that follow, and an icon's wait, flight and landing on its counter.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flow/CanvasCoinAnimation.h"
#include "flow/CoinImage.h"
#include "harness/AppRun.h"
#include "platform/core/SceneObject.h"
#include "platform/services/ServiceSim.h"
#include "platform/services/Services.h"
#include "platform/system/Random.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace {

// Every integer draw gives `count`; every float draw its lower bound.
class FixedRandom : public RandomSource {
public:
    int count = 0;
    // The bounds are ignored on purpose: a count outside the range shows whether the caller used
    // the draw at all.
    int Range(int, int) override { return count; }
    float Range(float min, float) override { return min; }
    float Value() override { return 0; }
};

class RewardBurst : public AppRun {
protected:
    void SetUp() override {
        AppRun::SetUp();
        // The source is a member of this fixture, so TearDown has to take it out again before the
        // fixture is destroyed.
        Random::SetSource(&random);
        SceneObject* canvas = world().CreateObject("Canvas");
        canvas->AddComponent<RectTransform>()->StretchFull();
        canvas->AddComponent<Canvas>();
        SceneObject* o = world().CreateObject("Burst", &canvas->transform);
        o->AddComponent<RectTransform>()->StretchFull();
        burst = o->AddComponent<CanvasCoinAnimation>();
        burst->coinIconPosition = Spot("Coins", canvas, {100, 1800});
        burst->diamondsIconPosition = Spot("Diamonds", canvas, {540, 1800});
        burst->keysIconPosition = Spot("Keys", canvas, {980, 1800});
        burst->positionsSquare = Spot("Square", canvas, {540, 900})->AddComponent<Image>();
        burst->coinToInstanciate = IconTemplate("Coin");
        burst->diamondsToInstanciate = IconTemplate("Diamond");
        burst->keysToInstanciate = IconTemplate("Key");
        // The step length that the flight test measures, in canvas units for each frame.
        burst->speed = 50;
    }
    void TearDown() override {
        Random::SetSource(nullptr);
        AppRun::TearDown();
    }
    SceneObject* Spot(const char* name, SceneObject* parent, glm::vec2 at) {
        SceneObject* o = world().CreateObject(name, &parent->transform);
        auto* r = o->AddComponent<RectTransform>();
        // With both anchors on the parent's zero corner, `at` is a plain offset from that corner,
        // whatever the parent's size.
        r->anchorMin = r->anchorMax = glm::vec2(0);
        r->anchoredPosition = at;
        r->sizeDelta = glm::vec2(20);
        return o;
    }
    static Template IconTemplate(std::string name) {
        // Captures the name by value because the template is called long after this function has
        // returned. The name is also how Icons tells the kinds apart.
        return [name](Transform* parent) {
            SceneObject* o = World::Get().CreateObject(name, parent);
            o->AddComponent<RectTransform>()->sizeDelta = glm::vec2(40);
            o->AddComponent<CoinImage>();
            return o;
        };
    }
    int Icons(const std::string& name) const {
        int n = 0;
        // Counts direct children, including icons that have landed and been hidden, so the total
        // stays valid after the flights are over.
        for (Transform* child : burst->transform().children()) n += child->gameObject()->name == name;
        return n;
    }
    // A running total since the start, so a test compares it with a value taken beforehand.
    int Pulses(HapticPulse kind) const { return Services::sim().haptics.Count(kind); }

    FixedRandom random;
    CanvasCoinAnimation* burst = nullptr;
};

}  // namespace

TEST_F(RewardBurst, ABurstMakesTwoIconsAFrameOfItsKindThenAPulseForEachBeyondFive) {
    struct Case {
        const char* name;
        int minCoins, maxCoins, drawn;  // the coin range and what the random stream gives
        int rewardType, count;          // -1: a coin burst
        const char* icon;
        int icons, mediumPulses;
    };
    // A count of 12 gives 2 * 12 = 24 icons and 12 - 5 = 7 medium pulses. A count of 80 is held at
    // 50, hence 100 icons and 45 pulses. The empty range 5 to 5 must give 5, thus 10 icons,
    // although the draw would say 99.
    const std::vector<Case> cases = {
        {"coin burst", 10, 15, 12, -1, 0, "Coin", 24, 7},
        {"coin burst of an empty range", 5, 5, 99, -1, 0, "Coin", 10, 0},
        {"coins", 0, 0, 0, 1, 4, "Coin", 8, 0},
        {"diamonds", 0, 0, 0, 0, 6, "Diamond", 12, 1},
        {"keys, clamped to fifty", 0, 0, 0, 2, 80, "Key", 100, 45},
        {"animals fly as keys", 0, 0, 0, 7, 3, "Key", 6, 0},
        {"an unknown kind flies as keys", 0, 0, 0, 42, 2, "Key", 4, 0},
        {"a negative count", 0, 0, 0, 1, -5, "Coin", 0, 0},
        {"extra pucks show nothing", 0, 0, 0, 3, 30, "Coin", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears out the previous case's icons, hidden ones too. The frame after it lets the
        // removal take effect before anything is counted.
        for (Transform* child : burst->transform().children()) world().Destroy(child->gameObject());
        RunFrames(1);
        burst->minCoins = c.minCoins;
        burst->maxCoins = c.maxCoins;
        random.count = c.drawn;
        const int success = Pulses(HapticPulse::Success), medium = Pulses(HapticPulse::Medium);
        if (c.rewardType < 0)
            burst->SpawnCoins(0.1f);
        else
            burst->SpawnSomeRewardsUI(c.rewardType, c.count, 0.1f);
        RunSeconds(0.05);
        EXPECT_EQ(Icons(c.icon), 0);  // the delay first
        RunSeconds(0.1);
        // One success pulse comes once the delay is over, even for a negative count or for extra
        // pucks, which make no icon.
        EXPECT_EQ(Pulses(HapticPulse::Success), success + 1);
        EXPECT_LE(Icons(c.icon), 2 * 10);  // two a frame, not all at once
        // Long enough for the slowest case, with fifty frames of icons followed by 45 pulses.
        RunSeconds(6);
        EXPECT_EQ(Icons(c.icon), c.icons);
        EXPECT_EQ(static_cast<int>(burst->transform().children().size()), c.icons);  // no other kind
        EXPECT_EQ(Pulses(HapticPulse::Medium), medium + c.mediumPulses);
    }
    // Extra pucks are logged with their count though they show nothing, and an unknown kind is
    // logged by its number.
    EXPECT_TRUE(log.Contains("ANIMATION UI + extraPucks ---- 30 --- "));
    EXPECT_TRUE(log.Contains("ANIMATION UI + 42 ---- 2 --- "));
}

TEST_F(RewardBurst, AnIconWaitsThenFliesAFixedStepAFrameAndHidesOnItsCounter) {
    EXPECT_EQ(CanvasCoinAnimation::ReturnSpawnSize(0), 2.0f);
    EXPECT_EQ(CanvasCoinAnimation::ReturnSpawnSize(1), 300.0f);
    burst->canvasType = CanvasType::overlay;
    burst->SpawnSomeRewardsUI(0, 1, 0);
    RunFrames(1);
    // A count of one still makes two icons; the test follows the first.
    ASSERT_EQ(burst->transform().children().size(), 2u);
    SceneObject* icon = burst->transform().children()[0]->gameObject();
    auto* rect = icon->GetComponent<RectTransform>();
    // The float draw gives its lower bound, here -300 on both axes, so the icon starts at 540 -
    // 300 = 240 and 900 - 300 = 600.
    const glm::vec2 start(240, 600);  // the square's centre less the overlay's half side
    EXPECT_EQ(rect->anchoredPosition, start);
    RunSeconds(0.6);
    EXPECT_EQ(rect->anchoredPosition, start);
    EXPECT_FALSE(icon->GetComponent<CoinImage>()->gogogo);
    // Stops on the first frame that moves the icon, so the next check measures a single step. If
    // it never moves, that length is 0 and the check fails.
    RunUntil([&] { return rect->anchoredPosition != start; }, 60);
    const glm::vec2 firstStep = rect->anchoredPosition;
    EXPECT_NEAR(glm::length(firstStep - start), 50.0f, 1e-3f);
    RunFrames(1);
    EXPECT_NEAR(glm::length(rect->anchoredPosition - firstStep), 50.0f, 1e-3f);
    ASSERT_TRUE(RunUntil([&] { return !icon->activeSelf(); }, 120));
    // The straight way from (240, 600) is about 1237 long, or 24.7 steps of 50. The exact match
    // therefore needs a shorter last step that ends on the counter instead of flying past it.
    EXPECT_EQ(rect->anchoredPosition, glm::vec2(540, 1800));
}
