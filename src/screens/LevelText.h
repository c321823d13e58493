#pragma once
// "LEVEL " and the level number on the text of its own object, at the first frame and after each
// win, loss or change of level, in both editions. On a challenge's boss level it names the
// challenge ("CHALLENGE N", 挑战 N).
#include <string>
#include <string_view>

#include "platform/assets/SharedVariables.h"
#include "platform/core/Component.h"

class LevelText : public Component {
public:
    SharedInt* variableLevel = &SharedInt::Get("variableLevel", 1);

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void UpdateText();
    // "LEVEL " and the number: the title reads the same in both editions.
    static std::string Title(int level) { return "LEVEL " + std::to_string(level); }
    static bool IsTitle(std::string_view s);
};
