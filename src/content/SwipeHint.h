#pragma once
// The home screen's swipe tutorial hand: a fingertip that slides up its spot and fades, over and
// over, showing the first swipe. Its clip is played through PlayAnimation by the PLAY tap that
// opens the swipe tutorial.
class Button;
class SceneObject;

namespace content {

void BuildSwipeHand(SceneObject* hand, Button* play);

}  // namespace content
