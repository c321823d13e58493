#pragma once
// The home screen's swipe tutorial hand: a fingertip that slides up its spot and fades, over and
// over, showing the first swipe. The PLAY tap that opens the swipe tutorial plays its clip through
// PlayAnimation; where the tutorial shows from the start, the clip plays from the hand's first frame.
class Button;
class SceneObject;

namespace content {

void BuildSwipeHand(SceneObject* hand, Button* play);

}  // namespace content
