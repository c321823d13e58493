/*
 * Groups the parts of one selection button with the two calls that switch its look and its
 * response to presses together.
 */
#pragma once
// One numbered challenge button: open, or locked behind its lock icon.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Color.h"
#include "platform/core/Links.h"

class Image;
class Text;

class ChallengeSelectionButton : public Component {
public:
    Ref<SceneObject> skinLock;
    Ref<Image> imageButton;
    Ref<Text> numberLevel;
    // Both colours default to white, so the two states differ in tint only once one of them is
    // changed.
    Color colorUnlocked = Color::white();
    Color colorlocked = Color::white();

    void Unlock();
    void Lock();
    void DeclareLinks(LinkList& l) const override {
        l.Required("skinLock", skinLock);
        l.Required("imageButton", imageButton);
        l.Required("numberLevel", numberLevel);
    }
};
