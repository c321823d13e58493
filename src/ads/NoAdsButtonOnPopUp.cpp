#include "ads/NoAdsButtonOnPopUp.h"

#include <string>

#include "flow/DiamondsData.h"
#include "flow/KeysData.h"
#include "flow/Money.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/services/Services.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void NoAdsButtonOnPopUp::StartTimer() {
    currentTimer = timerBonusRewardTime;
    ShowTimer();
    // Once the offer has run out, its button stays hidden and no countdown starts again.
    if (!gameObject()->activeInHierarchy()) return;
    if (countdown_) StopRoutine(countdown_);  // a second start must not count twice as fast
    countdown_ = StartRoutine(Countdown());
}

void NoAdsButtonOnPopUp::ShowTimer() {
    if (textTimer) textTimer->text = std::to_string(currentTimer) + "s";
}

Routine NoAdsButtonOnPopUp::Countdown() {
    timerIsRunning = true;
    for (;;) {
        if (currentTimer < 1) {
            timerIsOver = true;
            countdown_ = {};
            gameObject()->SetActive(false);
            co_return;
        }
        if (timerIsRunning) {
            --currentTimer;
            const float fill = timerBonusRewardTime == 0 ? 0.0f
                                                         : static_cast<float>(currentTimer) /
                                                               static_cast<float>(timerBonusRewardTime);
            if (ImageTimer) ImageTimer->SetFillAmount(fill);
            ShowTimer();
        }
        co_await WaitForSeconds(1.0);
    }
}

void NoAdsButtonOnPopUp::TriggerNoAds() {
    PauseTimer();
    // A player who owns no ads already buys nothing new and earns no bonus, however the SDK answers.
    const bool eligible = !timerIsOver && !bonusGiven_ && !Services::sdk().IsNoAds();
    const Ref<NoAdsButtonOnPopUp> self(this);
    // No owner: an answer that comes after the scene was left still gives the bonus it was bought with.
    Services::sdk().BuyNoAds([self, eligible](const std::string&, bool purchased, const std::string&) {
        if (!purchased || !eligible) return;
        if (self) {
            if (self->timerIsOver || self->bonusGiven_) return;
            self->bonusGiven_ = true;
        }
        GiveBonus();
    });
}

void NoAdsButtonOnPopUp::GiveBonus() {
    Log::Info("No ads bought in time: bonus of ", kBonusCoins, " coins, ", kBonusDiamonds, " diamonds, ",
              kBonusKeys, " keys");
    if (Money::instance) Money::instance->AddMoneyToGeneral(kBonusCoins);
    if (DiamondsData::instance) DiamondsData::instance->AddDiamonds(kBonusDiamonds);
    if (KeysData::instance) KeysData::instance->AddKeys(kBonusKeys);
}
