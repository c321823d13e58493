/*
 * Lays out one boat cage for each waiting animal whose boat can be made, working from the list
 * held by ZooCentralIslandData. A rebuild first destroys the previous boats, then copies the cage
 * template at the first boat's place plus BoatOffset. The CageInZooMap found in each boat turns
 * the record into a visible animal, and on request that animal is announced through
 * OnShowingUiNew.
 */
#include "zoo/ZooCentralIsland.h"

#include <glm/gtc/quaternion.hpp>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "zoo/CageInZooMap.h"
#include "zoo/ZooCentralIslandData.h"

namespace {
std::string Text(const glm::vec3& p) {
    std::ostringstream s;
    s << '(' << p.x << ", " << p.y << ", " << p.z << ')';
    return s.str();
}
}  // namespace

// With boatsAlongDock at 4, boat 5 gets along 1 and row 1: 3.5 units forward plus one rowOffset. A
// count of zero or less puts every boat in row 0 and also avoids dividing by zero.
glm::vec3 ZooCentralIsland::BoatOffset(size_t i) const {
    const size_t along = boatsAlongDock > 0 ? i % static_cast<size_t>(boatsAlongDock) : i;
    const size_t row = boatsAlongDock > 0 ? i / static_cast<size_t>(boatsAlongDock) : 0;
    return glm::vec3(0, 0, 1) * (kBoatSpacing * static_cast<float>(along)) + rowOffset * static_cast<float>(row);
}

void ZooCentralIsland::UpdateWaitingAnimalsOnTheBoats(bool withNewAnimal) {
    // The boats are made again at every call: the old ones go rather than pile up hidden.
    for (const auto& boat : allCagesOnIsland) {
        if (!boat) continue;
        boat->SetActive(false);
        World::Get().Destroy(boat.get());
    }
    allCagesOnIsland.clear();
    ZooCentralIslandData* data = ZooCentralIslandData::instance.get();
    const size_t waiting = data ? data->allAnimalsVariations.size() : 0;
    Log::Info("ZooCentralIslandData.instance.allWaitingAnimals.Count == ", waiting);
    // The old boats are already gone at this point, so without data or a template the island ends
    // up empty.
    if (!data || !cageOnCentralIsland) return;
    const glm::vec3 first =
        positionFirstCage ? positionFirstCage->transform.position() : transform().position();
    // A copy: showing a boat must not be disturbed by a change of the list.
    const std::vector<AnimalRecord> animals = data->allAnimalsVariations;
    for (size_t i = 0; i < animals.size(); ++i) {
        const glm::vec3 at = first + BoatOffset(i);
        SceneObject* boat = World::Get().Instantiate(cageOnCentralIsland, at, glm::quat(1, 0, 0, 0));
        if (!boat) continue;
        Log::Info("Zoo CENTRAL ISLAND  == placing cage number ", i, " -- cage pos = ", Text(at));
        allCagesOnIsland.emplace_back(boat);
        CageInZooMap* cage = boat->GetComponentInChildren<CageInZooMap>(true);
        Animal* shown = cage && animals[i] ? cage->SetAnimalInCageZooMapFromSave(*animals[i]) : nullptr;
        if (withNewAnimal && shown) OnShowingUiNew.Raise(shown);
    }
}
