/*
 * Rewrites the number from the wallet instance at each change event, ignoring the total passed
 * along; this component owns the subscription, so disabling removes it.
 */
#include "flow/DiamondText.h"

#include <string>

#include "flow/DiamondsData.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Text.h"

void DiamondText::OnEnable() {
    DiamondsData::OnAddingDiamonds.Add([this](int) { Refresh(); }, this);
}

void DiamondText::OnDisable() {
    DiamondsData::OnAddingDiamonds.RemoveOwner(this);
}

void DiamondText::Refresh() {
    auto* t = GetComponent<Text>();
    if (t && DiamondsData::instance) t->text = std::to_string(DiamondsData::instance->numberOfDiamonds);
}
