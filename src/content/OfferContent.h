#pragma once
// The purchase and gift popups of the game scene: the new-skin gauge offer and the seasonal bundle
// popup, both registered as screen states.
namespace content {

// Built after the shops (the offer shows the catalogue's skin templates).
void BuildOffers();

}  // namespace content
