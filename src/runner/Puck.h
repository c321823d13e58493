#pragma once
// Puck: on every puck of a level, every puck model of the shop and the zoo's diamonds.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Links.h"


class Puck : public Component {
public:
    int puckUnlockType = 0;  // UnlockType of the skin catalogue
    bool isAlreadyUnlocked = false;
    bool has_key = false;
    Ref<SceneObject> keyIfAny;
    std::string _state;
    int _index = 0;
    int newIndex = 0;

    static constexpr const char* kShadowState = "notUnlockedDuringGame";
    std::string StateKey() const { return "PuckSkin " + std::to_string(newIndex); }

    void SetSkinIndexAndState(int index);
    void SetIsAShadowSkinNotUnlockedDuringGame();
    const std::string& GetIsAShadowSkinNotUnlockedDuringGame() const { return _state; }
    void TurnSkinIntoShadow() {}
    void DeclareLinks(LinkList& l) const override {
        l.Optional("keyIfAny", keyIfAny, "only a puck that carries a key has one");
    }
};
