// The small switches the game scene places: the markers of the level's trigger volumes (seen in the
// built pieces, off from their first frame while their triggers keep working), the swipe
// tutorial's hand that the PLAY tap sets moving, and the traced bonus-level badge.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/TriggerMarkers.h"
#include "flow/Data.h"
#include "flow/GameManager.h"
#include "harness/GameSceneRun.h"
#include "harness/UiDriver.h"
#include "platform/anim/Animation.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "runner/Player.h"
#include "screens/HideAtStart.h"
#include "screens/MenuState.h"

namespace {

class SceneSwitches : public GameSceneRun {
protected:
    // The markers whose box is drawn on an active object.
    std::vector<std::string> MarkersShown() {
        std::vector<std::string> shown;
        for (HideAtStart* h : world().FindObjectsOfType<HideAtStart>())
            if (auto* r = h->GetComponent<MeshRenderer>(); r && r->enabled()) shown.push_back(h->gameObject()->name);
        return shown;
    }
    RectTransform* Rect(const char* path) { return world().Find(path)->GetComponent<RectTransform>(); }
};

// Every trigger volume of the level (its camera zones, the final room's entry and perfect-end
// triggers, the prize's camera focus) carries its marker, drawn in nothing the player sees: off by
// the first frame the cover lifts, and still off through the run, while the camera zones keep
// turning the camera as the real swipes carry the character through them.
TEST_F(SceneSwitches, TheLevelsTriggerMarkersAreNeverDrawnInPlayAndTheirTriggersStillFire) {
    const std::vector<Direction> swipes = Solve(3);
    ASSERT_FALSE(swipes.empty());
    LoadGame(3);
    std::vector<std::string> marked;
    for (HideAtStart* h : world().FindObjectsOfType<HideAtStart>()) {
        SceneObject* o = h->gameObject();
        marked.push_back(o->name);
        const auto* r = o->GetComponent<MeshRenderer>();
        ASSERT_NE(r, nullptr) << o->name;
        EXPECT_EQ(r->sharedMaterial->name, content::kTriggerMarkerMaterial) << o->name;
        EXPECT_TRUE(o->activeSelf()) << o->name;
        if (auto* c = o->GetComponent<Collider>()) {
            EXPECT_TRUE(c->enabled()) << o->name;
        }
    }
    for (const char* name : {"CamZone", "ConfettiTrigger", "PerfectEnd", "CamFocusPoint"})
        EXPECT_NE(std::find(marked.begin(), marked.end(), name), marked.end()) << name << " has no marker";
    EXPECT_TRUE(MarkersShown().empty());

    log.Clear();
    ASSERT_TRUE(ClickByPath("CanvasMenu/PlayButton"));
    Play(swipes);
    EXPECT_TRUE(log.Contains("CAM ZONE > Setting CAMLOCALZ")) << "no camera zone met on the way";
    EXPECT_TRUE(FindObjectOfType<Player>()->atTheEnd);
    EXPECT_TRUE(MarkersShown().empty());
}

// The hand waits hidden; the PLAY tap that opens the swipe tutorial starts its stroke: the
// fingertip slides up its spot and fades, stroke after stroke, never leaving it.
TEST_F(SceneSwitches, ThePlayTapSetsTheSwipeHandMovingInsideItsSpot) {
    LoadGame(3);
    const char* kHand = "CanvasMenu/TutorialSwipeHand";
    auto* anim = FindObjectOfType<MenuState>()->tutotialSwipeHand->GetComponent<Animation>();
    ASSERT_NE(anim, nullptr);
    EXPECT_FALSE(Shown(kHand));
    const int plays = anim->playCount;
    ASSERT_TRUE(ClickByPath("CanvasMenu/PlayButton"));
    ASSERT_TRUE(Shown(kHand));
    EXPECT_TRUE(anim->IsPlaying("SwipeUp"));
    EXPECT_EQ(anim->playCount, plays + 1);  // the stroke starts as the tutorial shows

    RectTransform* tip = Rect("CanvasMenu/TutorialSwipeHand/Fingertip");
    const auto spot = Rect(kHand)->CanvasRect();
    float low = 1e9f, high = -1e9f, brightest = 0;
    for (int frame = 0; frame < 150; ++frame) {  // two strokes and more
        RunFrames(1);
        const auto r = tip->CanvasRect();
        EXPECT_TRUE(r.min.y >= spot.min.y - 0.5f && r.max.y <= spot.max.y + 0.5f) << "frame " << frame;
        low = std::min(low, r.center().y);
        high = std::max(high, r.center().y);
        brightest = std::max(brightest, tip->GetComponent<Image>()->color.a);
    }
    EXPECT_TRUE(anim->IsPlaying("SwipeUp"));
    EXPECT_GT(high - low, spot.size().y * 0.4f);
    EXPECT_GT(brightest, 0.5f);
}

// A bonus level's home screen opens on the swipe tutorial: its hand moves with no PLAY tap. A
// developer tracing who shows the bonus-level badge sees each showing in the debug lines.
TEST_F(SceneSwitches, ABonusLevelsHomeMovesTheHandAtOnceAndLogsItsBadgeShowing) {
    LoadGame(11);
    EXPECT_FALSE(log.Contains("Enabled (CanvasMenu/BonusLevelText)"));
    Data::instance->isBonusLevel = true;
    GameManager::ReloadScene();
    RunFrames(2);
    ASSERT_TRUE(RunUntil([&] { return !CoverUp(); }, 600));
    EXPECT_TRUE(Shown("CanvasMenu/BonusLevelText"));
    EXPECT_TRUE(log.Contains("Enabled (CanvasMenu/BonusLevelText)"));
    ASSERT_TRUE(Shown("CanvasMenu/TutorialSwipeHand"));
    EXPECT_TRUE(world().Find("CanvasMenu/TutorialSwipeHand")->GetComponent<Animation>()->IsPlaying("SwipeUp"));
}

}  // namespace
