#pragma once
// A floating points text handed out by the object pool: it rises and fades with its animator's
// "MoveFadeAnim" state, and the end of that state hides it again.
#include <string>

#include "platform/assets/PooledObject.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Links.h"

class Animator;
class Text;

class PointAdded : public Component, public PooledObject {
public:
    Ref<Text> textAddedText;
    Ref<Animator> animator;

    void OnObjectSpawn() override;
    void SetText(const std::string& text);
    void SetInactive();
    void DeclareLinks(LinkList& l) const override {
        l.Required("textAddedText", textAddedText);
        l.Required("animator", animator);
    }
};
