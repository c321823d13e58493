#pragma once
// The screen state "ZooMap": the zoo map's canvas and swipe hint, the start of the visit (swipes,
// analytics timer, network check, new-animal panel), its end by the leave button, and the display
// of the diamond boost.
#include "platform/core/Links.h"
#include <string>

#include "flow/AState.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

class Player;
class Text;

class ZooMapState : public AState {
public:
    static constexpr float kConnectionCheckSeconds = 2.0f;

    Ref<SceneObject> zooMapCanvas, directionSwipe, popUpInternet, crossPromo, diamondBoostPanel,
        newAnimalPanel;
    Ref<Text> diamondBoostText;
    Ref<Player> player;

    void DeclareLinks(LinkList& l) const override {
        l.Required("zooMapCanvas", zooMapCanvas);
        l.Required("directionSwipe", directionSwipe);
        l.Required("popUpInternet", popUpInternet);
        l.Required("crossPromo", crossPromo);
        l.Required("diamondBoostPanel", diamondBoostPanel);
        l.Required("newAnimalPanel", newAnimalPanel);
        l.Required("diamondBoostText", diamondBoostText);
        l.Required("player", player);
    }
    std::string timerGAZooMap;

    static inline Event<> OnStartZooMap;

    void Enter(AState* from) override;
    void Exit(AState*) override {}
    void Tick() override {}
    void OnEnable() override;
    void OnDisable() override;
    std::string GetName() const override { return "ZooMap"; }

    void ExitZooMap();
    void HideNewAnimalPanel();
    void ShowNewAnimalPanel();

    // The diamond boost's display, bound to the boost's pressed, tick and stop events.
    void OnBoostPressed(float multiplier);
    void OnBoostTick(int secondsLeft);
    void OnBoostStopped();

private:
    Routine ConnectionCheck();
    bool connectionCheckRunning_ = false;
    double visitStart_ = 0;
};
