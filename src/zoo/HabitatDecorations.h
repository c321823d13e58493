#pragma once
// The decoration objects of one habitat; shows the one of the saved name.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Links.h"

class Decoration;

class HabitatDecorations : public Component {
public:
    std::vector<Ref<Decoration>> allDecorations;

    // Shows every decoration of that name and hides the others ("none" hides them all).
    void ChooseDecoration(const std::string& _decorationOnThisHabitat);
    void DeclareLinks(LinkList& l) const override {
        l.Required("allDecorations", allDecorations);
    }
};
