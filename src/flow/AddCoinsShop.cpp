/*
 * Fills the label once, at Start; later price changes are not picked up here.
 */
#include "flow/AddCoinsShop.h"

#include <string>

#include "flow/Money.h"
#include "platform/ui/Text.h"

void AddCoinsShop::Start() {
    if (addCoinsText && moneyManager)
        addCoinsText->text = std::to_string(moneyManager->ReturnPriceForBonusCoin());
}
