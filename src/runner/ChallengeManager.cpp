/*
 * Shows the challenges' lock state on a set of buttons and starts the one pressed.
 * RefreshChallengeSelectionUi must run first, because a button's position in allButton is its
 * challenge index and ChooseLevelAndStart looks the pressed object up in that list. The unlock
 * flags are the shared state: they decide which buttons show and whether a choice is accepted.
 */
#include "runner/ChallengeManager.h"

#include <algorithm>
#include <string>

#include "flow/Data.h"
#include "flow/GameManager.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"
#include "runner/ChallengeSelectionButton.h"

void ChallengeManager::RefreshChallengeSelectionUi() {
    allButton.clear();
    if (!buttonsRoot) return;
    for (Button* b : buttonsRoot->GetComponentsInChildren<Button>(true)) allButton.push_back(b);
    const auto& flags = unlockChallengeLevelVariable->flags;
    for (size_t i = 0; i < allButton.size(); ++i) {
        Button* b = allButton[i].get();
        // A button without a flag (a short or damaged file) has no challenge behind it.
        b->gameObject()->SetActive(i < flags.size());
        if (i >= flags.size()) continue;
        auto* challenge = b->GetComponent<ChallengeSelectionButton>();
        if (!challenge) continue;
        // Labels count from 0, like the flags.
        if (challenge->numberLevel) challenge->numberLevel->text = std::to_string(i);
        if (flags[i])
            challenge->Unlock();
        else
            challenge->Lock();
    }
}

void ChallengeManager::ChooseLevelAndStart() {
    pressedButton = EventSystem::currentSelectedObject();
    const auto it = std::find_if(allButton.begin(), allButton.end(),
                                 [this](const Ref<Button>& b) { return b && b->gameObject() == pressedButton.get(); });
    // A selected object that is not in the list gives -1, which TestChallengeLevelUnlocked
    // refuses.
    selectionnedLevelChallengeIndex = it == allButton.end() ? -1 : static_cast<int>(it - allButton.begin());
    Log::Info("index == ", selectionnedLevelChallengeIndex);
    // An open challenge is played at once: its boss level is built in the next scene.
    if (!TestChallengeLevelUnlocked(selectionnedLevelChallengeIndex) || !Data::instance) return;
    // The choice is stored before the reload, because the next scene builds its level from it.
    Data::instance->challengeLevel = selectionnedLevelChallengeIndex;
    GameManager::ReloadScene();
}

bool ChallengeManager::TestChallengeLevelUnlocked(int index) const {
    const auto& flags = unlockChallengeLevelVariable->flags;
    // The sign is tested first, since a negative index would become a huge number in the cast.
    return index >= 0 && static_cast<size_t>(index) < flags.size() && flags[static_cast<size_t>(index)];
}

bool ChallengeManager::AllLocked() const {
    const auto& flags = unlockChallengeLevelVariable->flags;
    // An empty flag list also counts as all locked.
    return std::none_of(flags.begin(), flags.end(), [](bool f) { return f; });
}
