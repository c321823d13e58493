#pragma once
// The victory title on the text of its own object: two fixed lines worldwide; in the Chinese
// edition the completed level's number, or the time-attack level's in time-attack mode.
#include <string>

#include "platform/assets/SharedVariables.h"
#include "platform/core/Component.h"

class LevelCompletedText : public Component {
public:
    SharedInt* variableLevel = &SharedInt::Get("variableLevel", 1);
    SharedInt* variableTimeAttackLevel = &SharedInt::Get("variableTimeAttackLevel", 1);

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void UpdateText();

    // The title for an edition and a mode.
    static std::string Title(bool chinese, bool timeAttack, int level, int timeAttackLevel);
};
