#pragma once
// The home screen's coin upgrade: a button under the play button that raises the coins each puck
// pays at the finish, for a price that grows with its level.

class SceneObject;

namespace content {

void BuildCoinUpgrade(SceneObject* homeCanvas);

}  // namespace content
