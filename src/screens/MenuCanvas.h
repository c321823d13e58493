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

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    // Shows one title; the other one is left as it is.
    void UpdateUi();
    void DeclareLinks(LinkList& l) const override {
        l.Optional("progressionPanel", progressionPanel,
                   "the home screen has no progress bar to hide: the level map's five dots show the progress");
        l.Required("bonusLevelText", bonusLevelText);
        l.Required("levelText", levelText);
    }
};
