#pragma once
// The in-run key counter: each time it is enabled it shows the key total for about a second, then
// disables itself and hides its object. An enable while it is showing changes nothing.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Links.h"

class Text;

class KeysUiDuringGame : public Component {
public:
    Ref<Text> textKeyUiDuringGame;
    bool isUpdatingUi = false;

    void OnEnable() override;
    void OnDisable() override;
    Routine UpdateUi();
    void DeclareLinks(LinkList& l) const override {
        l.Required("textKeyUiDuringGame", textKeyUiDuringGame);
    }
};
