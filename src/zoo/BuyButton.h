/*
 * Changes only the picture of a shop button; whether the button can be pressed is not touched
 * here. Both public calls end in SetSprite.
 */
#pragma once
// On a shop button: swaps its image between the locked and the unlocked sprite.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/core/Links.h"

class BuyButton : public Component {
public:
    Ref<Button> buttonAttached;
    std::string spriteButtonLock, spriteButtonUnlock;

    // The lookup result replaces any linked button.
    void Awake() override { buttonAttached = GetComponent<Button>(); }
    void LockButton() { SetSprite(spriteButtonLock); }
    void UnlockLockButton() { SetSprite(spriteButtonUnlock); }

private:
    void SetSprite(const std::string& s) {
        // The image is looked up on this object at each call; without one, nothing happens.
        if (Image* image = GetComponent<Image>()) image->sprite = s;
    }
public:
    void DeclareLinks(LinkList& l) const override {
        l.Required("buttonAttached", buttonAttached);
    }
};
