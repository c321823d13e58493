/*
 * Shows or hides the stack object on the block; the pucksLeft list is not touched.
 */
#include "runner/WallBlockTile.h"

#include "platform/core/SceneObject.h"

void WallBlockTile::PutLeftStackOnTop() {
    if (leftStackTop) leftStackTop->SetActive(true);
}

void WallBlockTile::RemoveLeftStackOnTop() {
    if (leftStackTop) leftStackTop->SetActive(false);
}
