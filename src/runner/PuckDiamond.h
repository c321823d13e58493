#pragma once
// PuckDiamond: a slot of stacked diamonds; the character takes the whole stack when it passes.
#include <vector>

#include "platform/core/World.h"
#include "runner/Puck.h"
#include "platform/core/Links.h"


class PuckDiamond : public Puck {
public:
    Template diamond;  // one diamond
    std::vector<Ref<PuckDiamond>> puckDiamondsOnThisPlace;  // bottom first
    int indexPositionPuck = 0;
    // The zoo placers owning the slot; the slot is freed in them when the stack is taken.
    std::function<void(int)> freeSlotInPlacer;

    static constexpr float kStep = 0.25f;

    void AddOnePuck();
    void DeleteAllPuck();
    void DeclareLinks(LinkList& l) const override {
        l.Optional("puckDiamondsOnThisPlace", puckDiamondsOnThisPlace,
                   "filled as diamonds land on the slot; a diamond puck carried in the stack holds none");
    }
};
