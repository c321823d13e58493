#pragma once
// On every skin template and its copies: the skin's id, how it is obtained and whether it is
// unlocked, as the catalogue wrote them onto the template.
#include <string>

#include "platform/core/Component.h"
#include "retention/UnlockType.h"

class Skin : public Component {
public:
    static constexpr const char* kShadowState = "notUnlockedDuringGame";

    std::string material_Shadow;  // not used
    bool isAlreadyUnlocked = false;
    bool wasShadowButRejected = false;
    UnlockType skinType = UnlockType::normal;
    std::string _state;
    int newIndex = 0;

    std::string StateKey() const { return "ShadowSkin " + std::to_string(newIndex); }
    // Reads the state stored for this skin's id; the argument is not used.
    void SetSkinIndexAndState(int index);
    void SetIsAShadowSkinNotUnlockedDuringGame();
    const std::string& GetIsAShadowSkinNotUnlockedDuringGame() const { return _state; }
    // A locked shadow item keeps its normal look.
    void TurnSkinIntoShadow() {}
};
