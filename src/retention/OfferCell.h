#pragma once
// One cell of the offer shop: its price text and its buy button.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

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
};
