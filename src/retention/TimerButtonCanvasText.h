#pragma once
// The countdown text on the treasure chest button; "Ready!" once the chest can be opened.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Links.h"

class Text;

class TimerButtonCanvasText : public Component {
public:
    Ref<Text> timerTreasure;
    std::string readyText = "Ready!";  // once the chest can be opened, in the edition's words
    bool updateUiNeeded = false;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void DeclareLinks(LinkList& l) const override {
        l.Required("timerTreasure", timerTreasure);
    }
};
