#pragma once
// The purchases of the game scene: the store-module manager, the home screen's no-ads buttons, the
// no-ads offer popup and the restore button, and the shop unlocks the Christmas pack grants through.
namespace content {

// Call after the states are built: it adds the popup state to the controller's list.
void BuildPurchases();

}  // namespace content
