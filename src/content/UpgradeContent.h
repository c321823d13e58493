#pragma once
// The home screen's coin upgrades, in a row under the play button: the character's speed, the
// coins each puck pays at the finish and its agility on curved bridges, each for a price that
// grows with its level.

class SceneObject;

namespace content {

void BuildCoinUpgrades(SceneObject* homeCanvas);

}  // namespace content
