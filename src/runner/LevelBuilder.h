#pragma once
// LevelBuilder: builds the level of this scene once the publisher SDK is ready. It picks the
// pattern templates by level number and type, lays them out along +Z with bridges between them,
// mirrors them on every second pass through the main list, fills them with pucks, keys and borders,
// ends the level with the final line and announces the level ready.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/core/Links.h"

class LdPattern;

class LevelBuilder : public Component {
public:
    enum class LevelType : int32_t { Normal = 0, Bonus = 1, Hard = 2, TA = 3, Zoo = 4, TestMode = 5 };

    static inline Event<> OnLevelBuilderComplete;
    static inline Event<float> OnSettingTimer;

    // Editor values.
    int cheatLevel = 0;
    int levelToLoadInPlayable = 0;
    std::vector<Template> piecesTimeAttack;
    std::vector<Template> piecesTestLevel;
    Template patternZooLevel;
    std::vector<Template> firstPieces;
    Template firstPieceChallenge;
    bool testMode = false, zooMode = false;
    bool testNewPatterns = false, usePatternsLoseTiles = false, useHardPatterns = false, testMirror = false;
    bool useStairsInMiddle = false, useStraightBridges = false, useStairsInEnd = true;

    // Templates of the assembly.
    Template finalRoom_StraightLine, endEntrance_LineStraight, endEntrance_Stairs25, endEntrance_Stairs50,
        endEntrance_Stairs75, endEntrance_Stairs100, endRing, lastBlock, chestRoom, cageRoom, endExitBonus, camZone,
        bossFight_StartIsland,
        borderStraight, borderCorner, borderParoiCenter, bridgeNoPuck, bridgeZoo, spline05, spline10, spline15,
        spline20, spline25, spline30, spline35, spline40, spline45, spline50, spline55, spline60, spline65,
        spline70, spline80, stairs30;

    // Build state.
    int currentLevel = 0;
    int currentTimeAttack = 0;
    LevelType lvType = LevelType::Normal;
    bool isAnimalLevel = false;
    // A challenge's level: the road's pieces, then the boss's island and the end with the chest.
    bool isBossLevel = false;
    // The boss level's pieces are those of this road level; each challenge takes a later one.
    static constexpr int kFirstChallengeLevel = 11, kChallengeLevelStep = 2, kMaxChallenge = 1000;
    static constexpr float kBossIslandLength = 30;
    int showAnimalsFromLevel = 0;
    int tutoLevelsUntil = 4;
    int numberOfPatternsPerLevel = 3;
    int numberOfPatternsPerTimeAttack = 4;
    bool mustMirror = false;
    bool levelBuildStarted = false;
    glm::vec3 nextPosition{0, 0, -0.5f};
    int totalPatternsToSpawn = 0, remainPatternsToSpawn = 0;
    Template patternToSpawn;
    Ref<SceneObject> spawnedPiece, pieceInstance;
    glm::vec3 playerStartPosition{0.0f};
    int extraPucksTotal = 0;
    float timer_TimeAttack = 0;
    Ref<SceneObject> levelRoot, levelRootPatterns, decorRoot, puckInstanciatedOnSpline, pucksSetInactive;
    float puckHeight = 0;
    // The pattern indexes the replay of earlier levels ends on (tutorial, hard, main, lose tiles).
    int indexTuto = 0, indexHard = 0, indexMain = 0, indexLoseTiles = 0;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

    Routine BuildLevel();
    void BuildLevelStarter() { StartRoutine(BuildLevel()); }
    int CheckLevelNumber() const;
    SceneObject* SpawnPattern(const Template& t);
    void MirrorPiece(SceneObject* piece);
    void CalculateNextPos_BridgeMode(SceneObject* piece);
    glm::vec3 RefreshPlayerStartPosition(SceneObject* piece);
    glm::vec3 GetPlayerStartPosition() const { return playerStartPosition; }
    LevelType GetLevelType() const { return lvType; }
    Transform* GetLevelRootSplinePuck() const;
    Transform* GetLevelRootDesactivatedPucks() const;
    void OnCorvidaEventReady();

    // Assembly.
    void SpawnGround();
    void SpawnDecor(float x, float y, float z, float zsize);
    void SpawnCamZone(SceneObject* piece, bool isFirstPiece);
    void PlaceBorders(SceneObject* piece);
    SceneObject* SpawnBridge(int pucksNumber, bool stairs);
    void SpawnFinalLine();
    void RoundWallsFrom(size_t first);  // the level root's pieces from `first` on
    void SpawnSingleHoleEnd();
    void SpawnBossEnd();

    // Checks of pattern arrays, by pattern name (an empty name is a missing entry). The unique check
    // prefixes every name with "01_" as it goes and writes its report into `report`.
    static bool checkIfArrayIsUnique(std::vector<std::string>& patterns, std::string& report);
    static int CompareArrays(const std::vector<std::string>& patterns1, const std::vector<std::string>& patterns2);
    static bool FindPattern(const std::string& pattern, const std::vector<std::string>& patterns);

private:
    void ReplayLevels();
    Template TemplateOfPiece(int i);
    bool pieceFromNewPatterns_ = false;  // the last piece chosen came from the new patterns' list
    SceneObject* Place(const Template& t, const glm::vec3& at, const glm::quat& rot, Transform* parent,
                       const char* what);
    std::vector<Template> Decor();
    bool Mirrors(const LdPattern* ld) const;
public:
    // The level roots and the last piece are made as the builder wakes and builds; the builders of
    // the other cohorts stay asleep and never make theirs.
    static constexpr const char* kMadeWhenAwake = "made as the builder wakes and builds; a builder of another cohort never wakes";
    void DeclareLinks(LinkList& l) const override {
        l.Optional("spawnedPiece", spawnedPiece, "state of the play, set while it runs");
        l.Optional("pieceInstance", pieceInstance, kMadeWhenAwake);
        l.Optional("levelRoot", levelRoot, kMadeWhenAwake);
        l.Optional("levelRootPatterns", levelRootPatterns, kMadeWhenAwake);
        l.Optional("decorRoot", decorRoot, kMadeWhenAwake);
        l.Optional("puckInstanciatedOnSpline", puckInstanciatedOnSpline, "state of the play, set while it runs");
        l.Optional("pucksSetInactive", pucksSetInactive, kMadeWhenAwake);
    }
};
