#pragma once
// The NEW badge of the zoo map: floats over the animal last shown as new and follows it; parked
// far away otherwise.
#include <glm/vec3.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Links.h"

class Animal;

class UiNewAnimal : public Component {
public:
    static constexpr glm::vec3 kParked{10000, 10000, 10000};

    Ref<SceneObject> targetToFollow;
    bool isFollowing = false;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

    void ShowAndStartFollowing(Animal* animal);
    void HideAndStopFollowing();
    void SetTarget(SceneObject* target);
    void DeclareLinks(LinkList& l) const override {
        l.Optional("targetToFollow", targetToFollow, "state of the play, set while it runs");
    }
};
