/*
 * Rewrites the coin text from its shared variable when the wallet changes or something is bought,
 * listening only while enabled. With shoulUpdateAtFirst off, the text and icon wait for the first
 * such event.
 */
#include "flow/MoneyText.h"

#include <string>

#include "flow/Money.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Text.h"

void MoneyText::OnEnable() {
    Money::OnAddingMoneyGeneral.Add([this] { Refresh(); }, this);
    Money::OnBuyingStuff.Add([this] { Refresh(); }, this);
    if (shoulUpdateAtFirst) Refresh();
}

void MoneyText::Start() {
    // Catches a total that changed between enabling and the first frame.
    if (shoulUpdateAtFirst) Refresh();
}

void MoneyText::OnDisable() {
    Money::OnAddingMoneyGeneral.RemoveOwner(this);
    Money::OnBuyingStuff.RemoveOwner(this);
}

void MoneyText::Refresh() {
    if (auto* t = GetComponent<Text>()) t->text = std::to_string(variableMoney->value);
    if (coin && !coin->activeSelf()) coin->SetActive(true);
}
