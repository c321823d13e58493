#pragma once
// PatternProcessor: brings imported pattern objects into the layout the generator expects, with
// children "Tiles" and "Ground" referenced from their LdPattern.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/World.h"
#include "platform/core/Links.h"

class LdPattern;

class PatternProcessor : public Component {
public:
    std::vector<Ref<LdPattern>> allPatterns;
    Template grid;        // the authoring grid
    Template voidObject;  // placed beside the tiles

    void SetPatterns();
    void PutAllPatternsTilesAndGroundReference();
    void DeleteVoidObjects();
    void DeclareLinks(LinkList& l) const override {
        l.Required("allPatterns", allPatterns);
    }
};
