/*
 * Moves the decoration unlocks and selection between the save file and the shared values that the
 * rest of the game reads. Load repairs the record before publishing it, and SaveData gathers the
 * shared values, writes them and loads again. Callers must therefore change the shared values
 * before they call SaveData, since Load overwrites them.
 */
#include "zoo/DecorData.h"

#include "platform/core/Log.h"
#include "platform/save/SaveFile.h"
#include "platform/save/SaveInstance.h"
#include "platform/system/DataDir.h"
#include "zoo/DecorDataSerializable.h"

void DecorData::Awake() {
    ClaimSaveInstance(instance, this, SaveWake::LoadAlways);
    Load();
}

void DecorData::Load() {
    const SaveFile<DecorDataSerializable> file(fileName);
    DecorDataSerializable d = file.Load(
        {"CREATE SAVE FILE",
         "Aucun fichier sauvegarde n'existe, je cree un nouveau (normalement fileName = " + fileName},
        "Decor Data does exist " + DataDir::path() + fileName, DecorDataSerializable::NewFile());
    // The flags and the selection index the decorations: a file with a short flag list or a
    // selection outside them is brought back in range instead of reaching past a list.
    constexpr int n = DecorDataSerializable::kDecorCount;
    // A list of 40 flags gains 60 locked ones; a list of 120 loses its last 20.
    if (d.unlockedDecor.size() != n) {
        Log::Warning("Decor save holds ", d.unlockedDecor.size(), " decoration flags instead of ", n,
                     ": the list is resized");
        d.unlockedDecor.resize(n, false);
    }
    if (d.selectionnedDecor < 0 || d.selectionnedDecor >= n) {
        Log::Warning("Decor save selects decoration ", d.selectionnedDecor,
                     ", which does not exist: decoration 0 is selected");
        d.selectionnedDecor = 0;
    }
    // The list is shared and refilled by appending, so it is emptied first; otherwise each load
    // would lengthen it.
    unlockedDecorCollection->flags.clear();
    selectionnedDecor->value = d.selectionnedDecor;
    for (bool f : d.unlockedDecor) unlockedDecorCollection->flags.push_back(f);
}

void DecorData::SaveData() {
    Log::Info("savedFileName = ", fileName);
    DecorDataSerializable d;
    d.unlockedDecor.assign(unlockedDecorCollection->flags.begin(), unlockedDecorCollection->flags.end());
    d.selectionnedDecor = selectionnedDecor->value;
    SaveFile<DecorDataSerializable>(fileName).Save(d);
    Load();
}

// Load and SaveData leave these two fields alone, so a save made before the next build keeps the
// request.
void DecorData::SetUpTesLevel(int LevelToTest) {
    testLevelOn = true;
    levelToTestOnce = LevelToTest;
}
