/*
 * Keeps the key total in memory and mirrors it to its own save file. Awake claims the shared
 * instance and loads the file; later changes add to the total, raise OnAddingKey and then save.
 * Deleting the file leaves the total in memory as it was.
 */
#include "flow/KeysData.h"

#include "flow/KeysDataInFile.h"
#include "platform/core/Log.h"
#include "platform/math/Int32.h"
#include "platform/save/LoadedValue.h"
#include "platform/save/SaveFile.h"
#include "platform/save/SaveInstance.h"

void KeysData::Awake() {
    // An instance that fails the claim stops here, so it neither reads the file nor gets the cheat
    // key.
    if (!ClaimSaveInstance(instance, this, SaveWake::FirstInstance)) return;
    Load();
    if (cheatAddManyKeys) numberOfKeys = Int32::Add(numberOfKeys, 1);
}

void KeysData::Load() {
    const SaveFile<KeysDataInFile> file(savedFileName);
    numberOfKeys = file.Load({"CREATE KEYDATA SAVE FILE"},
                             "fichier KEYDATA existe, je le charge = " + savedFileName, KeysDataInFile{})
                       .numberOfKeys;
    numberOfKeys = ClampLoaded(numberOfKeys, 0, INT32_MAX, "numberOfKeys", savedFileName);
}

void KeysData::SaveData() {
    Log::Info("Save KEYDATA = ", savedFileName);
    SaveFile<KeysDataInFile>(savedFileName).Save(KeysDataInFile{numberOfKeys});
}

void KeysData::AddKeys(int numberOfKeysToAd) {
    // Listeners that read numberOfKeys here still see the old total: with 5 keys and 2 added, this
    // event gives 2 and the next one 7.
    OnAddOneOrFewKeys.Raise(numberOfKeysToAd);
    numberOfKeys = Int32::Add(numberOfKeys, numberOfKeysToAd);
    OnAddingKey.Raise(numberOfKeys);
    SaveData();
}

void KeysData::AddOneKeyData() {
    numberOfKeys = Int32::Add(numberOfKeys, 1);
    OnAddingKey.Raise(numberOfKeys);
    SaveData();
}

void KeysData::Deletedata() {
    SaveFile<KeysDataInFile>(savedFileName).Delete();
}
