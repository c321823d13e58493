#pragma once
// The debug overlay: the interstitial gap and countdown and three experiment flags, every frame.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Links.h"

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
    bool chinese = false;  // the Chinese edition's words before the values

    void Start() override;
    void Update() override;
    void DeclareLinks(LinkList& l) const override {
        l.Required("interstitialTimer", interstitialTimer);
        l.Required("interstitialTimerLeft", interstitialTimerLeft);
        l.Required("ABTest1", ABTest1);
        l.Required("ABTest2", ABTest2);
        l.Required("ABTest3", ABTest3);
        l.Optional("timerInterstitial", timerInterstitial, "looked up at the first frame");
    }
};
