/*
 * Brings the shared templates in line with the player's saved flags, then trims the shadow offer
 * queues by them. The loading cover's completion event, subscribed to in OnEnable, runs
 * InitSkinsTool. Its steps pass data through the templates: ids and flags are written first, and
 * the pruning steps read them back by template name.
 */
#include "retention/SkinsTool.h"

#include "ads/AdsManager.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "retention/ItemTemplate.h"
#include "screens/PanelProtectionLag.h"

namespace {

// A null list, or an index past its end, reads as false, so a catalogue longer than the saved
// flags is handled without resizing them.
bool Flag(const SharedFlagList* list, size_t i) {
    return list && i < list->flags.size() && list->flags[i];
}

// Without an ads manager the experiment reads as 0, which selects allShadowPuck.
int PuckOfferOrder() {
    return AdsManager::instance ? AdsManager::instance->ABTestPuckOfferOrder : 0;
}

// Removes, from the last entry to the first, every item unlocked, keeping the others' order.
template <class Log>
void PruneUnlocked(std::vector<std::string>& queue, Log log) {
    // Going backwards keeps the indices still to visit valid after an erase. With a, b, c queued
    // and b and c unlocked, index 2 goes, then index 1, and a remains. An empty queue never enters
    // the loop.
    for (size_t i = queue.size(); i-- > 0;) {
        if (!ItemTemplate::Of(queue[i]).isAlreadyUnlocked) continue;
        log(queue[i]);
        queue.erase(queue.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

}  // namespace

void SkinsTool::Awake() {
    if (!instance) {
        instance = this;
    } else if (instance.get() != this) {
        World::Get().Destroy(gameObject());
    }
}

void SkinsTool::OnEnable() {
    PanelProtectionLag::OnProgressBarProgressionComplete.Add([this] { InitSkinsTool(); }, this);
}

void SkinsTool::OnDisable() {
    PanelProtectionLag::OnProgressBarProgressionComplete.RemoveOwner(this);
}

std::vector<std::string>& SkinsTool::PuckQueue() {
    // Returned by reference, so a caller that removes an entry changes the queue itself.
    return PuckOfferOrder() != 0 ? allShadowPuckAlternative : allShadowPuck;
}

void SkinsTool::InitSkinsTool() {
    AssignIdToSkins();
    TellIsSkinUnlockedorNot();
    TellIsPuckUnlockedorNot();
    TellIsSkinShadowHasBeenRejectedOrNot();
    TakeOffAllShadowsAlreadyUnlocked();
    // Runs after the unlocked skins have left the queue, so a skin that is both unlocked and
    // declined is not turned into a video item.
    TakeOffAllShadowsSkinAlreadyRejectedAndTransformThemIntoAds();
}

void SkinsTool::AssignIdToSkins() {
    for (size_t i = 0; i < gameObjectsSkin->items.size(); ++i)
        ItemTemplate::Of(gameObjectsSkin->items[i]).newIndex = static_cast<int>(i);
    for (size_t i = 0; i < gameObjectPuck->items.size(); ++i) {
        ItemTemplate& t = ItemTemplate::Of(gameObjectPuck->items[i]);
        // An entry without an item is skipped but still takes up its position, so the pucks after
        // it keep matching their places in the unlock flags.
        if (!t.hasItem) {
            Log::Error("This one error ", t.name);
            continue;
        }
        t.newIndex = static_cast<int>(i);
    }
}

void SkinsTool::TellIsSkinUnlockedorNot() {
    for (size_t i = 0; i < gameObjectsSkin->items.size(); ++i)
        ItemTemplate::Of(gameObjectsSkin->items[i]).isAlreadyUnlocked = Flag(unlockBoolSkinsVariable, i);
}

void SkinsTool::TellIsPuckUnlockedorNot() {
    for (size_t i = 0; i < gameObjectPuck->items.size(); ++i) {
        ItemTemplate& t = ItemTemplate::Of(gameObjectPuck->items[i]);
        if (t.hasItem) t.isAlreadyUnlocked = Flag(unlockBoolPuckVariable, i);
    }
}

void SkinsTool::TellIsSkinShadowHasBeenRejectedOrNot() {
    for (size_t i = 0; i < gameObjectsSkin->items.size(); ++i)
        ItemTemplate::Of(gameObjectsSkin->items[i]).wasShadowButRejected = Flag(shadowsRejectedBool, i);
}

void SkinsTool::TakeOffAllShadowsAlreadyUnlocked() {
    PruneUnlocked(allShadowSkins, [](const std::string&) {});
    // Only the puck queue the experiment selects is pruned; the other keeps its unlocked entries.
    if (PuckOfferOrder() != 0) {
        PruneUnlocked(allShadowPuckAlternative, [](const std::string& name) {
            Log::Info("Skin =", name, "...I take out this shadwo skin because it is already unlocked");
        });
        IUsedallShadowPuckAlternative = true;
    } else {
        PruneUnlocked(allShadowPuck, [](const std::string&) {});
        IUsedallShadowPuckAlternative = false;
    }
}

void SkinsTool::TakeOffAllShadowsSkinAlreadyRejectedAndTransformThemIntoAds() {
    for (size_t i = allShadowSkins.size(); i-- > 0;) {
        ItemTemplate& t = ItemTemplate::Of(allShadowSkins[i]);
        if (!t.wasShadowButRejected) continue;
        // The type changes on the template itself, so it outlasts the queue entry removed next.
        t.type = UnlockType::adsReward;
        allShadowSkins.erase(allShadowSkins.begin() + static_cast<std::ptrdiff_t>(i));
    }
}
