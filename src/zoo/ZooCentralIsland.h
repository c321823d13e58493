#pragma once
// On the central island of the zoo map: one boat cage per animal waiting for a habitat, in
// waiting-list order along world forward from the first boat's place. A dock holds
// `boatsAlongDock` boats; the next ones queue in rows behind it, `rowOffset` further out each.
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/World.h"
#include "platform/core/Links.h"

class Animal;

class ZooCentralIsland : public Component {
public:
    static constexpr float kBoatSpacing = 3.5f;

    std::vector<Ref<SceneObject>> allCagesOnIsland;
    Template cageOnCentralIsland;  // the boat cage, carrying a CageInZooMap
    Ref<SceneObject> positionFirstCage;
    int boatsAlongDock = 0;     // 0: one line along world forward, however long
    glm::vec3 rowOffset{0.0f};  // from one row of moored boats to the next

    // Where the i-th waiting animal's boat lies, relative to the first boat.
    glm::vec3 BoatOffset(size_t i) const;

    static inline Event<Animal*> OnShowingUiNew;

    // The boats again from the waiting list; with `withNewAnimal` the NEW badge ends on the last one.
    void UpdateWaitingAnimalsOnTheBoats(bool withNewAnimal);
    void DeclareLinks(LinkList& l) const override {
        l.Optional("allCagesOnIsland", allCagesOnIsland, "one boat per waiting animal, made at run time: none while no animal waits");
        l.Required("positionFirstCage", positionFirstCage);
    }
};
