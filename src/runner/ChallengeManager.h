#pragma once
// The challenge selection screen: numbers the buttons under its root and locks or opens each by
// its saved flag. Pressing a button only records which one it was.
#include <vector>

#include "platform/assets/SharedVariables.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Links.h"

class Button;

class ChallengeManager : public Component {
public:
    std::vector<Ref<Button>> allButton;
    Ref<SceneObject> buttonsRoot;
    SharedFlagList* unlockChallengeLevelVariable = &SharedFlagList::Get("unlockedChallengeCollection");
    int selectionnedLevelChallengeIndex = 0;
    Ref<SceneObject> pressedButton;

    void OnEnable() override { RefreshChallengeSelectionUi(); }

    void RefreshChallengeSelectionUi();
    void ChooseLevelAndStart();
    bool TestChallengeLevelUnlocked(int index) const;
    bool AllLocked() const;
    void DeclareLinks(LinkList& l) const override {
        l.Optional("allButton", allButton, "found under buttonsRoot each time the screen opens");
        l.Required("buttonsRoot", buttonsRoot);
        l.Optional("pressedButton", pressedButton, "the button last pressed, set by the press");
    }
};
