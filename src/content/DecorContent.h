#pragma once
// The level decorations of the game scene: the decoration save (on the object kept across scene
// loads), the decoration manager and its links to the level build, the video trials and the pack.
class SceneObject;

namespace content {

// Adds the decoration save to the kept save object.
void AddDecorSave(SceneObject* kept);
// Built after the level objects: the level builder reads the decoration through the links.
void BuildDecorContent();

}  // namespace content
