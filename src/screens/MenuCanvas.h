#pragma once
// The home canvas's title: the progress panel hidden, and the bonus-level title shown on a bonus
// level, else the level title. Laid out at the first frame, again when the publisher SDK is ready
// and whenever the home screen is entered.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Links.h"

class SceneObject;

class MenuCanvas : public Component {
public:
    Ref<SceneObject> progressionPanel, bonusLevelText, levelText;
    Ref<SceneObject> skinShopButton, optionButton, highScore, money;  // kept for the scene, not read

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    // Shows one title; the other one is left as it is.
    void UpdateUi();
    void DeclareLinks(LinkList& l) const override {
        l.Required("progressionPanel", progressionPanel);
        l.Required("bonusLevelText", bonusLevelText);
        l.Required("levelText", levelText);
        l.Required("skinShopButton", skinShopButton);
        l.Required("optionButton", optionButton);
        l.Required("highScore", highScore);
        l.Required("money", money);
    }
};
