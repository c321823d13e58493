/*
 * Passes the menu's button presses to the diamond and key wallets, when those exist.
 */
#include "flow/CurrencyCheats.h"

#include "flow/DiamondsData.h"
#include "flow/KeysData.h"

void DiamondsCheat::AddOneThousantDiamonds() {
    if (DiamondsData::instance) DiamondsData::instance->AddDiamonds(1000);
}

void KeyCheat::AddKey(int numberOfKey) {
    if (KeysData::instance) KeysData::instance->AddKeys(numberOfKey);
}
