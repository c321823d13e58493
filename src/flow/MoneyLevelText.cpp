/*
 * Copies a shared coin variable into the Text on its own object after each level-coin or purchase
 * event, listening only while enabled.
 */
#include "flow/MoneyLevelText.h"

#include <string>

#include "flow/Money.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Text.h"

void MoneyLevelText::OnEnable() {
    Money::OnAddingMoneyLevel.Add([this] { Refresh(); }, this);
    Money::OnBuyingStuff.Add([this] { Refresh(); }, this);
    // Events raised while disabled were missed, so the value is read anew.
    Refresh();
}

void MoneyLevelText::OnDisable() {
    Money::OnAddingMoneyLevel.RemoveOwner(this);
    Money::OnBuyingStuff.RemoveOwner(this);
}

void MoneyLevelText::Refresh() {
    if (auto* t = GetComponent<Text>()) t->text = std::to_string(variableMoney->value);
}
