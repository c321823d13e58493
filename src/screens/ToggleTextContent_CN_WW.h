#pragma once
// Writes the edition's words into a text at the first frame: the Chinese words in the Chinese
// edition, the English ones elsewhere (an unset string shows as empty).
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Links.h"

class Text;

class ToggleTextContent_CN_WW : public Component {
public:
    Ref<Text> TextToToggle;
    std::string wordsChinese, wordsEnglish;

    void Start() override;
    void DeclareLinks(LinkList& l) const override {
        l.Required("TextToToggle", TextToToggle);
    }
};
