/*
 * Moves the declined-skin flags between a save file and a shared flag list. Loading replaces the
 * shared contents, and saving copies them out, writes the file and loads it back.
 */
#include "retention/ShadowsSkinRejectedData.h"

#include "platform/core/Log.h"
#include "platform/save/SaveFile.h"
#include "platform/save/SaveInstance.h"
#include "platform/system/DataDir.h"
#include "retention/ShadowsRejectedData.h"

void ShadowsSkinRejectedData::Awake() {
    ClaimSaveInstance(instance, this, SaveWake::LoadAlways);
    Load();
}

void ShadowsSkinRejectedData::Load() {
    const SaveFile<ShadowsRejectedData> file(fileName);
    ShadowsRejectedData d = file.Load(
        {"CREATE SAVE FILE",
         "Aucun fichier sauvegarde n'existe, je cree un nouveau (normalement fileName = " + fileName},
        "Puck Data does exist " + DataDir::path() + fileName, ShadowsRejectedData::NewFile());
    constexpr int n = ShadowsRejectedData::kSkinCount;
    // A file with 80 flags gains 20 false ones; one with 120 loses the last 20.
    if (d.shadowRejectedBool.size() != n) {
        Log::Warning("Declined skins save holds ", d.shadowRejectedBool.size(), " flags instead of ", n,
                     ": the list is resized");
        d.shadowRejectedBool.resize(n, false);
    }
    shadowRejectedFlags->flags.assign(d.shadowRejectedBool.begin(), d.shadowRejectedBool.end());
}

void ShadowsSkinRejectedData::SaveData() {
    Log::Info("savedFileName = ", fileName);
    ShadowsRejectedData d;
    d.shadowRejectedBool.assign(shadowRejectedFlags->flags.begin(), shadowRejectedFlags->flags.end());
    SaveFile<ShadowsRejectedData>(fileName).Save(d);
    // Reading back brings the shared list to the fixed length even if it had another size when
    // saved.
    Load();
}
