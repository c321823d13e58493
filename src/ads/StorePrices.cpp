/*
 * Adds default prices to the simulated store's configuration with emplace, which leaves an
 * existing key alone, so a second call changes nothing.
 */
#include "ads/StorePrices.h"

#include <utility>

#include "ads/ProductIds.h"
#include "platform/services/ServiceSim.h"
#include "platform/services/Services.h"

namespace ads {

void FillStorePrices() {
    for (const auto& [id, price] : {std::pair{ProductIds::removeAds, "$2.99"}, std::pair{ProductIds::pack01, "$9.99"},
                                    std::pair{ProductIds::pack02, "$4.99"}, std::pair{ProductIds::christmasPack, "$5.99"}})
        Services::sim().config.prices.emplace(id, price);
}

}  // namespace ads
