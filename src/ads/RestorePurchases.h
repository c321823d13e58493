#pragma once
// The restore button's component: asks the publisher SDK to restore, and grants what the player
// owns; and the panel shown while the store is being reached.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Links.h"

class SceneObject;

class RestorePurchases : public Component {
public:
    Ref<SceneObject> connectingPanel;

    void ClickRestorePurchaseButton();
    void OpennPanelConnectingToStore();

    // Grants no ads and the pack's items for the products the SDK reports owned. The currencies of
    // the packs are not granted again.
    static void GrantOwnedProducts();

private:
    Routine ShowConnectingPanel();
    bool listening_ = false;
public:
    void DeclareLinks(LinkList& l) const override {
        l.Required("connectingPanel", connectingPanel);
    }
};
