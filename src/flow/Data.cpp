/*
 * Carries the player's progress between a save file and the shared variables. Awake builds both
 * file names, picks one, settles which copy becomes the instance and then loads. Load and SaveData
 * both finish in Read, which checks the values before publishing them. The chosen name is static,
 * so every copy of the component reads and writes the same file.
 */
#include "flow/Data.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/save/LoadedValue.h"
#include "platform/save/SaveFile.h"
#include "platform/tween/Tween.h"

void Data::Start() {
    if (instance.get() != this) return;  // a later scene's copy, going
    if (startAdsQuality) startAdsQuality();
    Tween::SetCapacity(200, 10);
}

void Data::Awake() {
    Log::SetEnabled(true);
    // The front ends already run at 60 frames per second; there is no frame-rate target to set.
    savedFileName = "/" + saveFile + ".dat";
    oldSavedFileName = "/" + oldsaveFile + ".dat";
    // Has to run after both names are built and before Load, which opens whatever savedFileName
    // holds by then.
    TestOldSaveFileWithLevelComparaison();
    // Analytics start-up belongs to the services layer, which hooks in here when it is built.
    if (!instance) {
        World::Get().DontDestroyOnLoad(gameObject());
        instance = this;
    } else if (instance.get() != this) {
        World::Get().Destroy(gameObject());
    }
    // A later scene's copy reaches this line too, so the shared variables are refreshed from the
    // file and changes not yet saved are replaced.
    Load();
}

// Starts with savedFileName set to the new file and only ever switches it to the old one. With no
// old file, nothing changes.
void Data::TestOldSaveFileWithLevelComparaison() {
    const SaveFile<PlayerData> oldFile(oldSavedFileName.value);
    const SaveFile<PlayerData> newFile(savedFileName.value);
    if (!oldFile.Exists()) return;
    // With only the old file present, its name is used for later saves as well, so progress
    // continues in that file.
    if (!newFile.Exists()) {
        savedFileName = oldSavedFileName.value;
        return;
    }
    PlayerData dataOld, dataNew;
    const bool oldOk = oldFile.TryRead(dataOld);
    const bool newOk = newFile.TryRead(dataNew);
    if (oldOk != newOk) {
        // Only one of them can be read: that one holds the progress.
        Log::Warning("Save file ", oldOk ? savedFileName.value : oldSavedFileName.value,
                     " cannot be read: using ", oldOk ? oldSavedFileName.value : savedFileName.value);
        if (oldOk) savedFileName = oldSavedFileName.value;
        return;
    }
    Log::Info("dataNew.bestLevelEver = ", dataNew.bestLevelEver);
    Log::Info("dataOld.bestLevelEver = ", dataOld.bestLevelEver);
    // New level 12 against old level 9 keeps the new file; 9 against 9 switches to the old. Two
    // unreadable files also get here, and the false newOk sends them to the old name.
    if (newOk && dataNew.bestLevelEver > dataOld.bestLevelEver) {
        Log::Info("I keep the new save puisque le best level est meilleur");
    } else {
        Log::Info("I keep the old save  puisque le old save best level est meilleur");
        savedFileName = oldSavedFileName.value;
    }
}

void Data::TestOldSaveFile() {
    if (SaveFile<PlayerData>(oldSavedFileName.value).Exists()) {
        savedFileName = oldSavedFileName.value;
        Log::Info("fichier sauvegarde ancien existe, on utilise donc data1111 == ", savedFileName.value);
    } else {
        Log::Info("fichier sauvegarde ancien n'existe pas,  on utilise data1113 == ", savedFileName.value);
    }
}

// Values that other components use as indexes are checked before they reach the shared variables.
void Data::CheckLoaded(PlayerData& d) {
    // Resizing keeps the flags already there, adds locked skins at the end of a short list and
    // cuts a long one.
    if (d.unlockedBoolSkins.size() != PlayerData::kSkinCount) {
        Log::Warning("Player save holds ", d.unlockedBoolSkins.size(), " skin flags instead of ", PlayerData::kSkinCount,
                     ": the list is resized");
        d.unlockedBoolSkins.resize(PlayerData::kSkinCount, false);
    }
    if (d.selectionnedSkin < 0 || d.selectionnedSkin >= PlayerData::kSkinCount) {
        Log::Warning("Player save selects skin ", d.selectionnedSkin, ", which does not exist: skin 0 is selected");
        d.selectionnedSkin = 0;
    }
}

void Data::Load() { Read(true); }

// The skin checks run on both paths. The count limits apply only on Load, so SaveData gets its
// numbers back as it wrote them.
void Data::Read(bool checkRanges) {
    const std::string& name = savedFileName.value;
    const SaveFile<PlayerData> file(name);
    PlayerData d = file.Load({"CREATE SAVE FILE", "Aucun fichier sauvegarde n'existe, je cree un nouveau (normalement data1113 = " + name},
                             "fichier sauvegarde existe, je le charge (soit le nouveu, soit l' ancien s'il existe = " + name,
                             PlayerData::NewFile());
    CheckLoaded(d);
    if (checkRanges) {
        // The level starts at 1, while the other counts may be 0.
        d.bestLevelEver = ClampLoaded(d.bestLevelEver, 1, INT32_MAX, "bestLevelEver", name);
        d.highScore = ClampLoaded(d.highScore, 0, INT32_MAX, "highScore", name);
        d.money = ClampLoaded(d.money, 0, INT32_MAX, "money", name);
        d.speedLevel = ClampLoaded(d.speedLevel, 0, INT32_MAX, "speedLevel", name);
        d.forceLevel = ClampLoaded(d.forceLevel, 0, INT32_MAX, "forceLevel", name);
        d.agilityLevel = ClampLoaded(d.agilityLevel, 0, INT32_MAX, "agilityLevel", name);
    }
    highScoreVariable->value = d.highScore;
    forceVariableLevel->value = d.forceLevel;
    speedVariableLevel->value = d.speedLevel;
    agilityVariableLevel->value = d.agilityLevel;
    selectionnedSkin->value = d.selectionnedSkin;
    variableLevel->value = d.bestLevelEver;
    variableMoneyGeneral->value = d.money;
    // The list outlives this read, so without clearing it the flags would be appended to the
    // previous ones.
    unlockedSkins->flags.clear();
    for (bool f : d.unlockedBoolSkins) unlockedSkins->flags.push_back(f);
}

// Builds the record from scratch, so a field not copied here is saved with its default. A new
// field of PlayerData that should persist needs a line both here and in Read.
void Data::SaveData() {
    Log::Info("savedFileName = ", savedFileName.value);
    PlayerData d;
    d.highScore = highScoreVariable->value;
    d.bestLevelEver = variableLevel->value;
    d.money = variableMoneyGeneral->value;
    d.speedLevel = speedVariableLevel->value;
    d.agilityLevel = agilityVariableLevel->value;
    d.forceLevel = forceVariableLevel->value;
    d.selectionnedSkin = selectionnedSkin->value;
    d.unlockedBoolSkins.assign(unlockedSkins->flags.begin(), unlockedSkins->flags.end());
    Log::Info("SAVING PLAYER DATA - Best level is = ", d.bestLevelEver);
    SaveFile<PlayerData>(savedFileName.value).Save(d);
    // Goes through CheckLoaded again, so a selected skin that is out of range comes back as 0 in
    // the shared variable.
    Read(false);  // what was just written, as it is
}
