#pragma once
// Puts a scroll view at its start position shortly after the screen is built.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Links.h"

class ScrollRect;

class ScrollController : public Component {
public:
    float _startScrollVerticalPosition = 1;
    Ref<ScrollRect> _scrollRect;

    void Start() override;
    void SetScrollVerticalPositionWithDelay(float delay);

private:
    Routine SetPosition(float delay);
public:
    void DeclareLinks(LinkList& l) const override {
        l.Required("_scrollRect", _scrollRect);
    }
};
