#pragma once
// The zoo's part of the game scene: its save classes on the object kept across scene loads, and
// the cage that ends an animal level, with one model per species and the locks.
#include <string>
#include <vector>

#include "platform/core/World.h"
#include "zoo/AnimalType.h"

class SceneObject;

namespace content {

void AddZooSaves(SceneObject* kept);
// The last room of an animal level: `room` with the cage standing beyond its far wall.
Template WithCage(Template room);
// The cage on its own, under `parent`.
SceneObject* MakeAnimalsCage(Transform* parent);
// The species in the cage's order of choice, and the template of one species model (hidden).
std::vector<AnimalType> ZooSpecies();
Template SpeciesTemplate(AnimalType type);
// The names of the habitat decorations; every habitat has one object of each.
const std::vector<std::string>& HabitatDecorationNames();

}  // namespace content
