/*
 * Shows one of two objects by edition, while text changes go to both, so the hidden one stays
 * current; either may be unset.
 */
#include "screens/ToggleTextGO_CN_WW.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/Text.h"
#include "screens/Edition.h"

void ToggleTextGO_CN_WW::Start() {
    const bool chinese = IsChineseEdition();
    if (TextGO_CN) TextGO_CN->SetActive(chinese);
    if (TextGO_WW) TextGO_WW->SetActive(!chinese);
}

void ToggleTextGO_CN_WW::ChangeText(const std::string& text) {
    for (const Ref<SceneObject>& o : {TextGO_WW, TextGO_CN})
        if (o)
            if (auto* t = o->GetComponent<Text>()) t->text = text;
}
