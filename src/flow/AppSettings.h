#pragma once
// The data-settings button: shown exactly while the publisher SDK says tracking authorization is
// required; it asks for that authorization or opens the SDK's privacy screen.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Links.h"

class AppSettings : public Component {
public:
    Ref<SceneObject> dataSettingsButton;

    void DateSettingsClickHandler();
    void OpenPrivacySettings();
    void Update() override;
    void DeclareLinks(LinkList& l) const override {
        l.Required("dataSettingsButton", dataSettingsButton);
    }
};
