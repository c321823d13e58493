#pragma once
// The character of a runner level. Each swipe plans a slide with one ray along the swipe: the tag of
// the first wall-layer object decides where the slide ends and which reaction follows; a per-frame
// routine moves the character there, picking up the pucks on the way, then the reached tile reacts.
// The pucks ride under the character as a stack whose last element is the model's holder.
#include "platform/core/Links.h"
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/World.h"
#include "runner/Direction.h"
#include "runner/TypeTile.h"

class Animator;
class BigTreasure;
class CamLocalZMover;
class CamMover;
class CubeMultiplier;
class LevelBuilder;
class LevelManager;
class FollowStackMiddle;
class LastPositionRecorder;
class MapExtensions;
enum class MapExtensionType : int32_t;
class ObjectPooler;
class PathFollower;
class PathShape;
class SplineBridge;
class Rigidbody;
class SwipeRecorder;
class TimeAttackManager;
class TimerLastTouch;
class WallBlockTile;

class Player : public Component {
public:
    // The enabled character of the scene: the bridges laid during a build ask for it as they start,
    // and walking the scene for it would cost more as the level grows.
    static inline Ref<Player> active;

    // References and templates (editor unless noted).
    Ref<SceneObject> objectToRotateModel;
    Ref<SceneObject> charParent;
    Ref<SceneObject> puckStackParent;
    Ref<Animator> animatorStack;  // states "Idle", "StopAnims"; floats "blendX", "blendY"
    Ref<Animator> animatorHero;   // set by the character model's holder
    Template puck, puckBridge, puckDiamond, fireworks, particle_TileEaten, wallToLevelDown;
    Template particle_PuckTaken;  // the sparkle of a puck joining the stack
    Template puckStopDoor, confettis, goldEnd;
    Ref<SceneObject> puckStopDoorInstanciated;
    Ref<SceneObject> modelPlayerForConfettis;
    Ref<SceneObject> firstPuck, firstCoin;
    Ref<CamMover> camMover;
    Ref<CamLocalZMover> camLocalZMover;
    Ref<FollowStackMiddle> followStackMiddle_Script;
    Ref<LastPositionRecorder> lastPositionRecorder;
    Ref<SwipeRecorder> swipeRecorder;  // own, at the first frame
    Ref<PathFollower> pathFollower;    // added at the first bridge
    Ref<LevelBuilder> levelBuilder;
    Ref<LevelManager> levelManager;    // the run's score
    Ref<TimerLastTouch> timerLastTouch;  // the idle-interstitial timer
    Ref<TimeAttackManager> attackManager;
    Ref<BigTreasure> bigTreasure;       // the chest room's, found at the end of a perfect run
    Ref<ObjectPooler> objectPooler;     // ObjectPooler::Instance, at the first frame
    Ref<Rigidbody> rb;                 // own, at the first frame

    void DeclareLinks(LinkList& l) const override {
        l.Required("objectToRotateModel", objectToRotateModel);
        l.Required("charParent", charParent);
        l.Required("puckStackParent", puckStackParent);
        l.Required("animatorStack", animatorStack);
        l.Optional("animatorHero", animatorHero, "set by the character model's holder when a skin is worn");
        l.Required("puck", puck);
        l.Required("puckBridge", puckBridge);
        l.Required("puckDiamond", puckDiamond);
        l.Required("fireworks", fireworks);
        l.Required("particle_TileEaten", particle_TileEaten);
        l.Optional("particle_PuckTaken", particle_PuckTaken, "a look only");
        l.Required("wallToLevelDown", wallToLevelDown);
        l.Required("puckStopDoor", puckStopDoor);
        l.Required("confettis", confettis);
        l.Required("goldEnd", goldEnd);
        l.Optional("puckStopDoorInstanciated", puckStopDoorInstanciated, "made after a bridge");
        l.Required("modelPlayerForConfettis", modelPlayerForConfettis);
        l.Optional("firstPuck", firstPuck, "the start piece's first puck, found when the level is built");
        l.Optional("firstCoin", firstCoin, "the start piece's first coin, found when the level is built");
        l.Required("camMover", camMover);
        l.Required("camLocalZMover", camLocalZMover);
        l.Required("followStackMiddle_Script", followStackMiddle_Script);
        l.Required("lastPositionRecorder", lastPositionRecorder);
        l.Optional("swipeRecorder", swipeRecorder, "its own, taken at the first frame");
        l.Optional("pathFollower", pathFollower, "added at the first bridge");
        l.Required("levelBuilder", levelBuilder);
        l.Required("attackManager", attackManager);
        l.Optional("bigTreasure", bigTreasure, "the chest room's, found at the end of a perfect run");
        l.Optional("objectPooler", objectPooler, "the pooler's instance, taken at the first frame");
        l.Optional("rb", rb, "its own, taken at the first frame");
    }

