/*
 * Fills the shared unlock flags from the save file on waking and opens one more flag when a boss
 * dies during a challenge. The shared list is the working copy: SaveData writes it to disk, then
 * Load reads the file back into it.
 */
#include "runner/ChallengeModeData.h"

#include <vector>

#include "flow/Data.h"
#include "platform/core/Log.h"
#include "platform/save/SaveFile.h"
#include "platform/save/SaveInstance.h"
#include "platform/system/DataDir.h"
#include "runner/Boss.h"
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
    // Replaces the whole list, so its length also comes from the record.
    unlockedChallengeCollection->flags = record.unlockedChallenge;
}

void ChallengeModeData::SaveData() {
    Log::Info("create challenge data = ", fileName);
    SaveFile<ChallengeDataSerializable>(fileName).Save(ChallengeDataSerializable{unlockedChallengeCollection->flags});
    Load();
}

void ChallengeModeData::OnEnable() {
    Boss::OnBossKilled.Add([this] { UnlockNextChallenge(); }, this);
}

void ChallengeModeData::OnDisable() {
    Boss::OnBossKilled.RemoveOwner(this);
}

void ChallengeModeData::UnlockNextChallenge() {
    // Only the claimed instance acts, so one kill is handled once even with several copies
    // subscribed. The negative check must precede the cast: -1 would otherwise become 0 after the
    // addition and open the first flag.
    if (instance.get() != this || !Data::instance || Data::instance->challengeLevel < 0) return;
    auto& flags = unlockedChallengeCollection->flags;
    const size_t next = static_cast<size_t>(Data::instance->challengeLevel) + 1;
    // With 5 flags, level 2 opens flag 3, while level 4 gives 5 and stops here. A flag already
    // open causes no new save.
    if (next >= flags.size() || flags[next]) return;
    flags[next] = true;
    Log::Info("CHALLENGE - boss beaten, challenge ", next, " is open");
    SaveData();
}
