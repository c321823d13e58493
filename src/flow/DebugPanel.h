#pragma once
// The debug overlay: the interstitial gap and countdown and three experiment flags, every frame.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class Text;
class TimerInterstitial;

class DebugPanel : public Component {
public:
    Ref<Text> interstitialTimer;
    Ref<Text> interstitialTimerLeft;
    Ref<Text> ABTest1;
    Ref<Text> ABTest2;
    Ref<Text> ABTest3;
    Ref<TimerInterstitial> timerInterstitial;  // looked up at the first frame

    void Start() override;
    void Update() override;
};
