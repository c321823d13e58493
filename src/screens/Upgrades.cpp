#include "screens/Upgrades.h"

#include <limits>
#include <string>

#include "flow/Data.h"
#include "flow/IntCast.h"
#include "flow/Money.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

void UpgradeToBuyIncrementedPrice::Start() {
    CalculateNewPrice();
    UpgradeVariable();
}

// Coins won or spent elsewhere on the screen (a gift, a shop) change whether this one can be paid;
// a reset of the levels changes its level and price. Hidden meanwhile (another screen over the
// home screen), it shows them as they are when it shows again.
void UpgradeToBuyIncrementedPrice::OnEnable() {
    CalculateNewPrice();
    Money::OnAddingMoneyGeneral.Add([this] { CalculateNewPrice(); }, this);
    Money::OnBuyingStuff.Add([this] { CalculateNewPrice(); }, this);
    UpgradeManager::OnResetVariable.Add([this] { CalculateNewPrice(); }, this);
}

void UpgradeToBuyIncrementedPrice::OnDisable() {
    Money::OnAddingMoneyGeneral.RemoveOwner(this);
    Money::OnBuyingStuff.RemoveOwner(this);
    UpgradeManager::OnResetVariable.RemoveOwner(this);
}

int UpgradeToBuyIncrementedPrice::PriceToPay() const {
    return TruncToInt32(actualPrice);
}

void UpgradeToBuyIncrementedPrice::CalculateNewPrice() {
    const int level = Level();
    actualPrice = percentageEncreaseEveryLevel * (initialPrice + 2.0f * static_cast<float>(level)) / 100.0f;
    if (leveUpgradeText) leveUpgradeText->text = levelWords + std::to_string(level);
    if (priceText) priceText->text = std::to_string(PriceToPay());
    // A price equal to the coins can be paid.
    if (Button* own = GetComponent<Button>())
        own->interactable = actualPrice <= static_cast<float>(moneyGeneral->value);
}

void UpgradeToBuyIncrementedPrice::UpgradeVariable() {
    if (!variableToIncrease) return;
    variableToIncrease->value =
        variableInitialValue + percentageIncreaseVariableEveryLevel * static_cast<float>(Level()) / 100.0f;
}

void UpgradeToBuyIncrementedPrice::BuyThisUpgrade() {
    Money* money = moneyManager ? moneyManager.get() : Money::instance.get();
    // The button is only pressable with enough coins; a press that reaches here otherwise (a
    // double tap before the display is redone) must not take the wallet below zero.
    if (!money || !upgradeLevelToSave || PriceToPay() > moneyGeneral->value ||
        upgradeLevelToSave->value == std::numeric_limits<int>::max()) {
        Log::Info("UPGRADE - not bought: ", money ? "not enough coins" : "no wallet in this scene");
        CalculateNewPrice();
        return;
    }
    UpgradeVariable();
    money->BuyStuff(PriceToPay());
    upgradeLevelToSave->value += 1;
    CalculateNewPrice();
    if (Data::instance) Data::instance->SaveData();
    // The coins changed for every upgrade button.
    for (auto* u : World::Get().FindObjectsOfType<UpgradeToBuyIncrementedPrice>()) u->CalculateNewPrice();
}

void UpgradeManager::ResetAllVariables() {
    for (Variable& v : variables)
        if (SharedInt** i = std::get_if<SharedInt*>(&v); i && *i) (*i)->value = 0;
    if (OnResetVariable.HasListeners()) OnResetVariable.Raise();
}
