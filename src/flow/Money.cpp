/*
 * Changes the two shared coin counters and tells listeners which one moved. Coins reach the wallet
 * either directly or by way of the level counter, which AddMoneyLevelToGeneral adds in one step.
 * Start sets the level counter to 0 and leaves the wallet alone. Saving goes through Data and is
 * skipped when there is no Data instance.
 */
#include "flow/Money.h"

#include "flow/Data.h"
#include "flow/IntCast.h"
#include "platform/core/World.h"
#include "platform/math/Int32.h"

namespace {
constexpr int kDefaultCoinPack = 29;
}  // namespace

void Money::Awake() {
    if (instance && instance.get() != this) {
        // Only this component is destroyed; the object it sits on stays.
        Destroy(this);
        return;
    }
    instance = this;
}

void Money::Start() {
    variableMoneyLevel->value = 0;
}

void Money::Save() {
    if (Data::instance) Data::instance->SaveData();
}

// Raises both counters at once. Unlike the other methods that change the wallet, it does not save.
void Money::AddMoneyDuringGame(int moneyToAdd) {
    variableMoneyLevel->value = Int32::Add(variableMoneyLevel->value, moneyToAdd);
    variableMoneyGeneral->value = Int32::Add(variableMoneyGeneral->value, moneyToAdd);
    OnAddingMoneyGeneral.Raise();
}

void Money::AddMoneyToLevelMoney(int moneyToAdd) {
    variableMoneyLevel->value = Int32::Add(variableMoneyLevel->value, moneyToAdd);
    OnAddingMoneyLevel.Raise();
}

// The level counter keeps its value, so each call adds it again: a wallet of 100 with 20 level
// coins becomes 120, and a second call makes it 140.
void Money::AddMoneyLevelToGeneral() {
    variableMoneyGeneral->value = Int32::Add(variableMoneyGeneral->value, variableMoneyLevel->value);
    OnAddingMoneyGeneral.Raise();
    Save();
}

void Money::AddMoneyToGeneral(int moneyToAdd) {
    variableMoneyGeneral->value = Int32::Add(variableMoneyGeneral->value, moneyToAdd);
    Save();
    OnAddingMoneyGeneral.Raise();
}

void Money::MultiplyMoney(int multiplicator) {
    variableMoneyLevel->value = Int32::Mul(variableMoneyLevel->value, multiplicator);
    OnAddingMoneyLevel.Raise();
    Save();
}

void Money::MultiplyMoney(float multiplicator) {
    // The product is cut to a whole number: 15 coins times 1.5 is 22.5 and leaves 22.
    variableMoneyLevel->value =
        TruncToInt32(static_cast<double>(static_cast<float>(variableMoneyLevel->value) * multiplicator));
    OnAddingMoneyLevel.Raise();
    Save();
}

void Money::BuyStuff(int price) {
    variableMoneyGeneral->value = Int32::Sub(variableMoneyGeneral->value, price);
    OnBuyingStuff.Raise();
    Save();
}

void Money::ResetMoney() {
    variableMoneyGeneral->value = 0;
    Save();
    OnAddingMoneyGeneral.Raise();
}

int Money::ReturnPriceForBonusCoin() const {
    // The first match wins, so the rows must be in rising order of RangeMax. With rows ending at 5
    // and 10, level 7 takes the second row's Price and level 11 falls through to the default.
    for (const auto& row : priceLevelRange)
        if (row.RangeMax >= variableLevel->value) return row.Price;
    return kDefaultCoinPack;
}
