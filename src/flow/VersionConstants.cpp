/*
 * Keeps the first instance across scene loads and destroys the object of a later duplicate.
 */
#include "flow/VersionConstants.h"

#include "platform/core/World.h"

void VersionConstants::Awake() {
    if (!instance) {
        World::Get().DontDestroyOnLoad(gameObject());
        instance = this;
    } else if (instance.get() != this) {
        World::Get().Destroy(gameObject());
    }
}
