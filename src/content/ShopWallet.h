#pragma once
// The coins of a shop screen: the wallet's counter at its top left and, for the shops that sell a
// coin pack, the pack's video button at its top right (the "Shop_Coins" video: the pack's coins
// are paid and fly from the button into the counter).
class CanvasCoinAnimation;
class SceneObject;

namespace content {

// Adds the counter (and the pack) to a shop canvas; returns the burst of the pack's coins, or
// nullptr without a pack. Built last on the canvas, so the coins fly over its panels.
CanvasCoinAnimation* BuildShopWallet(SceneObject* canvas, bool withCoinPack);

}  // namespace content
