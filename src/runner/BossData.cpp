/*
 * Holds the boss level in memory and moves it to and from its save file. Loading happens once, in
 * the copy that claims the instance; saving writes the current level whenever a caller asks.
 */
#include "runner/BossData.h"

#include <climits>

#include "platform/core/Log.h"
#include "platform/save/SaveFile.h"
#include "platform/save/SaveInstance.h"
#include "runner/BossDataInFile.h"

void BossData::Awake() {
    if (ClaimSaveInstance(instance, this, SaveWake::FirstInstance)) Load();
}

// At INT_MAX the level stays put, as adding one would overflow.
int BossData::NextLevel(int level) { return level == INT_MAX ? level : level + 1; }

void BossData::Load() {
    const int level = SaveFile<BossDataInFile>(savedFileName)
                          .Load({"CREATE BOSS SAVE FILE"}, "fichier sauvegarde existe, je le charge = " + savedFileName,
                                {})
                          .levelBossInData;
    // A level the game never writes (edited or damaged file): play level 1, leave the file as it is.
    levelBoss = ValidLevel(level);
    if (levelBoss != level)
        Log::Warning("Boss Data: level ", level, " in ", savedFileName, " is out of range, playing level ", levelBoss);
}

void BossData::SaveData() {
    Log::Info("Save Boss Data = ", savedFileName);
    SaveFile<BossDataInFile>(savedFileName).Save(BossDataInFile{levelBoss});
}

// Raises and saves in one call. Boss::TakeDamage already does both itself, so calling this for the
// same kill would count it twice.
void BossData::SaveBossProgression() {
    levelBoss = NextLevel(levelBoss);
    SaveData();
}

// The level in memory survives, so a later SaveData writes it out again.
void BossData::Deletedata() { SaveFile<BossDataInFile>(savedFileName).Delete(); }
