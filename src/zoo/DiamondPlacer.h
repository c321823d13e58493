#pragma once
// On a bought habitat: throws diamonds from a point inside it onto slots around it, where they
// become piles the character picks up. The interval follows the habitat's animals; the diamonds
// made while the map was away are thrown at once when it starts; a rewarded boost speeds it up.
#include <vector>
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/World.h"
#include "zoo/ZooExtentionData.h"
#include "platform/core/Links.h"

class MapExtensions;
class PuckDiamond;

class DiamondPlacer : public Component {
public:
    static constexpr float kNoAnimalInterval = 1000000;
    static constexpr float kJumpHeight = 3, kJumpSeconds = 0.7f;

    std::vector<Ref<SceneObject>> allPositionsSpawn;     // the slot points
    std::vector<Ref<SceneObject>> allPositionAvailable;  // the same, in the order fixed at start
    std::vector<bool> allPositionsSlotOccupied;
    Template puckDiamond, diamondMini;
    Ref<SceneObject> positionInHabitatfromWhereTheDiamondAreThrow;
    std::vector<Ref<PuckDiamond>> allPuckDiamondInPlace;
    Ref<MapExtensions> zooHabitatExtension;
    HabitatRecord zooExtentionData;
    float speedThrow = kNoAnimalInterval, speedThrowOriginal = kNoAnimalInterval;
    bool isInDoubleMode = false;

    static inline Event<> OnUpdateUiSpeed;

    // Seconds between two diamonds for that many animals of each rarity.
    static float IntervalFor(int commons, int rares, int epics);
    // Diamonds owed for `secondsAway` at that interval, level and daily-missions flag.
    static int IdleDiamonds(int secondsAway, float interval, int playerLevel, int abTestDailyMissions);

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    void CalculateRate();
    void UpdateUISpeed();
    void DoubleSpeedDiamonds(float multiplier);
    void StopDoubleSpeed();
    void RemoveOnePuckDiamond(SceneObject* pile);
    void OnAnimalMovedIn(int habitatId);
    // The first free slot, now reserved; -1 when all are taken.
    int NextEmptySlot();

private:
    Routine StartSequence();
    Routine SpawnLoop();
    Routine SpawnAllIdleDiamonds();
    bool HasAnimals() const;
    void ThrowToSlot(int slot);
    void ThrowOntoPile(const Ref<PuckDiamond>& pile);
    // With every slot taken: onto a random pile when piles may grow in layers.
    void ThrowOntoRandomPile();
    SceneObject* MakeMini();

    RoutineHandle spawnLoop_;
    bool started_ = false;
public:
    void DeclareLinks(LinkList& l) const override {
        l.Required("allPositionsSpawn", allPositionsSpawn);
        l.Optional("allPositionAvailable", allPositionAvailable, "the same, in the order fixed at start");
        l.Required("positionInHabitatfromWhereTheDiamondAreThrow", positionInHabitatfromWhereTheDiamondAreThrow);
        l.Optional("allPuckDiamondInPlace", allPuckDiamondInPlace, "the piles in place: empty until a diamond lands");
        l.Required("zooHabitatExtension", zooHabitatExtension);
    }
};

// The boost panel: a rewarded video speeds every producer up for a while.
class SpeedDiamonds : public Component {
public:
    float speedDiamondsTimer = 60, speedDiamondsMultiplier = 2;
    Ref<class Image> gauge;
    Ref<class Button> buttonDoubleSpeed;
    float timerDoubleSpeedInGame = 0;

    static inline Event<float> OnSpeedDiamondsPressed;
    static inline Event<int> OnCounterSpeedDiamondTick;
    static inline Event<> OnSpeedDiamondsStopped;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void DoubleSpeed();
    void DoubleSpeedInEditor() {}

private:
    Routine Countdown();
public:
    void DeclareLinks(LinkList& l) const override {
        l.Required("gauge", gauge);
        l.Required("buttonDoubleSpeed", buttonDoubleSpeed);
    }
};
