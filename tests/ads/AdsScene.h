#pragma once
// A scene with the ads bootstrap, the game manager, the interstitial cooldown, the idle timer and
// the two ad managers, bound as the game scene binds them. Ads stay up until a test closes them.
#include "ads/AdsManager.h"
#include "ads/InterstitialManager.h"
#include "ads/RVManager.h"
#include "ads/TimerInterstitial.h"
#include "ads/TimerLastTouch.h"
#include "flow/GameManager.h"
#include "harness/AppRun.h"
#include "harness/ServiceDriver.h"
#include "platform/core/SceneObject.h"
#include "platform/system/DataDir.h"

class AdsScene : public AppRun {
public:
    void SetUp() override {
        AppRun::SetUp();
        Load();
    }
    // A fresh app run on the same data directory, for one case of a table.
    void Restart() {
        World::Get().Reset();
        DataDir::Init(dataDir());
        log.Clear();
        Load();
    }
    void Load() {
        world().RegisterScene(0, "Game", [this] { Build(); });
        world().LoadSceneNow(0);
        d.HoldAds();
    }
    virtual void Build() {
        World& w = World::Get();
        auto* ads = w.CreateObject("AdsManager")->AddComponent<AdsManager>();
        auto* gm = w.CreateObject("GameManager")->AddComponent<GameManager>();
        auto* cooldown = w.CreateObject("TimerInterstitial")->AddComponent<TimerInterstitial>();
        auto* idle = w.CreateObject("TimerLastTouch")->AddComponent<TimerLastTouch>();
        auto* im = w.CreateObject("InterstitialManager")->AddComponent<InterstitialManager>();
        auto* rv = w.CreateObject("RVManager")->AddComponent<RVManager>();
        ads->timerInterstitial = cooldown;
        im->timer = cooldown;
        im->timerLastTouch = idle;
        rv->timerInterstitial = cooldown;
        gm->showInterstitialIfReady = [](const std::string& l) { Im().ShowInterstitialIfReady(l); };
        gm->showInterstitialDuringGame = [](const std::string& l) {
            Im().ShowInterstitialDuringGameIfTimerSwipeReady(l);
        };
        gm->showRV = [](const std::string& p) { Rv().ShowRV(p); };
    }
    // The SDK's ready call, which also loads the first interstitial.
    void Ready() {
        ASSERT_TRUE(RunUntil([] { return AdsManager::instance && AdsManager::instance->corvidaReady; }, 120));
        RunFrames(1);
    }

    static InterstitialManager& Im() { return *FindObjectOfType<InterstitialManager>(); }
    static RVManager& Rv() { return *FindObjectOfType<RVManager>(); }
    static TimerInterstitial& Cooldown() { return *FindObjectOfType<TimerInterstitial>(); }
    static TimerLastTouch& Idle() { return *TimerLastTouch::instance; }
    int reloads() { return world().sceneLoadCount(); }

    ServiceDriver d;
};
