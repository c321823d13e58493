#pragma once
// A score variable (the high score in the scene) on the text of its own object, at the first frame
// and after each win or loss.
#include "platform/assets/SharedVariables.h"
#include "platform/core/Component.h"

class HighScoreText : public Component {
public:
    SharedInt* variableScore = &SharedInt::Get("highScoreVariable");

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void UpdateText();
};
