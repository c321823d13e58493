/*
 * Moves the puck unlock flags and the selected puck between the save file and the shared values
 * that the puck shop also uses. Load repairs a damaged record before publishing it, and SaveData
 * writes the shared values and then goes through Load again.
 */
#include "retention/PuckData.h"

#include "platform/core/Log.h"
#include "platform/save/SaveFile.h"
#include "platform/save/SaveInstance.h"
#include "platform/system/DataDir.h"
#include "retention/PuckDataSerializable.h"

void PuckData::Awake() {
    // The claim's result is not used, because every copy loads.
    ClaimSaveInstance(instance, this, SaveWake::LoadAlways);
    Load();
}

void PuckData::Load() {
    const SaveFile<PuckDataSerializable> file(fileName);
    PuckDataSerializable d = file.Load(
        {"CREATE SAVE FILE",
         "Aucun fichier sauvegarde n'existe, je cree un nouveau (normalement fileName = " + fileName},
        "Puck Data does exist " + DataDir::path() + fileName, PuckDataSerializable::NewFile());
    // The selected puck and the flags index the puck templates: a file that names a puck outside
    // them falls back to the first puck rather than reach past a list.
    constexpr int n = PuckDataSerializable::kPuckCount;
    if (d.unlockedPuckBools.size() != n) {
        Log::Warning("Puck save holds ", d.unlockedPuckBools.size(), " puck flags instead of ", n,
                     ": the list is resized");
        // A file with 80 flags gains 20 locked ones; one with 120 loses its last 20.
        d.unlockedPuckBools.resize(n, false);
    }
    if (d.selectionnedPuck < 0 || d.selectionnedPuck >= n) {
        Log::Warning("Puck save selects puck ", d.selectionnedPuck,
                     ", which does not exist: puck 0 is selected");
        d.selectionnedPuck = 0;
    }
    // Cleared first, since the loop below appends and a second load would otherwise double the
    // list.
    unlockedPuckCollection->flags.clear();
    selectionnedPuck->value = d.selectionnedPuck;
    for (bool f : d.unlockedPuckBools) unlockedPuckCollection->flags.push_back(f);
}

void PuckData::SaveData() {
    Log::Info("savedFileName = ", fileName);
    PuckDataSerializable d;
    d.unlockedPuckBools.assign(unlockedPuckCollection->flags.begin(), unlockedPuckCollection->flags.end());
    d.selectionnedPuck = selectionnedPuck->value;
    SaveFile<PuckDataSerializable>(fileName).Save(d);
    // Reloading puts the shared values through the same size and range checks as a file read at
    // start.
    Load();
}
