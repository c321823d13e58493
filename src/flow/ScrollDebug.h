#pragma once
// A scrolling text of debug lines: each LogInfo appends its text and a line break.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"
#include "platform/core/Links.h"

class ScrollDebug : public Component {
public:
    static inline Ref<ScrollDebug> _instance;
    static ScrollDebug* Instance() { return _instance.get(); }

    Ref<Text> _debugText;

    void Awake() override {
        if (!_instance) _instance = this;
    }
    void LogInfo(const std::string& debugText) {
        if (_debugText) _debugText->text += debugText + "\n";
    }
    void DeclareLinks(LinkList& l) const override {
        l.Required("_debugText", _debugText);
    }
};
