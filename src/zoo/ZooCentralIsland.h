#pragma once
// On the central island of the zoo map: one boat cage per animal waiting for a habitat, in
// waiting-list order along world forward from the first boat's place.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/World.h"

class Animal;

class ZooCentralIsland : public Component {
public:
    static constexpr float kBoatSpacing = 3.5f;

    std::vector<Ref<SceneObject>> allCagesOnIsland;
    Template cageOnCentralIsland;  // the boat cage, carrying a CageInZooMap
    Ref<SceneObject> positionFirstCage;

    static inline Event<Animal*> OnShowingUiNew;

    // The boats again from the waiting list; with `withNewAnimal` the NEW badge ends on the last one.
    void UpdateWaitingAnimalsOnTheBoats(bool withNewAnimal);
};
