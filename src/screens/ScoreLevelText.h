#pragma once
// The run's score on the text of its own object (taken at the first frame): written then, after
// each win or loss and whenever points are added. The points an event carries are not used; the
// variable is read, so a score that was set or doubled shows too.
#include "platform/assets/SharedVariables.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Links.h"

class Text;

class ScoreLevelText : public Component {
public:
    SharedInt* variableScore = &SharedInt::Get("scoreLevelVariable");
    Ref<Text> scoreText;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void UpdateText();
    void DeclareLinks(LinkList& l) const override {
        l.Required("scoreText", scoreText);
    }
};