    // Tuning.
    float puckHeight = 0;
    float speedPlayer = 5;
    float speedPlayerFinalZone = 0;
    float speedOnBridge = 0;
    int numberOfPucksToAddAtStartRV = 0;
    bool dieOnSpline = false;
    int layerWall = 512;
    int layerPuck = 256;
    int layerSpecialTile = 65536;

    // Movement and stack state.
    Direction direction = Direction::North;
    bool swipeAllow = true;
    bool isMovingToTarget = false;
    // Pours at rest running (PourAtRest): a swipe is held until they end, even where something
    // else (the PLAY button) opened input meanwhile.
    int poursAtRest = 0;
    bool arrivedAtDestination = false;
    TypeTile nextTileType = TypeTile::arrow;
    glm::vec3 nextPosition{0};
    Ref<SceneObject> nextTileObject;
    int distanceInBlockNextRaycast = 0;
    RoutineHandle goToDestinationAfterRaycast;
    std::vector<Ref<SceneObject>> stackedPucks;
    std::vector<Ref<SceneObject>> coveredInStack;  // the pucks marked as covered by the one above
    bool isBonusStage = false;
    bool onTheSplineBridge = false, goingDownOnSpline = false;
    Ref<SceneObject> lastPuckPutOnBridge;
    bool atTheEnd = false, OnFinalSequenceBool = false, isEndSequence = false;
    bool madeAPerfect = false, perfectEnd = false;
    float multiplicatorVictory = 0;
    bool addExtraPuckEndAccepted = false, addExtraPuckEndRefused = false;
    int numberOfPucksInHolesLastLine = 0;
    bool onPuckEater = false;
    RoutineHandle eatPuckCoroutine;

    // Static events.
    static inline Event<int> OnRefreshHeight;
    static inline Event<int> OnPuckCollectedDuringGame;
    static inline Event<SceneObject*> OnEatingPuckDiamond;
    static inline Event<> OnAddOneKeyDuringPlay;
    static inline Event<> OnSwipeForTimer;
    static inline Event<> OnFinalSequence;
    static inline Event<> OnFinishfillHoles;
    static inline Event<> OnAtTheEndButMissSomePuckToPerfect;
    // The piece that holds the trigger: its id, its kind and the piece itself.
    static inline Event<int, MapExtensionType, MapExtensions*> OnOpenBuyMapExtensionPopUp;
    static inline Event<int, MapExtensionType, MapExtensions*> OnOpenBuyHabitatPopUp;
    static inline Event<int, MapExtensionType, MapExtensions*> OnOpenRewardedUnlockPopUp;
    static inline Event<> OnCloseBuyMapExtensionPopUp, OnCloseBuyHabitatPopUp, OnCloseRewardedUnlockPopUp;
    static inline Event<> OnOpenFreeAnimalIsland, OnCloseFreeAnimalIsland;
    static inline Event<> OnPuckInHole, OnSwipe, StuckOnBridge;
    static inline Event<int> OnBumpEnemy;  // a hazard hit the character: the pucks it costs

    // The stack count: pucks plus the holder.
    int count() const { return static_cast<int>(stackedPucks.size()); }

