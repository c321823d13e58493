#pragma once
// The coin-pack offer: shows how many coins the coin-pack rewarded video grants at this level.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Links.h"

class Money;
class Text;

class AddCoinsShop : public Component {
public:
    Ref<Text> addCoinsText;
    Ref<Money> moneyManager;

    void Start() override;
    void DeclareLinks(LinkList& l) const override {
        l.Required("addCoinsText", addCoinsText);
        l.Required("moneyManager", moneyManager);
    }
};
