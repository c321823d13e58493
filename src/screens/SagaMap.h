#pragma once
// The home screen's level map: a column of level cells around the current level, rebuilt each time
// it is shown and removed each time it is hidden; and two small progress widgets, the row of five
// dots of the current block of levels and the percentage of a collection that is unlocked.
#include <string>
#include <vector>

#include "platform/assets/SharedVariables.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/render/Color.h"
#include "platform/core/Links.h"

class Image;
class RectTransform;
class ScrollRect;
class Text;

// One cell of the map.
class SagaStage : public Component {
public:
    Ref<Image> _stageImage;
    Ref<SceneObject> _glowObject;
    std::vector<Ref<Image>> _badgeImage;
    Ref<Image> _currentLevelMarkImage;
    Ref<Text> _levelNumber;
    Ref<RectTransform> _rectTransform;

    void Awake() override;
    void Setup(const std::string& stageSprite, const std::vector<std::string>& badgeSprites,
               const std::string& levelNumber, bool currentLevel, bool showGlow);
    void SetupEmpty();

private:
    bool setUp_ = false;
public:
    void DeclareLinks(LinkList& l) const override {
        l.Required("_stageImage", _stageImage);
        l.Required("_glowObject", _glowObject);
        l.Required("_badgeImage", _badgeImage);
        l.Optional("_currentLevelMarkImage", _currentLevelMarkImage, "state of the play, set while it runs");
        l.Required("_levelNumber", _levelNumber);
        l.Required("_rectTransform", _rectTransform);
    }
};

class SagaMapUI : public Component {
public:
    static constexpr double kScrollDelay = 0.2;
    static constexpr float kCellHeight = 200;

    Ref<ScrollRect> _scrollRect;
    Ref<RectTransform> _stageContainer;
    Template _sagaStagePrefab;  // makes an object carrying a SagaStage
    int _levelCountDemonstration = 5;
    std::string _completedLevelSubstrate, _currentLevelSubstrate, _lockedLevelSubstrate;
    std::string _zooBadgeCommon, _zooBadgeRare;
    std::vector<std::string> _levelDecorationBadges;
    int _emptyCellCount = 2;
    Ref<SagaStage> _currentLevelSagaStage;

    void OnEnable() override;
    void OnDisable() override;

    void BuildMap();
    void ClearStageMap();
    void ScrollToElement(const SagaStage& cell);
    Routine ScrollWithDelay(double seconds);

    // The badges of level n's cell when the current level is `current`.
    std::vector<std::string> BadgesOf(int n, int showAnimalsFromLevel, bool timeAttack) const;

private:
    SagaStage* MakeCell(int index);
public:
    void DeclareLinks(LinkList& l) const override {
        l.Required("_scrollRect", _scrollRect);
        l.Required("_stageContainer", _stageContainer);
        l.Optional("_currentLevelSagaStage", _currentLevelSagaStage, "state of the play, set while it runs");
    }
};

class ProgressionLevelPanel : public Component {
public:
    static constexpr Color kCurrentDot{1, 0.92156863f, 0.015686275f, 1};

    SharedInt* variableLevel = &SharedInt::Get("variableLevel", 1);
    std::vector<Ref<Text>> textPastilleProgression;     // five
    std::vector<Ref<Image>> imagesPastilleProgression;  // five

    void Start() override;
    void UpdatePanel();
    void DeclareLinks(LinkList& l) const override {
        l.Required("textPastilleProgression", textPastilleProgression);
        l.Required("imagesPastilleProgression", imagesPastilleProgression);
    }
};

class PercentageCompletionButton : public Component {
public:
    Ref<Image> percentageImage;
    Ref<Text> percentageText;
    Color fullCompletionColor{1, 0.85f, 0.2f, 1};
    int numberOfElements = 1;
    SharedFlagList* boolArray = nullptr;

    void OnEnable() override;
    void UpdatePercentage();
    static int NumberOfElementUnlocked(const std::vector<bool>& flags);
    void DeclareLinks(LinkList& l) const override {
        l.Required("percentageImage", percentageImage);
        l.Required("percentageText", percentageText);
    }
};
