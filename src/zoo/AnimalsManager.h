#pragma once
// Holds the species models of the scene; no behaviour of its own.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Links.h"

class Animal;

class AnimalsManager : public Component {
public:
    std::vector<Ref<Animal>> animalList;
    void DeclareLinks(LinkList& l) const override {
        l.Required("animalList", animalList);
    }
};
