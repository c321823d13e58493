#pragma once
// One species model the zoo map copies into habitats: the species and the template that builds its
// model (an `Animal` with its looks, hidden until shown).
#include "platform/core/World.h"
#include "zoo/AnimalType.h"

struct AnimalModel {
    AnimalType animalType = AnimalType::none;
    Template model;
};
