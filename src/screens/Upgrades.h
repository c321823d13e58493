#pragma once
// Upgrade buttons bought with coins: each raises a level kept in a shared integer, pays a price that
// grows with that level and sets a tuning value from it. UpgradeManager puts the integer shared
// variables back to 0.
#include <string>
#include <variant>
#include <vector>

#include "platform/assets/SharedVariables.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/Links.h"

class Money;
class Text;

class Upgrade : public Component {};

class UpgradeToBuyFixPrice : public Upgrade {
public:
    int price = 0;
};

class UpgradeToBuyIncrementedPrice : public Upgrade {
public:
    SharedInt* upgradeLevelToSave = nullptr;
    SharedFloat* variableToIncrease = nullptr;
    SharedInt* moneyGeneral = &SharedInt::Get("variableMoneyGeneral");
    Ref<Money> moneyManager;
    float initialPrice = 100;
    float percentageEncreaseEveryLevel = 100;
    float variableInitialValue = 0;
    float percentageIncreaseVariableEveryLevel = 0;
    float actualPrice = 0;
    Ref<Text> leveUpgradeText, priceText;
    std::string levelWords = "Lvl ";  // before the level number; each edition has its own

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void CalculateNewPrice();
    virtual void UpgradeVariable();
    void BuyThisUpgrade();

    int Level() const { return upgradeLevelToSave ? upgradeLevelToSave->value : 0; }
    int PriceToPay() const;
    void DeclareLinks(LinkList& l) const override {
        l.Required("moneyManager", moneyManager);
        l.Required("leveUpgradeText", leveUpgradeText);
        l.Required("priceText", priceText);
    }
};

class UpgradeManager : public Component {
public:
    using Variable = std::variant<SharedInt*, SharedFloat*, SharedFlagList*>;
    std::vector<Variable> variables;
    static inline Event<> OnResetVariable;

    void ResetAllVariables();
};
