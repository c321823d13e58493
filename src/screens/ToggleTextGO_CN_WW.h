#pragma once
// Two variants of one text, one per edition: at the first frame the edition's object is shown and
// the other hidden. ChangeText writes the same words into both.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Links.h"

class SceneObject;

class ToggleTextGO_CN_WW : public Component {
public:
    Ref<SceneObject> TextGO_WW, TextGO_CN;

    void Start() override;
    void ChangeText(const std::string& text);
    void DeclareLinks(LinkList& l) const override {
        l.Required("TextGO_WW", TextGO_WW);
        l.Required("TextGO_CN", TextGO_CN);
    }
};
