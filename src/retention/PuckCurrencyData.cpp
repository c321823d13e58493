/*
 * Keeps the puck currency count in memory and mirrors it in its save file. Awake loads it for the
 * claimed instance, and AddPuckCurrency changes it, tells the listeners and saves.
 */
#include "retention/PuckCurrencyData.h"

#include "platform/math/Int32.h"
#include "platform/save/LoadedValue.h"
#include "platform/save/SaveFile.h"
#include "platform/save/SaveInstance.h"
#include "retention/PucksCurrencyDataInFile.h"

void PuckCurrencyData::Awake() {
    // A copy whose claim is refused does not read the file.
    if (ClaimSaveInstance(instance, this, SaveWake::FirstInstance)) Load();
}

void PuckCurrencyData::Load() {
    const SaveFile<PucksCurrencyDataInFile> file(savedFileName);
    numberOfPuckCurrency = file.Load({"CREATE PUCK DATA SAVE FILE"},
                                     "fichier Puck Currency DATA existe, je le charge = " + savedFileName,
                                     PucksCurrencyDataInFile{})
                               .numberOfPuckCurrency;
    // A negative count in the file is brought up to 0.
    numberOfPuckCurrency = ClampLoaded(numberOfPuckCurrency, 0, INT32_MAX, "numberOfPuckCurrency", savedFileName);
}

void PuckCurrencyData::SaveData() {
    Log::Info("Save PUCKS CURRENCY DATA = ", savedFileName);
    SaveFile<PucksCurrencyDataInFile>(savedFileName).Save(PucksCurrencyDataInFile{numberOfPuckCurrency});
}

void PuckCurrencyData::AddPuckCurrency(int n) {
    numberOfPuckCurrency = Int32::Add(numberOfPuckCurrency, n);
    // Listeners run before the file is written, and receive the new total rather than the amount
    // added.
    OnAddingPuckToCurrency.Raise(numberOfPuckCurrency);
    SaveData();
}

// Removes only the file; the count in memory stays.
void PuckCurrencyData::Deletedata() {
    SaveFile<PucksCurrencyDataInFile>(savedFileName).Delete();
}
