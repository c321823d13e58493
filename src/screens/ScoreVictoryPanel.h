#pragma once
// The score line of the victory panel, in the edition's words and text: "SCORE: " worldwide,
// "得分: " in the Chinese edition. Written at the first frame, after each win or loss and whenever
// points are added (the count-up).
#include <string>

#include "platform/assets/SharedVariables.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Links.h"

class Text;

class ScoreVictoryPanel : public Component {
public:
    SharedInt* variableScore = &SharedInt::Get("scoreLevelVariable");
    Ref<Text> scoreText;    // the Chinese edition's text
    Ref<Text> scoreTextWW;  // the worldwide text

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void UpdateText();

    static std::string Line(bool chinese, int score);
    void DeclareLinks(LinkList& l) const override {
        l.Required("scoreText", scoreText);
        l.Required("scoreTextWW", scoreTextWW);
    }
};
