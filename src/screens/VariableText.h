#pragma once
// A shared variable's value on the text of its own object, written only while the variable is an
// integer (a float or no variable leaves the text as it is). Written at the first frame; the
// widgets that reset a shared variable call UpdateText again through their reset events.
#include <variant>

#include "platform/assets/SharedVariables.h"
#include "platform/core/Component.h"

class VariableText : public Component {
public:
    std::variant<std::monostate, SharedInt*, SharedFloat*> variable;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void UpdateText();
};
