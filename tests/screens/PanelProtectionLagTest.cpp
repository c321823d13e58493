/*
 * Measures when the cover over a loading level goes away and how it looks until then. The cover
 * waits for two things, a built level and a ready ads SDK, then for a short pause whose length
 * depends on which came first, the SDK or the cover's own routine. After that it raises its
 * completion event, shows the cross promotion and hides itself. The fixture lets the test decide
 * the level, the region and the moment of the build through plain fields that the cover reads by
 * callback, and times are taken from the game clock at 60 frames a second.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/AdsManager.h"
#include "ads/CrossPromoDesactivator.h"
#include "harness/AppRun.h"
#include "harness/ServiceDriver.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/system/DataDir.h"
#include "platform/system/Settings.h"
#include "platform/ui/Image.h"
#include "screens/PanelProtectionLag.h"

namespace {

// The game scene's AdsManager and a cover with five background pictures, three logo tints and
// four background tints; the test says when the level is built and which level it is.
class CoverTest : public AppRun {
protected:
    void SetUp() override {
        AppRun::SetUp();
        world().CreateObject("AdsManager")->AddComponent<AdsManager>();
    }

    PanelProtectionLag* MakeCover(bool active = true) {
        // The scope lasts until the function returns, so all the wiring below happens inside it.
        World::BuildScope build;
        auto* obj = world().CreateObject("PanelProtectionLag");
        auto* c = obj->AddComponent<PanelProtectionLag>();
        c->BG = obj->AddComponent<Image>();
        // The helper captures only the parent object and not the fixture, which is why it reaches
        // the world through World::Get.
        auto child = [obj](const char* name, bool withImage) {
            auto* o = World::Get().CreateObject(name, &obj->transform);
            if (withImage) o->AddComponent<Image>();
            return o;
        };
        // The inner logo parts carry an Image because they are tinted. The outer ones are only
        // switched on and off and need none.
        c->logo_WW_In = child("WW_In", true);
        c->logo_WW_Out = child("WW_Out", false);
        c->logo_CN_In = child("CN_In", true);
        c->logo_CN_Out = child("CN_Out", false);
        for (int i = 0; i < 5; ++i) {
            auto* pic = child("BG", false);
            // All the pictures start hidden, so the one that is on later was chosen by the cover.
            pic->SetActive(false);
            c->BG_Images.push_back(pic);
            c->BG_ImgFill.push_back(World::Get().CreateObject("Fill", &pic->transform)->AddComponent<Image>());
        }
        c->colorsLogo = {Color::red(), Color::green(), Color::blue()};
        c->colorsBG = {Color::black(), Color::white(), Color::yellow(), Color::clear()};
        c->crossPromo = World::Get().CreateObject("CrossPromo");
        c->crossPromo->SetActive(false);
        // The callbacks read the fixture's fields at the moment they are called. A test can
        // therefore make the cover first and set built later, as if the level had just been
        // finished.
        c->levelBuilt = [this] { return built; };
        c->currentLevel = [this] { return level; };
        c->chineseVersion = [this] { return chinese; };
        obj->SetActive(active);
        return c;
    }

    // Runs until the completion event; returns the seconds from `from` to it, or -1.
    double SecondsToEvent(double from, int maxFrames = 600) {
        double at = -1;
        int id = PanelProtectionLag::OnProgressBarProgressionComplete.Add([&] { at = Time::time; });
        RunUntil([&] { return at >= 0; }, maxFrames);
        PanelProtectionLag::OnProgressBarProgressionComplete.Remove(id);
        return at < 0 ? -1 : at - from;
    }

    ServiceDriver d;
    bool built = false;
    int level = 0;
    bool chinese = false;
};

constexpr double kFrame = 1.0 / 60;
// Two frames are 0.033 s and fall short of 0.04, three are 0.05 s. A condition polled this way can
// be noticed up to that much late, hence the allowance in the upper limits.
constexpr double kPoll = 3 * kFrame;  // a 0.04 s wait resumes on the third frame at 60 fps

TEST_F(CoverTest, SdkReadyAfterTheRoutineBeganWaitsThreeQuartersOfASecondAfterBoth) {
    auto* cover = MakeCover();
    RunSeconds(0.3);
    built = true;  // built long before the SDK is ready (at 1 s)
    ASSERT_TRUE(RunUntil([] { return AdsManager::instance->CXAdsReady; }));
    // The level was built long before, so the SDK is the later of the two and the pause is counted
    // from its answer. The upper limit is 0.75 + 0.05 + 0.008, about 0.81 s.
    const double wait = SecondsToEvent(Time::time);
    EXPECT_GE(wait, 0.75 - kFrame / 2);
    EXPECT_LE(wait, 0.75 + kPoll + kFrame / 2);
    EXPECT_FALSE(cover->gameObject()->activeSelf());
}

TEST_F(CoverTest, SdkReadyBeforeTheRoutineBeganWaitsHalfASecondAfterTheBuild) {
    ASSERT_TRUE(RunUntil([] { return AdsManager::instance->CXAdsReady; }));
    MakeCover();
    // The cover has been running for a second with the SDK ready and only the build missing, so
    // the half second can be counted from the build alone.
    RunSeconds(1);
    built = true;
    const double builtAt = Time::time;
    const double wait = SecondsToEvent(builtAt);
    EXPECT_GE(wait, 0.5 - kFrame / 2);
    EXPECT_LE(wait, 0.5 + kPoll + kFrame / 2);
}

TEST_F(CoverTest, StaysUpWhenTheSdkNeverBecomesReady) {
    d.HoldReady();
    auto* cover = MakeCover();
    built = true;
    // The limit is 3600 frames, a full minute. Counting from 0, an event that did arrive would
    // give zero or more, so a negative result means it did not come.
    EXPECT_LT(SecondsToEvent(0, 60 * 60), 0);
    EXPECT_TRUE(cover->gameObject()->activeSelf());
    EXPECT_FALSE(cover->crossPromo->activeSelf());
}

TEST_F(CoverTest, CompletionRaisesOnceInOrderThenShowsCrossPromoAndHides) {
    auto* cover = MakeCover();
    built = true;
    std::vector<std::string> seen;
    auto& ev = PanelProtectionLag::OnProgressBarProgressionComplete;
    // The first listener looks at the scene during the event. The cover must still be up and the
    // promotion still hidden, otherwise it notes "late".
    ev.Add([&] { seen.push_back(cover->gameObject()->activeSelf() && !cover->crossPromo->activeSelf() ? "first" : "late"); });
    ev.Add([&] { seen.push_back("second"); });
    // Running on well past the completion lets a second raise show up as extra entries in the
    // list.
    RunSeconds(5);
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "second"}));
    EXPECT_TRUE(cover->crossPromo->activeSelf());
    EXPECT_FALSE(cover->gameObject()->activeSelf());
    EXPECT_FALSE(cover->levelBuilderComplete);
}

TEST_F(CoverTest, PictureLogosAndTintsFollowTheLevelAndRegion) {
    struct Case {
        int level;
        bool chinese;
        int picture;
    };
    // The picture is the level modulo 5, the logo tint modulo 3 and the background tint modulo 4.
    // Level 7 gives picture 2, logo 1 and background 3.
    for (const Case& c : {Case{7, false, 2}, Case{10, true, 0}, Case{-3, false, 2}}) {
        level = c.level;
        chinese = c.chinese;
        auto* cover = MakeCover();
        RunFrames(1);
        EXPECT_EQ(cover->activeImg, c.picture) << c.level;
        for (int i = 0; i < 5; ++i) EXPECT_EQ(cover->BG_Images[i]->activeSelf(), i == c.picture) << c.level;
        // In C++ the remainder keeps the sign of the level, so a size is added before the second
        // modulo. For level -3 the background goes from -3 to 1 and the logo stays at 0.
        const size_t logo = static_cast<size_t>(((c.level % 3) + 3) % 3);
        const size_t bg = static_cast<size_t>(((c.level % 4) + 4) % 4);
        EXPECT_EQ(cover->logo_WW_In->GetComponent<Image>()->color, cover->colorsLogo[logo]);
        EXPECT_EQ(cover->logo_CN_In->GetComponent<Image>()->color, cover->colorsLogo[logo]);
        EXPECT_EQ(cover->BG->color, cover->colorsBG[bg]);
        EXPECT_EQ(cover->logo_CN_Out->activeSelf(), c.chinese);
        EXPECT_EQ(cover->logo_WW_Out->activeSelf(), !c.chinese);
        // The old cover is removed and a frame is run, so that the next one is checked alone.
        world().Destroy(cover->gameObject());
        RunFrames(1);
    }
}

TEST_F(CoverTest, FillBarTakesTheTimerBeforeEachFramesIncrease) {
    auto* cover = MakeCover();
    Image* fill = nullptr;
    RunFrames(1);
    // The index is read only after the first frame, once the cover has chosen its picture.
    fill = cover->BG_ImgFill[static_cast<size_t>(cover->activeImg)].get();
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0);
    RunFrames(15);
    // The bar gains 2 per second, so 15 frames after the empty first one give 15 * 2 / 60 = 0.5.
    EXPECT_NEAR(fill->fillAmount(), 15 * 2 * kFrame, 1e-5);
    RunFrames(30);
    // After 45 such frames the timer would stand at 1.5, but the bar stops at 1.
    EXPECT_FLOAT_EQ(fill->fillAmount(), 1);
}

TEST_F(CoverTest, CrossPromoShownByTheCoverHidesAgainAtTheNextDeliveryWhenAdsWereRemoved) {
    // The setting is written before the new AdsManager exists, because that is the one that has to
    // find it.
    Settings::SetInt("remove_Ads", 1);
    World::Get().Reset();  // a fresh run whose AdsManager reads the setting
    DataDir::Init(dataDir());
    world().CreateObject("AdsManager")->AddComponent<AdsManager>();
    auto* cover = MakeCover();
    cover->crossPromo->SetActive(true);
    cover->crossPromo->AddComponent<CrossPromoDesactivator>();  // wakes before ready: no toggle yet
    built = true;
    ASSERT_TRUE(RunUntil([] { return AdsManager::instance->CXAdsReady; }));
    EXPECT_FALSE(cover->crossPromo->activeSelf());  // the ready call hid it
    ASSERT_GE(SecondsToEvent(0), 0);
    EXPECT_TRUE(cover->crossPromo->activeSelf());  // shown by the cover...
    RunFrames(1);
    EXPECT_FALSE(cover->crossPromo->activeSelf());  // ...and hidden by its own late ready call
}

}  // namespace
