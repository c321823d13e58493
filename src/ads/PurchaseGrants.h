#pragma once
// What every purchase path grants: the removal of ads, and the Christmas pack's content. The pack
// unlocks items owned by the shops; each shop's unlock is bound by the scene, and an item whose shop
// is not in the scene is logged and left locked.
#include <functional>

#include "platform/core/Statics.h"

class PurchaseGrants {
public:
    using Unlock = std::function<void(int id)>;
    static inline Static<Unlock> unlockSkinDirectly{Unlock()};
    static inline Static<Unlock> unlockPuckDirectly{Unlock()};
    static inline Static<Unlock> unlockDecorDirectly{Unlock()};

    static constexpr int kPackSkins[] = {25, 26, 27};
    static constexpr int kPackPucks[] = {6, 7, 8};
    static constexpr int kPackDecor = 10;

    // "remove_Ads" = 1, the cross-promotion hidden, the banner destroyed. The SDK is told at once, so
    // no further ad of this scene plays for a player who has just paid.
    static void GrantNoAds();
    static void UnlockChristmasPackItems();
    // The bundle bought: "IAP_Bundle_Bought" the first time only, "christmas_Pack" = 1, no ads and
    // the pack's items.
    static void GrantChristmasPack();
};
