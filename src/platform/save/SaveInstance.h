#pragma once
// The two wake variants of a save class's single instance.
//   FirstInstance: the first live copy becomes the instance and loads; a later copy removes its
//                  scene object and does nothing more.
//   LoadAlways:    the first live copy becomes the instance, a later copy removes its object;
//                  both load.
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"

enum class SaveWake { FirstInstance, LoadAlways };

// Call from Awake; returns whether this copy should run its Load.
template <class T>
bool ClaimSaveInstance(Ref<T>& instance, T* self, SaveWake variant) {
    bool mine = false;
    if (!instance) {
        instance = self;
        mine = true;
    } else if (instance.get() != self) {
        World::Get().Destroy(self->gameObject());
    } else {
        mine = true;
    }
    return mine || variant == SaveWake::LoadAlways;
}
