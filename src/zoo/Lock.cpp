/*
 * Places the burst, if one is set, before deactivating the lock.
 */
#include "zoo/Lock.h"

#include "platform/core/SceneObject.h"

void Lock::ExplodeLock() {
    if (explosionLock) Instantiate(explosionLock, transform().position(), glm::quat(1, 0, 0, 0));
    gameObject()->SetActive(false);
}
