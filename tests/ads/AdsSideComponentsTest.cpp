/*
 * Tests the small components around the ads: the banner display, the plain SDK start, the cross
 * promotion's visibility and the ad quality start. Each test creates its component in a bare world
 * and drives it through simulated services. Results are read from the driver's counters, the log
 * or the object's active state.
 */
#include <gtest/gtest.h>

#include "ads/AdsQualityTest.h"
#include "ads/BannerManager.h"
#include "ads/CrossPromoDesactivator.h"
#include "ads/CvInit.h"
#include "harness/AppRun.h"
#include "harness/ServiceDriver.h"
#include "platform/system/DataDir.h"
#include "platform/system/Settings.h"

namespace {

class AdsSideTest : public AppRun {
protected:
    ServiceDriver d;
};

// Takes one banner manager through a filled load, a failed load and a load with no-ads owned, then
// replaces the scene to show that its listener on the loaded event is gone.
TEST_F(AdsSideTest, BannerIsShownWhenLoadedUnlessNoAdsAndHandlersDieWithTheScene) {
    world().RegisterScene(0, "Game", [] { World::Get().CreateObject("Banner")->AddComponent<BannerManager>(); });
    world().LoadSceneNow(0);
    Services::ads().LoadBanner(BannerSize::Smart, BannerPosition::Bottom);
    RunFrames(1);
    EXPECT_TRUE(d.ads().bannerVisible);
    EXPECT_TRUE(log.Contains("Display Banner"));

    d.config().bannerFills = false;
    Services::ads().LoadBanner(BannerSize::Smart, BannerPosition::Bottom);
    RunFrames(1);
    EXPECT_TRUE(log.Contains("Fail Display Banner"));

    d.config().bannerFills = true;
    Services::sdk().Initialize({{"CvIsLegacyNoAds", true}});
    // The first load has already displayed a banner, so only an unchanged display count proves
    // that this one was held back.
    const int displays = d.ads().bannerDisplays;
    Services::ads().LoadBanner(BannerSize::Smart, BannerPosition::Bottom);
    RunFrames(1);
    EXPECT_TRUE(log.Contains("RemoveAds bought, no banner"));
    EXPECT_EQ(d.ads().bannerDisplays, displays);

    world().RegisterScene(1, "Empty", [] {});
    world().LoadScene(1);
    RunFrames(1);
    EXPECT_FALSE(AdMediation::banner.loaded.HasListeners());
}

// Adding the component must not start the SDK by itself; the call comes with the first frame.
TEST_F(AdsSideTest, CvInitStartsTheSdkWithoutParametersAtItsFirstFrame) {
    world().CreateObject("CvInit")->AddComponent<CvInit>();
    EXPECT_TRUE(d.sdk().inits.empty());
    RunFrames(1);
    ASSERT_EQ(d.sdk().inits.size(), 1u);
    EXPECT_FALSE(d.sdk().inits[0].withParams);
}

TEST_F(AdsSideTest, CrossPromoHidesWithNoAdsOrOnTheZooMap) {
    struct Case {
        bool noAds, zoo, wakeAfterReady, shown;
    };
    // The first three rows wake the object before the SDK is ready, the last two after it. No-ads
    // hides the object in both orders.
    const Case cases[] = {{false, false, false, true}, {true, false, false, false}, {false, true, false, false},
                          {false, false, true, true},  {true, false, true, false}};
    for (const Case& c : cases) {
        World::Get().Reset();
        DataDir::Init(dataDir());
        ServiceDriver fresh;
        Services::sdk().Initialize({{"CvIsLegacyNoAds", c.noAds}});
        if (c.wakeAfterReady) {
            fresh.DeliverReady();
            RunFrames(1);
        }
        auto* obj = world().CreateObject("CrossPromo");
        // The object is kept inactive while the component is added, so isZooMap is set before the
        // component wakes and can ask it.
        obj->SetActive(false);
        auto* cp = obj->AddComponent<CrossPromoDesactivator>();
        cp->isZooMap = [&] { return c.zoo; };
        obj->SetActive(true);
        if (c.wakeAfterReady) {
            EXPECT_EQ(obj->activeSelf(), c.shown);  // toggled at wake already
        }
        RunUntil([] { return Services::sdk().IsReady(); });
        RunFrames(2);
        EXPECT_EQ(obj->activeSelf(), c.shown) << c.noAds << c.zoo << c.wakeAfterReady;
    }
}

TEST_F(AdsSideTest, AdQualityStartsWithTheKeyFromTheSettingAndNeverLogsIt) {
    const std::string key = "0a1b2c3d-4e5f-4a6b-8c7d-9e0f1a2b3c4d";
    AdsQualityTest::instance().StartAdsQuality();
    EXPECT_FALSE(Services::adQuality().initialized());
    EXPECT_TRUE(log.Contains("Starting AdsQuality"));

    // Refused forms: upper-case letters, missing hyphens, and text far too short. Each leaves the
    // service uninitialized.
    for (const char* bad : {"0A1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D", "0a1b2c3d4e5f4a6b8c7d9e0f1a2b3c4d", "x"}) {
        Settings::SetString(AdsQualityTest::kAppKeySetting, bad);
        AdsQualityTest::instance().StartAdsQuality();
        EXPECT_FALSE(Services::adQuality().initialized()) << bad;
    }
    Settings::SetString(AdsQualityTest::kAppKeySetting, key);
    AdsQualityTest::instance().StartAdsQuality();
    EXPECT_EQ(d.sim().adQuality.appKey(), key);
    // The refused keys begin with the same characters, so these two checks cover them as well as
    // the accepted key.
    EXPECT_FALSE(log.Contains("0a1b2c3d"));
    EXPECT_FALSE(log.Contains("0A1B2C3D"));
}

}  // namespace
