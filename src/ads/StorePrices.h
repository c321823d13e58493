#pragma once
// The store's prices of the game's four products, as the simulated store shows them where its
// configuration (services.cfg, --service price.<id>=...) gives none. The game and the screen
// audit both start the store with them, so the offer cells and the bundle read real prices.
namespace ads {

// Gives each product without a price its default one; prices already given are kept.
void FillStorePrices();

}  // namespace ads
