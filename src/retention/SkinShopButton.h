/*
 * Picks between two button objects once, at Start, so exactly one of them shows when both are
 * linked; a later change of the edition flag has no effect here.
 */
#pragma once
// The home screen's skin shop button: the Chinese edition's look or the worldwide one.
#include "flow/VersionConstants.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Links.h"

class SkinShopButton : public Component {
public:
    Ref<SceneObject> skinShopButtonWW, skinShopButtonCN;

    void Start() override {
        // Without a VersionConstants instance this is false, and the worldwide button shows.
        const bool chinese = VersionConstants::instance && VersionConstants::instance->chineseVersion;
        if (skinShopButtonCN) skinShopButtonCN->SetActive(chinese);
        if (skinShopButtonWW) skinShopButtonWW->SetActive(!chinese);
    }
    void DeclareLinks(LinkList& l) const override {
        l.Required("skinShopButtonWW", skinShopButtonWW);
        l.Required("skinShopButtonCN", skinShopButtonCN);
    }
};