    // Swipes.
    void GoNorth() { Swipe(Direction::North, false); }
    void GoSouth() { Swipe(Direction::South, false); }
    void GoEast() { Swipe(Direction::East, false); }
    void GoWest() { Swipe(Direction::West, false); }
    void GoNorthAtTheEnd() { Swipe(Direction::North, true); }
    void GoInDirection(Direction d);
    void AllowSwipe(std::string_view reason);
    // Only a real bool picks this form (a string literal would otherwise convert to bool).
    template <class B>
        requires std::same_as<B, bool>
    void AllowSwipe(B nextLevel) {
        AllowSwipeNextLevel(nextLevel);
    }
    void AllowSwipeNextLevel(bool nextLevel);
    void DontAllowSwipe(std::string_view reason);
    void SimulateSwipeFromRecorder();
    void ContinueToPlayAfterAdMidLevel() { AllowSwipe("ContinueToPlayAfterAdMidLevel"); }
    void StopPlayingBeforeAdMidLevel() { DontAllowSwipe("StopPlayingBeforeAdMidLevel"); }

    // Planning and moving.
    void NeoRaycastDirection(const glm::vec3& dir);
    Routine GoToDestination(glm::vec3 dest, TypeTile type, std::vector<Ref<SceneObject>> pucks,
                            std::vector<int> distances, int numberOfBlockToTravel, Ref<SceneObject> tile);
    Routine GoToPosition(glm::vec3 dest, TypeTile type);
    void StopThePlayer();
    void StopThePlayerMovement();
    glm::vec3 DirectionToVector3() const { return direction::ToVector(direction); }
    glm::vec3 StopBeforeTheRaycastedObject(Direction d, const glm::vec3& p) const;
    Routine PlayerStopAnims(Direction d, glm::vec3 dest);
    void SnapPositionToGrid();
    void MovePlayerToStartPosition(const glm::vec3& pos);
    void OnProgressBarreOk();
    void StopPlayerTimerUp() { DontAllowSwipe("StopPlayerTimerUp"); }
    float GetPuckHeight() const { return puckHeight; }
    void SetAnimatorHero(Animator* a);
    void RotateZero();
    struct Speeds {
        float player, finalZone;
    };
    static Speeds SpeedsForIndex(int abTestSpeedPlayer);
    // The coin upgrades' tuning values the character runs with: factors on its slide speed (both
    // in the level and in the final zone) and on its steering speed on curved bridges. 1 until the
    // home screen's upgrade buttons set them from the saved upgrade levels.
    static constexpr const char* kSpeedUpgrade = "variableSpeedUpgrade";
    static constexpr const char* kAgilityUpgrade = "variableAgilityUpgrade";
    static constexpr float kMostUpgradeFactor = 2;
    static float UpgradeFactor(const char* variable);

    // Reactions.
    Routine WhatHappenOnTheSpecialTile(Ref<SceneObject> gameObj, TypeTile tileType);
    void TestSpecialTiles();
    Routine GoOnTheSlope(Ref<SceneObject> destination);
    Routine CoroutineTeleport(float yLow, glm::vec3 position2Low, glm::vec3 position2High, float speed);
    glm::vec3 GetNextDestinationWallForDestructableSlidingWall(const glm::vec3& dir, const glm::vec3& cratePosition);

