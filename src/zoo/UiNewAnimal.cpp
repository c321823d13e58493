/*
 * Moves a marker over a newly shown animal and keeps it there while the animal walks. Events from
 * the habitats and the central island start the following, and a habitat event ends it. Hiding
 * means moving to `kParked` rather than deactivating the object, so the event subscriptions stay
 * in place.
 */
#include "zoo/UiNewAnimal.h"

#include <sstream>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "zoo/Animal.h"
#include "zoo/ZooCentralIsland.h"
#include "zoo/ZooHabitat.h"

void UiNewAnimal::OnEnable() {
    ZooHabitat::OnShowingUiNew.Add([this](Animal* a) { ShowAndStartFollowing(a); }, this);
    ZooCentralIsland::OnShowingUiNew.Add([this](Animal* a) { ShowAndStartFollowing(a); }, this);
    ZooHabitat::HideUiNew.Add([this] { HideAndStopFollowing(); }, this);
}

void UiNewAnimal::OnDisable() {
    ZooHabitat::OnShowingUiNew.RemoveOwner(this);
    ZooCentralIsland::OnShowingUiNew.RemoveOwner(this);
    ZooHabitat::HideUiNew.RemoveOwner(this);
}

void UiNewAnimal::Start() {
    transform().SetPosition(kParked);
}

void UiNewAnimal::ShowAndStartFollowing(Animal* animal) {
    if (!animal) return;
    const glm::vec3 a = animal->transform().position();
    const glm::vec3 at(a.x, animal->GetAnimalHeight(), a.z);
    transform().SetPosition(at);
    std::ostringstream s;
    s << '(' << at.x << ", " << at.y << ", " << at.z << ')';
    Log::Info("positionUi == ", s.str());
    // A later animal simply replaces the current target, so one marker follows one animal at a
    // time.
    SetTarget(animal->gameObject());
}

void UiNewAnimal::HideAndStopFollowing() {
    isFollowing = false;
    targetToFollow = {};
    transform().SetPosition(kParked);
}

void UiNewAnimal::SetTarget(SceneObject* target) {
    targetToFollow = target;
    isFollowing = target != nullptr;
}

void UiNewAnimal::Update() {
    if (!isFollowing || !targetToFollow) return;
    const glm::vec3 t = targetToFollow->transform.position();
    const glm::vec3 p = transform().position();
    // The height set at the start is kept. A marker at (4, 3, 7) whose animal moves to (6, 1, 7)
    // goes to (6, 3, 7), so it does not bob with the animal.
    transform().SetPosition({t.x, p.y, t.z});
}
