/*
 * Runs three timed pieces of the popups second by second: the revive countdown, the late skip
 * button and the guard that blocks early taps. They share the risk of being hidden in the middle
 * of a wait, so the tests switch objects off and on and check what state is left behind. Time only
 * moves through RunSeconds and RunFrames, which makes checks just before and just after a limit
 * exact.
 */
#include <gtest/gtest.h>

#include "harness/AppRun.h"
#include "harness/UiDriver.h"
#include "platform/anim/Animation.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "runner/Player.h"
#include "screens/ReviveButton.h"
#include "screens/SkipLevelButton.h"
#include "screens/TapToContinueDesactivator.h"

namespace {

using PopupTimers = AppRun;

}  // namespace

TEST_F(PopupTimers, TheReviveRingEmptiesOverItsCountdownAndBothTimersRestartWhenShownAgain) {
    SceneObject* popup = world().CreateObject("Popup");
    // The popup stays off while its parts are wired, so both timers begin at the moment it is
    // shown.
    popup->SetActive(false);
    auto* revive = world().CreateObject("Revive", &popup->transform)->AddComponent<ReviveButton>();
    revive->countdownTime = 5;
    revive->timeBeforeNoThanks = 2;
    // The ring and the button stand outside the popup. Their own state can then be read without
    // the popup's hiding changing it.
    revive->imageButton = world().CreateObject("Ring")->AddComponent<Image>();
    revive->buttonNoThanks = world().CreateObject("NoThanks");
    revive->buttonNoThanks->SetActive(false);
    const auto fill = [&] { return revive->imageButton->fillAmount(); };

    popup->SetActive(true);
    // The button is due at 2 seconds, so it is checked at 1.9 and again at 2.1. By the ring check
    // 2.5 of 5 seconds have passed, which leaves half.
    RunSeconds(1.9);
    EXPECT_FALSE(revive->buttonNoThanks->activeSelf());
    RunSeconds(0.2);
    EXPECT_TRUE(revive->buttonNoThanks->activeSelf());
    RunSeconds(0.4);
    EXPECT_NEAR(fill(), 0.5f, 0.01f);
    RunSeconds(3);
    EXPECT_EQ(fill(), 0.0f);  // the last step lands below zero; the ring stays empty

    // The button is put away first, so that the last part can tell whether a timer brings it back.
    revive->MakeNoThanksButtonDisappear();
    popup->SetActive(false);
    popup->SetActive(true);
    // The ring is full again as soon as the popup is shown, before any frame has run.
    EXPECT_GT(fill(), 0.99f);
    RunSeconds(1.0);
    popup->SetActive(false);  // hidden, both timers stop
    RunSeconds(3);
    EXPECT_FALSE(revive->buttonNoThanks->activeSelf());
    // One of five seconds was used before hiding, so the ring holds 0.8. Three more seconds bring
    // no change, although the button would have been due within them.
    EXPECT_NEAR(fill(), 0.8f, 0.01f);
}

TEST_F(PopupTimers, TheSkipButtonComesIntoViewOnlyWhenTheLevelDragsOn) {
    struct Case {
        double finalZoneAt;  // seconds after the first frame; negative: never
        bool playsAt15;
    };
    // The three rows cover a final zone that is not reached, one reached before the 15 second
    // limit and one reached after the button has come in.
    for (const Case& c : {Case{-1, true}, Case{10, false}, Case{20, true}}) {
        SCOPED_TRACE(c.finalZoneAt);
        auto* player = world().CreateObject("Player")->AddComponent<Player>();
        SceneObject* o = world().CreateObject("SkipLevelButton");
        auto* anim = o->AddComponent<Animation>();
        anim->playAutomatically = false;
        anim->AddClip({"Show", 0.5f, false, [](Transform& t, float f) { t.SetLocalScale(glm::vec3(f)); }});
        anim->clip = "Show";
        auto* skip = o->AddComponent<SkipLevelButton>();
        RunFrames(1);
        // Until its time comes the button is kept out of sight by a scale of 0 and not by being
        // inactive.
        EXPECT_EQ(o->transform.localScale(), glm::vec3(0));
        EXPECT_TRUE(o->activeSelf());
        const auto reachFinalZone = [&] {
            // The flag is set before the event is raised, so that a listener already sees the
            // player in the final sequence.
            player->OnFinalSequenceBool = true;
            Player::OnFinalSequence.Raise();
        };
        if (c.finalZoneAt >= 0 && c.finalZoneAt < 15) {
            RunSeconds(c.finalZoneAt);
            reachFinalZone();
            RunSeconds(15 - c.finalZoneAt);
        } else {
            RunSeconds(15.1);
        }
        EXPECT_EQ(anim->playCount, c.playsAt15 ? 1 : 0);
        EXPECT_EQ(o->activeSelf(), c.playsAt15);
        if (c.finalZoneAt >= 15) {
            // The clip takes half a second, so a full second is enough for the scale to reach 1.
            // Reaching the zone then has to hide the button, stop the clip and put the scale back
            // to 0.
            RunSeconds(1);
            EXPECT_EQ(o->transform.localScale(), glm::vec3(1));
            reachFinalZone();
            EXPECT_FALSE(o->activeSelf());
            EXPECT_FALSE(anim->isPlaying());
            EXPECT_EQ(o->transform.localScale(), glm::vec3(0));
        }
        // Both objects go before the next row, so that its events do not reach a leftover button.
        Destroy(o);
        Destroy(player->gameObject());
        (void)skip;
        RunFrames(1);
    }
}

TEST_F(PopupTimers, TheTapGuardIgnoresTapsForItsSecondsAndNeverLeavesTheButtonDead) {
    auto* button = MakeTappable(world().CreateObject("Continue"))->AddComponent<Button>();
    int taps = 0;
    button->onClick.AddListener([&] { ++taps; });
    auto* guard = world().CreateObject("Guard")->AddComponent<TapToContinueDesactivator>();
    guard->button = button;
    guard->seconds = 1;
    guard->DesactivateForXSecond();
    // The guard takes effect at once, without a frame in between. Its wait is 1 second, so a tap
    // at 0.9 still fails and one at 1.1 gets through.
    EXPECT_FALSE(ClickByPath("Continue"));
    RunSeconds(0.9);
    EXPECT_FALSE(ClickByPath("Continue"));
    RunSeconds(0.2);
    EXPECT_TRUE(ClickByPath("Continue"));
    // The refused taps must not be saved up and delivered later, so only the one that succeeded is
    // counted.
    EXPECT_EQ(taps, 1);

    // Hidden, the guard could not reopen the button: it leaves it alone.
    guard->gameObject()->SetActive(false);
    guard->DesactivateForXSecond();
    EXPECT_TRUE(ClickByPath("Continue"));

    // Hidden while it waits, it gives the button back at once.
    guard->gameObject()->SetActive(true);
    guard->DesactivateForXSecond();
    EXPECT_FALSE(ClickByPath("Continue"));
    guard->gameObject()->SetActive(false);
    EXPECT_TRUE(ClickByPath("Continue"));
    // This is longer than the wait that was broken off, so a leftover of it would have shown by
    // now.
    RunSeconds(1.5);
    EXPECT_TRUE(ClickByPath("Continue"));
}
