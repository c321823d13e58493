#pragma once
// One cell of the offer shop: its price text and its buy button.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/Links.h"

class Button;
class Text;

class OfferCell : public Component {
public:
    Ref<Text> _price;
    Ref<Button> _button;
    Event<> OnTapButton;

    void Awake() override;
    void TapButton() { OnTapButton.Raise(); }
    void Setup(const std::string& price);
    void DeclareLinks(LinkList& l) const override {
        l.Required("_price", _price);
        l.Required("_button", _button);
    }
};
