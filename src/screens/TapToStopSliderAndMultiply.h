#pragma once
// The multiplier mini game: a gauge swings between 0 and 1 by itself; a tap stops it, and the
// position gives 2, 3 or 5 times the level's coins, granted after a rewarded video.
#include "platform/assets/SharedVariables.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Links.h"

class GameManager;
class Money;
class RewardSuccess;
class SliderMultiplier;
class Slider;
class Text;

class TapToStopSliderAndMultiply : public Component {
public:
    Ref<Slider> slider;
    bool sliderOn = false;
    Ref<Text> numberOfCoinsIfIPress;
    SharedInt* variableMoney = &SharedInt::Get("variableMoneyLevel");
    Ref<Money> moneyManager;
    Ref<GameManager> gameManager;
    Ref<RewardSuccess> rewardSuccess;
    Ref<SliderMultiplier> sliderMultiplier;

    void Start() override;
    void StopSliderMultiplier();
    int ReturnGoodMultiplier() const;
    // The multiplier band of a gauge value.
    static int MultiplierAt(float v);
    // The gauge value at a clock time: ping-pong of period 2 s, smoothed at both ends.
    static float GaugeAt(double seconds);

private:
    Routine Swing();
    void WriteCaption();
public:
    void DeclareLinks(LinkList& l) const override {
        l.Required("slider", slider);
        l.Required("numberOfCoinsIfIPress", numberOfCoinsIfIPress);
        l.Required("moneyManager", moneyManager);
        l.Required("gameManager", gameManager);
        l.Required("rewardSuccess", rewardSuccess);
        l.Required("sliderMultiplier", sliderMultiplier);
    }
};
