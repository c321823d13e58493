/*
 * Keeps the diamond total in memory and mirrors it to the save file. A change updates the number
 * first, then raises the event, then writes the file, so listeners already read the new total.
 */
#include "flow/DiamondsData.h"

#include "flow/DiamondsDataInFile.h"
#include "platform/core/Log.h"
#include "platform/math/Int32.h"
#include "platform/save/LoadedValue.h"
#include "platform/save/SaveFile.h"
#include "platform/save/SaveInstance.h"

void DiamondsData::Awake() {
    if (ClaimSaveInstance(instance, this, SaveWake::FirstInstance)) Load();
}

void DiamondsData::Load() {
    const SaveFile<DiamondsDataInFile> file(savedFileName);
    numberOfDiamonds =
        file.Load({"CREATE DIAMONDS DATA SAVE FILE"},
                  "fichier DIAMONDS DATA existe, je le charge = " + savedFileName, DiamondsDataInFile{})
            .numberOfDiamonds;
    // A stored negative number is outside the accepted range, which starts at 0.
    numberOfDiamonds = ClampLoaded(numberOfDiamonds, 0, INT32_MAX, "numberOfDiamonds", savedFileName);
}

void DiamondsData::SaveData() {
    Log::Info("Save DIAMONDS DATA = ", savedFileName);
    SaveFile<DiamondsDataInFile>(savedFileName).Save(DiamondsDataInFile{numberOfDiamonds});
}

void DiamondsData::AddDiamonds(int numberOfDiamondsToAd) {
    numberOfDiamonds = Int32::Add(numberOfDiamonds, numberOfDiamondsToAd);
    OnAddingDiamonds.Raise(numberOfDiamonds);
    SaveData();
}

// The balance is not checked here; CanIBuyThis is the test to make before calling.
void DiamondsData::BuySomethingWithDiamond(int numberOfDiamondsBuy) {
    numberOfDiamonds = Int32::Sub(numberOfDiamonds, numberOfDiamondsBuy);
    OnAddingDiamonds.Raise(numberOfDiamonds);
    SaveData();
}

void DiamondsData::Deletedata() {
    SaveFile<DiamondsDataInFile>(savedFileName).Delete();
}