    // Stack.
    void UpdatePucksPositionOnStack();
    void MarkCoveredPucks();
    Routine AddOrRemoveNumberOfPucks_Coroutine(int numberToAdd, bool removingPuck, bool instantly);
    void RemoveOrAddPuck_Function(int number, bool removingPuck, bool instantly);
    void AddExtraPuck(int numberToAdd) { RemoveOrAddPuck_Function(numberToAdd, false, false); }
    // The video's pucks pour as a gate's do: a swipe made meanwhile waits for the last of them.
    void AddPucksAtStartListener() {
        StartRoutine(PourAtRest(numberOfPucksToAddAtStartRV, false, "AddPucksAtStart"));
    }
    void AddNumberOfPucksDiamond(int numberToAdd) { StartRoutine(AddDiamondPucks(numberToAdd)); }
    void DiscardOnePuck(Ref<SceneObject> discardedPuck, bool removeThePuck);
    void DiscardOnePuckWithoutChangingPosition(Ref<SceneObject> discardedPuck, bool removeThePuck);
    bool RemovePuckFromStak(int numberToRemove, WallBlockTile* wallBlockTile);
    Routine PerformOperation(Ref<CubeMultiplier> cubeMultiplier);
    // Pucks a tile adds to or takes from the stack while the character stands on it, one after
    // the other. Input stays shut until the last one has moved, and a swipe made meanwhile is carried
    // out then, so the next move starts from the same stack however soon the player swiped.
    Routine PourAtRest(int number, bool removingPuck, std::string reason);
    void DestroyPuck(Ref<SceneObject> pucktoDesactivate, glm::vec3 positionPuckOnBridge, glm::quat rot);
    void OnEaterSpecialTile(float timeBeforeFirstPuckEaten, float timeBetweenPucksEaten);
    void BumpEnemy(int numberPuckWhenBumpEnemy);
    void OnKeyTaken(Ref<SceneObject> key);
    bool CanIShoot() const { return count() > 1; }
    void OnShoot();
    // Picks up one pending object of a slide.
    void PickUpPuck(SceneObject* p);

    // End of the run: the handover points the reactions call.
    void WhatToDoIfPerfectAndInterstitialOk();
    void GetMultiplicator();
    void Victory(float time);
    void ShowPopUpExtraPuckEndCoroutine();
    void GameOver(float time);
    void LetHimFall();

    // Bridges.
    void PutTheBallOnTheSplineForward(bool forward, float positionOnSpline, PathShape* path);
    void OnArrivedExitDoor();
    void OnArrivedEntranceDoor();
    Routine PutTheDoor(glm::vec3 position);
    Routine SwipeAfterSpline(Direction d, Ref<SplineBridge> bridge);
    void SimulateSwipeAfterSpline(Direction d) { GoInDirection(d); }
    void SwipeIfInMiddleOfABridge();

    // Lifecycle.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider* other) override;
    void OnTriggerExit(Collider* other) override;

    // An index read from outside (a save) checked against a list: out of range gives 0.
    static size_t CheckedIndex(int index, size_t size);

private:
    void Swipe(Direction d, bool atTheEnd);
    void SteerOnBridge(Direction d);
    void Notify();
    void NotifyFirst(int countBefore);
    void SetPuckNum(int n);
    void HoleContact(SceneObject* hole);
    Routine EatPucks(float t0, float dt);
    Routine AddDiamondPucks(int n);
    void AddOneFromTemplate(const Template& t);
    Routine BumpRemoval(int n);
    void SwitchToDefeat();
    Transform* levelRootSplinePuck() const;
    Transform* levelRootDesactivatedPucks() const;
    void StopOnBridgeWithoutPuck();
    // Tags, parents and turns a puck into a stacked one and inserts it at the bottom.
    void TakeIntoStack(SceneObject* p);
    void SetColliderEnabled(SceneObject* obj, bool on);
    // Session and level values of other subsystems.
    bool isZooMap() const;
    bool isAnimalLevel() const;
    void AddPointToScore();
    void AddOneKey();
    void AnimStack(std::string_view state);
    void AnimHero(std::string_view state);
    bool movingToPosition_ = false;  // GoToPosition is running
    Ref<SplineBridge> currentBridge_;  // the bridge ridden or last ridden
    void StopAnimHere() { StartRoutine(PlayerStopAnims(direction, transform().position())); }
    void ReactToWall();
    void ReactToCrate(SceneObject* crate, bool sliding);
    void ReactToWallBlock(SceneObject* block);
    void ReactToLeftStack(SceneObject* top);
    void ReactToBridgeTile(SceneObject* tile, bool entrance);
    void ReactToEndEntrance();
    void ReactToPerfectHole();
    void ReactToLastHole();
    void ReactToVoid();
    void ReactToTeleport(SceneObject* pad);
};
