#include "runner/ChallengeModeData.h"

#include <vector>

#include "platform/save/SaveFile.h"
#include "platform/save/SaveInstance.h"
#include "platform/system/DataDir.h"
#include "runner/ChallengeDataSerializable.h"

void ChallengeModeData::Awake() {
    if (ClaimSaveInstance(instance, this, SaveWake::LoadAlways)) Load();
}

void ChallengeModeData::Load() {
    const std::vector<std::string> creating = {
        "CREATE SAVE FILE", "Aucun fichier sauvegarde challenge data n'existe, je cree un nouveau = " + fileName};
    const std::string loading = "Challenge data does exist " + DataDir::path() + fileName;
    const auto record =
        SaveFile<ChallengeDataSerializable>(fileName).Load(creating, loading, ChallengeDataSerializable::New());
    unlockedChallengeCollection->flags = record.unlockedChallenge;
}

void ChallengeModeData::SaveData() {
    Log::Info("create challenge data = ", fileName);
    SaveFile<ChallengeDataSerializable>(fileName).Save(ChallengeDataSerializable{unlockedChallengeCollection->flags});
    Load();
}
