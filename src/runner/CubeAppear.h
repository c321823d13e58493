#pragma once
// A floor cell that rises into a wall for about 1.4 s once the character has left it.
#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Links.h"

class AudioSource;

class CubeAppear : public Component {
public:
    Ref<SceneObject> movingPart;  // editor
    glm::vec3 refposition{0};
    Ref<AudioSource> audioSource;  // own
    bool active = false;

    Routine Appear();
    void PlaySound();

    void Start() override;
    void OnTriggerExit(Collider* other) override;
    void DeclareLinks(LinkList& l) const override {
        l.Required("movingPart", movingPart);
        l.Optional("audioSource", audioSource, "own");
    }
};
