#pragma once
// Developer buttons that set a value given by their binding, simulate a purchase or change a shared
// variable. They show nothing themselves.
#include <variant>

#include "platform/assets/SharedVariables.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/Links.h"

class VictoryState;

class ABTestSpeedPlayer : public Component {
public:
    void SetAbtestSpeedTestSpeed(int index);
};

// The treasure-chest variant, passed on to the chest timer.
class AbChestTest : public Component {
public:
    void SetAbTest(int numberABTest);
};

// The mid-level interstitial variant and the two flags it implies:
// 0 interrupts every time, 1 never, 2 (and any other value) only once.
class ABTestInterstiialMidLevelsForCheat : public Component {
public:
    void SetAbTest(int abbTest);
};

// The idle-interstitial delay and its reset delay, in milliseconds.
class TestNoTouch : public Component {
public:
    void NoTouchMode(int timeMode);
};

class TestAdsKey : public Component {
public:
    Ref<VictoryState> victoryState;
    void AddKey(int numberOfKeys);
    void DeclareLinks(LinkList& l) const override {
        l.Required("victoryState", victoryState);
    }
};

// Grants the seasonal bundle's items directly and shows the reward popup.
class TestIapBundle : public Component {
public:
    void BuyIAPBundle();
};

// Asks whether a rewarded video is available and ignores the answer.
class TestNoAds : public Component {
public:
    void TestNoAdsClick();
};

// Resets or moves a shared variable, never below 0, then saves the player and tells the texts.
class ResetVariable : public Component {
public:
    static inline Event<> OnResetVariable;
    std::variant<std::monostate, SharedInt*, SharedFloat*> variable;

    void ResetVariableFonction();
    void ChangeVariableCheat(int addValue);

private:
    void SaveAndTell();
};
