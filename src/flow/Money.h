#pragma once
// The coin wallet and the coins of the current level, both shared variables. The wallet is the
// player save's coin total; the level coins are earned during a run and moved into the wallet at
// the victory screen. Each operation raises its change event; those that store a result save the
// player record through Data.
#include <vector>

#include "flow/PriceLevelRange.h"
#include "platform/assets/SharedVariables.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

class Money : public Component {
public:
    static inline Ref<Money> instance;

    static inline Event<> OnAddingMoneyGeneral;
    static inline Event<> OnAddingMoneyLevel;
    static inline Event<> OnBuyingStuff;

    SharedInt* variableMoneyGeneral = &SharedInt::Get("variableMoneyGeneral");
    SharedInt* variableMoneyLevel = &SharedInt::Get("variableMoneyLevel");
    SharedInt* variableLevel = &SharedInt::Get("variableLevel", 1);
    int multiplierForRewardMiniGameToApply = 0;
    std::vector<PriceLevelRange> priceLevelRange{PriceLevelRange{}};

    void Awake() override;
    void Start() override;

    void AddMoneyDuringGame(int moneyToAdd);
    void AddMoneyToLevelMoney(int moneyToAdd);
    void AddMoneyLevelToGeneral();
    void AddMoneyToGeneral(int moneyToAdd);
    void MultiplyMoney(int multiplicator);
    void MultiplyMoney(float multiplicator);
    void BuyStuff(int price);
    void ResetMoney();
    int HowMuchMoneyDoIHave() const { return variableMoneyGeneral->value; }
    // The coin-pack size for the current level: the first row reaching the level, else 29.
    int ReturnPriceForBonusCoin() const;

private:
    static void Save();
};
