#pragma once
// The grading of the final line: the share of its holes filled, as a percentage, and a
// congratulation drawn from the list of that grade when the pucks run out; a full fill also scores
// 1000 points and opens the big treasure.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Links.h"

class BigTreasure;
class LevelManager;
class Text;

class PercentageSuccess : public Component {
public:
    static constexpr int kPerfectPoints = 1000;

    int maxHoleInPattern = 0;
    int holeAlreadyFill = 0;
    Ref<Text> percentage;
    float percentageCalcul = 0;
    std::vector<std::string> congratulationTextsCouldBeBetter, congratulationTextsGood,
        congratulationTextsExcellent, congratulationTextsPerfect;
    Ref<Text> congratulationText;
    Ref<LevelManager> levelManager;  // both found in the scene at the first frame
    Ref<BigTreasure> bigTreasure;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    void OnPuckInHole();
    void OnFinishingFillTheHoles();
    void SetMaxHoleInPattern(int n) { maxHoleInPattern = n; }

    enum class Grade { CouldBeBetter, Good, Excellent, Perfect };
    static Grade GradeOf(float percent);
    // filled x 100 / max in integer arithmetic; 0 when there is no maximum.
    static int PercentOf(int filled, int max);
    const std::vector<std::string>& TextsOf(Grade g) const;
    void DeclareLinks(LinkList& l) const override {
        l.Required("percentage", percentage);
        l.Required("congratulationText", congratulationText);
        l.Optional("levelManager", levelManager, "both found in the scene at the first frame");
        l.Optional("bigTreasure", bigTreasure, "the level's own treasure, found when the holes are filled");
    }
};
