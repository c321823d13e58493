/*
 * Turns the chest button on and off in answer to timer and player events, for as long as this
 * component is enabled.
 */
#include "retention/TimerChestCanvas.h"

#include "platform/core/SceneObject.h"
#include "retention/TimerTreasure.h"
#include "runner/Player.h"

void TimerChestCanvas::OnEnable() {
    // Builds a listener with its on value fixed; the button is tested when the event fires.
    const auto show = [this](bool on) {
        return [this, on] {
            if (treasureChestButton) treasureChestButton->SetActive(on);
        };
    };
    TimerTreasure::OnHideTreasure.Add(show(false), this);
    Player::OnFinalSequence.Add(show(false), this);
    TimerTreasure::OnShowTreasure.Add(show(true), this);
}

void TimerChestCanvas::OnDisable() {
    TimerTreasure::OnHideTreasure.RemoveOwner(this);
    Player::OnFinalSequence.RemoveOwner(this);
    TimerTreasure::OnShowTreasure.RemoveOwner(this);
}
