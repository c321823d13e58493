#pragma once
// The playing screen "Game": lays the run HUD out by mode, reports the kind of run, and while the
// network check is required polls the network every 2 seconds, covering the swipe input with the
// no-connection popup while it is down.
#include "platform/core/Links.h"
#include <string>

#include "flow/AState.h"
#include "platform/core/Ref.h"

class SceneObject;

class GameState : public AState {
public:
    Ref<SceneObject> gameCanvas, progressionprogressionPanel, bonusLevelText, scoreText, moneyLevel,
        levelText;
    Ref<SceneObject> directionSwipe, popUpInternet, timerTimeAttackText, keyUI;
    Ref<SceneObject> addExtraPuckEndPanelOffer, buttonAddExtraPuck;

    void DeclareLinks(LinkList& l) const override {
        l.Required("gameCanvas", gameCanvas);
        l.Required("progressionprogressionPanel", progressionprogressionPanel);
        l.Required("bonusLevelText", bonusLevelText);
        l.Required("scoreText", scoreText);
        l.Required("moneyLevel", moneyLevel);
        l.Required("levelText", levelText);
        l.Required("directionSwipe", directionSwipe);
        l.Required("popUpInternet", popUpInternet);
        l.Required("timerTimeAttackText", timerTimeAttackText);
        l.Required("keyUI", keyUI);
        l.Required("addExtraPuckEndPanelOffer", addExtraPuckEndPanelOffer);
        l.Required("buttonAddExtraPuck", buttonAddExtraPuck);
    }

    void Enter(AState* from) override;
    void Exit(AState* to) override;
    void Tick() override {}
    std::string GetName() const override { return "Game"; }

    void OnEnable() override;
    void OnDisable() override;

    void OnOneMoreKey();
    void ShowAddExtraPuckEndPanelOffer();
    void HideExtraPuckOffer();
    // Handlers of the extra-puck rewards (RVManager.AddTilesAtEnd, AddTilesAtStart).
    void AddPucksAtEndListener();
    void AddTilesAtStartListener();
    Routine InternetConnexionTest();
};
