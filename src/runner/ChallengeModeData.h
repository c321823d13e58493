#pragma once
// The challenge unlock flags and their save file. The flags live in a shared flag list that the
// selection screen reads; every copy loads the file when it wakes, the first live copy becomes
// the instance.
#include <string>

#include "platform/assets/SharedVariables.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class ChallengeModeData : public Component {
public:
    static inline Ref<ChallengeModeData> instance;
    static inline const std::string fileName = "/challengeData.dat";

    SharedFlagList* unlockedChallengeCollection = &SharedFlagList::Get("unlockedChallengeCollection");

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void Load();
    void SaveData();
    // A boss beaten in a challenge opens the next challenge.
    void UnlockNextChallenge();
};
