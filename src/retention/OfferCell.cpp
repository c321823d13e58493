/*
 * Forwards a press on the cell's button to OnTapButton and shows the price text it is given.
 */
#include "retention/OfferCell.h"

#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

void OfferCell::Awake() {
    if (_button) _button->onClick.AddListener([this] { TapButton(); });
}

void OfferCell::Setup(const std::string& price) {
    if (_price) _price->text = price;
}
