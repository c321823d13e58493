/*
 * Decides the kind of level and builds it as a chain of pieces, each placed where the one before
 * ended. Start fixes the type and the counts, Update waits for the SDK and starts BuildLevel once,
 * and that routine finds the level's place in the pattern lists, spawns pieces, pucks and bridges,
 * then adds the ending that suits the type. nextPosition is the shared cursor that spawning reads
 * and moves, so the order of calls is the layout. extraPucksTotal gathers the pucks that bridges
 * leave over and sets the length of the final line.
 */
#include "runner/LevelBuilder.h"

#include "runner/CamZone.h"

#include <algorithm>
#include <cmath>

#include "ads/AdsManager.h"
#include "flow/LogUi.h"
#include "platform/render/MeshRenderer.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/resources/Resources.h"
#include "platform/system/Random.h"
#include "runner/CubeHole.h"
#include "runner/FinalRoom.h"
#include "runner/FirstPiece.h"
#include "runner/LdPattern.h"
#include "runner/LevelClock.h"
#include "runner/LevelRandom.h"
#include "runner/LevelLinks.h"
#include "runner/LightUp_Ground.h"
#include "runner/PatternsLoader.h"
#include "runner/PuckBonus.h"
#include "runner/PuckPlacer.h"
#include "runner/Slope.h"
#include "runner/Stairs.h"
#include "runner/ThemeManager.h"
#include "runner/Timer_TimeAttack.h"

namespace {

const glm::quat kNoTurn(1, 0, 0, 0);
glm::quat Yaw(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0)); }

// Position in a list of n; lists wrap both ways.
int Wrap(int64_t x, int n) { return static_cast<int>(((x % n) + n) % n); }

// The template at x (wrapping), or nothing with an error when the list is empty.
Template At(const std::vector<Template>& list, int64_t x, const char* listName) {
    // Tested first because Wrap divides by the list's size.
    if (list.empty()) {
        Log::Error("LEVELBUILDER >> the list ", listName, " is empty");
        return {};
    }
    return list[static_cast<size_t>(Wrap(x, static_cast<int>(list.size())))];
}

std::string Vec(const glm::vec3& v) { return text::Concat("(", v.x, ", ", v.y, ", ", v.z, ")"); }

}  // namespace

void LevelBuilder::Awake() {
    World& w = World::Get();
    // Bridges and endings go below levelRoot, next to the two puck containers, while the pattern
    // pieces go below levelRootPatterns and the scenery below decorRoot.
    levelRoot = w.CreateObject("LEVEL_ROOT");
    levelRootPatterns = w.CreateObject("LEVEL_PATTERNS");
    decorRoot = w.CreateObject("DECOR_ROOT");
    puckInstanciatedOnSpline = w.CreateObject("PuckInstanciatedOnSpline", &levelRoot->transform);
    pucksSetInactive = w.CreateObject("PucksSetInactive", &levelRoot->transform);
    puckHeight = LevelLinks::Get().puckHeight();
}

void LevelBuilder::OnEnable() { AdsManager::corvidaAdsReady.Add([this] { OnCorvidaEventReady(); }, this); }

void LevelBuilder::OnDisable() { AdsManager::corvidaAdsReady.RemoveOwner(this); }

// The first source that applies wins: the playable override, the cheat, the challenge, then the
// player's own level. Challenges past kMaxChallenge share the last one's level number, and zoo
// mode skips the challenge step.
int LevelBuilder::CheckLevelNumber() const {
    if (levelToLoadInPlayable > 0) return levelToLoadInPlayable;
    if (cheatLevel > 0) return cheatLevel;
    if (const int c = LevelLinks::Get().challengeLevel(); c >= 0 && !zooMode)
        return kFirstChallengeLevel + kChallengeLevelStep * std::min(c, kMaxChallenge);
    return LevelLinks::Get().currentLevel();
}

void LevelBuilder::Start() {
    const LevelLinks& links = LevelLinks::Get();
    showAnimalsFromLevel = links.showAnimalsFromLevel();
    // Settled before CheckLevelNumber below, which reads zooMode.
    if (!zooMode) zooMode = links.isZooMap();
    tutoLevelsUntil = 4;
    numberOfPatternsPerLevel = 3;
    currentLevel = CheckLevelNumber();
    Log::Info("LEVELBUILDER >> Current Level is: ", currentLevel);
    // With a threshold of 7, levels 8, 10 and 12 are animal levels, while 7 itself is odd and is
    // not.
    isAnimalLevel = currentLevel >= showAnimalsFromLevel && currentLevel % 2 == 0 && !links.isTimeAttackMode();
    currentTimeAttack = links.timeAttackLevel();
    numberOfPatternsPerTimeAttack = 4;
    timer_TimeAttack = 0;

    // Level 5 misses the lower bound, so the first hard number is 10, then 15, 20 and so on.
    const bool hardNumber = currentLevel >= 6 && currentLevel % 5 == 0 && useHardPatterns;
    // The order of these tests is the precedence, so a bonus level stays one even in zoo or test
    // mode. A boss level keeps the type Normal and is marked by isBossLevel alone, which
    // BuildLevel tests when it picks the ending.
    if (links.isBonusLevel()) {
        lvType = LevelType::Bonus;
        Log::Info("LEVELBUILDER >> Bonus level");
    } else if (zooMode) {
        lvType = LevelType::Zoo;
        Log::Info("LEVELBUILDER >> Zoo level");
    } else if (testMode) {
        lvType = LevelType::TestMode;
        Log::Info("LEVELBUILDER >> TEST mode");
    } else if (links.isTimeAttackMode()) {
        lvType = LevelType::TA;
        Log::Info("LEVELBUILDER >> T.A.");
    } else if (links.challengeLevel() >= 0) {
        lvType = LevelType::Normal;
        isBossLevel = true;
        isAnimalLevel = false;
        Log::Info("LEVELBUILDER >> Boss level of challenge ", links.challengeLevel());
    } else if (hardNumber && !testNewPatterns) {
        lvType = LevelType::Hard;
        Log::Info("LEVELBUILDER >> Hard level");
    } else if (hardNumber) {
        lvType = LevelType::Normal;
        Log::Info("LEVELBUILDER >> Normal level TEST new pattern");
    } else {
        lvType = LevelType::Normal;
        Log::Info("LEVELBUILDER >> Normal level");
    }
    extraPucksTotal = 0;
    // PlaceBorders centres its rows half a unit past the piece's z, so starting at -0.5 puts the
    // first piece's rows at z 0, 1, 2.
    nextPosition = {0, 0, -0.5f};
    patternToSpawn = {};
    // Odd time-attack levels run mirrored. BuildLevel can also set this flag but does not clear
    // it.
    if (lvType == LevelType::TA && currentTimeAttack % 2 != 0) mustMirror = true;
    if (puckHeight < 0.01f) Log::Error("LEVELBUILDER >> PUCK HEIGHT is zero! Please assign correct value");
}

// Reads the threshold again and works out the animal flag from it. A build already under way takes
// the new values from there on, since the key chances are read for each piece and the last room is
// chosen at the end.
void LevelBuilder::OnCorvidaEventReady() {
    Log::Info("LEVELBUILDER : OnCorvidaEventReady");
    const LevelLinks& links = LevelLinks::Get();
    showAnimalsFromLevel = links.showAnimalsFromLevel();
    isAnimalLevel = currentLevel >= showAnimalsFromLevel && currentLevel % 2 == 0 && !links.isTimeAttackMode();
    Log::Info("LEVELBUILDER : showAnimalsFromLevel ==", showAnimalsFromLevel);
}

void LevelBuilder::Update() {
    if (levelBuildStarted) return;
    Log::Info("LEVELBUILDER >> Build level not started");
    if (!LevelLinks::Get().sdkReady()) return;
    Log::Info("LEVELBUILDER >> Corvida ready");
    // Set before the routine starts, so that the next frame's Update cannot start a second build.
    levelBuildStarted = true;
    StartRoutine(BuildLevel());
    Log::Info("LEVELBUILDER >> Time Start Building Level", Time::realtimeSinceStartup);
}

// Finds where the current level starts in each pattern list by stepping through the levels up to
// it. The results depend only on the level number and the switches, so a change to any step here
// shifts the patterns of the levels after it. TemplateOfPiece adds the piece number to these
// starts.
void LevelBuilder::ReplayLevels() {
    const int n = numberOfPatternsPerLevel;
    indexTuto = indexHard = indexMain = indexLoseTiles = 0;
    std::string last;
    for (int a = 1; a <= currentLevel; ++a) {
        if (a == 1) continue;
        if (a >= 2 && a <= 4) {
            // With 3 patterns a level, levels 2, 3 and 4 start at 3, 6 and 9; level 1 was skipped
            // above and starts at 0.
            indexTuto += n;
            last = text::Concat("TUTO ", indexTuto);
        } else if (a == 10) {
            // Level 10 is the first to use the hard list and starts it at 0, so nothing moves on
            // here unless hard patterns are off. Level 15 then starts that list at 3.
            if (!useHardPatterns) indexMain += n;
            last = useHardPatterns ? text::Concat("HARD ", indexHard) : text::Concat("NORMAL ", indexMain);
        } else if (a == 5) {
            indexMain = 0;
            last = text::Concat("NORMAL ", indexMain);
        } else if (a >= 11 && a % 5 == 0 && useHardPatterns && !testNewPatterns) {
            indexHard += n;
            last = text::Concat("HARD ", indexHard);
        } else if (usePatternsLoseTiles) {
            // Such a level takes n - 1 patterns from the main list and one from the lose-tiles
            // list. With n = 3, level 6 starts them at 2 and 1.
            indexMain += n - 1;
            indexLoseTiles += 1;
            last = text::Concat("NORMAL ", indexMain);
        } else {
            // Level 5 starts the main list at 0, so with n = 3 levels 6, 7, 8 and 9 start at 3, 6,
            // 9 and 12.
            indexMain += n;
            last = text::Concat("NORMAL ", indexMain);
        }
        Log::Info("LEVELBUILDER - Looping = ", last);
    }
    Log::Info("LEVELBUILDER - Finished Looping - Last Pattern Found = ", last);
}

// Chooses the template for piece i without moving an index, so ReplayLevels must have run first.
// Piece 0 is the start piece, which is why the list positions use i - 1. It also resets
// pieceFromNewPatterns_ on each call, for BuildLevel to read right after.
Template LevelBuilder::TemplateOfPiece(int i) {
    pieceFromNewPatterns_ = false;
    const PatternsLoader* lists = PatternsLoader::instance.get();
    // Stands in for the lists when there is no loader, so that At logs an empty list instead of a
    // null pointer being followed. It is static because the references below are bound to it.
    static const std::vector<Template> kNone;
    const auto& tuto = lists ? lists->allPatternsTuto : kNone;
    const auto& main = lists ? lists->allPatternsMain : kNone;
    const auto& fresh = lists ? lists->allPatternsNew : kNone;
    const auto& lose = lists ? lists->allPatternsLoseTiles : kNone;
    const auto& hard = lists ? lists->allPatternsHard : kNone;
    if (i == 0) {
        if (lvType == LevelType::TA) return firstPieceChallenge;
        if (lvType == LevelType::Zoo) return patternZooLevel;
        if (firstPieces.empty()) {
            Log::Error("LEVELBUILDER >> the list firstPieces is empty");
            return {};
        }
        // Start pieces repeat in turn: with 4 of them, level 5 gives (5 - 1) % 4 = 0, the first
        // again.
        const int k = Wrap(currentLevel - 1, static_cast<int>(firstPieces.size()));
        Log::Info("LEVELBUILDER - Choosing START PIECE at index = ", k);
        return firstPieces[static_cast<size_t>(k)];
    }
    if (lvType == LevelType::TA) {
        Log::Info("LEVELBUILDER - Choosing Pattern in TIME ATTACK Patterns list");
        // In 64 bits: a time-attack level has no top, the list wraps.
        const int64_t x = i + int64_t{numberOfPatternsPerTimeAttack} * (int64_t{currentTimeAttack} - 1) - 1;
        // Piece 1 of time-attack level 2, at 4 patterns a level, gives 1 + 4 * 1 - 1 = 4, the
        // fifth entry.
        return At(piecesTimeAttack, x, "piecesTimeAttack");
    }
    if (lvType == LevelType::Zoo) {
        Log::Info("LEVELBUILDER - Choosing Pattern in ZOO Patterns List");
        return patternZooLevel;
    }
    if (lvType == LevelType::TestMode) {
        // The test list is played once from front to back and, unlike the lists read through At,
        // does not wrap.
        if (i - 1 >= static_cast<int>(piecesTestLevel.size())) return {};
        return piecesTestLevel[static_cast<size_t>(i - 1)];
    }
    // Bonus and boss levels reach this point too, so their pieces follow the level number as on a
    // normal level.
    if (currentLevel <= tutoLevelsUntil) {
        Log::Info("LEVELBUILDER - Choosing Pattern in TUTORIAL Patterns List");
        return At(tuto, i + indexTuto - 1, "allPatternsTuto");
    }
    if (lvType == LevelType::Hard) {
        Log::Info("LEVELBUILDER - Choosing Pattern in HARD Patterns List");
        return At(hard, i + indexHard - 1, "allPatternsHard");
    }
    Log::Info("LEVELBUILDER - Choosing Pattern in NORMAL Patterns List");
    if (testNewPatterns) {
        pieceFromNewPatterns_ = true;
        if (!usePatternsLoseTiles) return At(fresh, i + indexMain - 1, "allPatternsNew");
        if (i <= 2) return At(fresh, indexMain + i - 1, "allPatternsNew");
        return At(lose, indexLoseTiles, "allPatternsLoseTiles");
    }
    if (usePatternsLoseTiles) {
        // Pieces 1 and 2 are the two main patterns that ReplayLevels counts for a level of 3, and
        // piece 3 is the one from the lose-tiles list. The split is fixed at 2 here, so it has to
        // change together with numberOfPatternsPerLevel.
        if (i <= 2) return At(main, indexMain + i - 1, "allPatternsMain");
        return At(lose, indexLoseTiles, "allPatternsLoseTiles");
    }
    return At(main, i + indexMain - 1, "allPatternsMain");
}

// BuildLevel and PlaceBorders both ask this, so the piece and the opening in its back wall agree
// on the side. A piece marked cantMirror stays as it is even when the level is mirrored.
bool LevelBuilder::Mirrors(const LdPattern* ld) const { return mustMirror && ld && !ld->cantMirror; }

// Spreads the build over frames, waiting for a fixed update and an end of frame around the pucks
// of each piece. Other components run in between, so raw pointers kept across a wait need care.
// Completion is raised last, after the character has been given the start position.
Routine LevelBuilder::BuildLevel() {
    LevelClock::Hold();  // what moves by itself waits for the run's first swipe
    // The pieces' own draws follow the level: the same level each time, as the checker proved it.
    LevelRandom::Seed(uint64_t(uint32_t(currentLevel)) << 32 | uint32_t(lvType == LevelType::TA ? currentTimeAttack : 0));
    Log::Info("LEVELBUILDER >> TUTORIAL LEVELS UNTIL : ", tutoLevelsUntil);
    if (currentLevel <= tutoLevelsUntil) Log::Info("THIS IS A TUTORIAL LEVEL");
    // Placed before a piece moves nextPosition, since the ground is set out from the level's
    // start.
    SpawnGround();
    ReplayLevels();

    const PatternsLoader* lists = PatternsLoader::instance.get();
    const int mainSize = lists ? static_cast<int>(lists->allPatternsMain.size()) : 0;
    int loops = 0;
    // The number of full passes through the main list: with 30 patterns, an indexMain of 30 to 59
    // gives 1. Odd passes are mirrored, so the second time round a pattern comes with left and
    // right swapped.
    if (mainSize > 0) loops = indexMain / mainSize;
    else Log::Error("LEVELBUILDER >> the list allPatternsMain is empty");
    if (testMirror || loops % 2 != 0) mustMirror = true;
    Log::Info("LEVELBUILDER - Finished Looping - Number of loops = ", loops, " Mirroring = ", mustMirror);

    int pieces = 0;
    switch (lvType) {
        case LevelType::Normal: case LevelType::Bonus: case LevelType::Hard: pieces = numberOfPatternsPerLevel; break;
        case LevelType::TA: pieces = numberOfPatternsPerTimeAttack; break;
        case LevelType::Zoo: pieces = 0; break;
        case LevelType::TestMode: pieces = static_cast<int>(piecesTestLevel.size()); break;
    }
    // The extra one is the start piece; a zoo level consists of that piece alone.
    totalPatternsToSpawn = remainPatternsToSpawn = 1 + pieces;

    std::vector<Ref<Slope>> slopes;  // their ends show once the level is placed
    for (int i = 0; i < totalPatternsToSpawn; ++i) {
        patternToSpawn = TemplateOfPiece(i);
        SceneObject* piece = SpawnPattern(patternToSpawn);
        // The raw pointer cannot tell whether the object was destroyed during the wait below, so
        // spawnedPiece is kept to be tested after it.
        spawnedPiece = piece;
        --remainPatternsToSpawn;
        // nextPosition has not moved yet, so the next piece takes this one's place and no gap is
        // left.
        if (!piece) {
            Log::Error("LEVELBUILDER >> no template for piece ", i, ": the piece is left out");
            continue;
        }
        // The tester trying new patterns reads on screen which one each piece is.
        if (pieceFromNewPatterns_ && LogUi::instance)
            LogUi::instance->UpdateOneLog("PatternLoaded" + std::to_string(i), "Pattern == " + piece->name,
                                          Color(0.4f, 1, 0.6f));
        LdPattern* ld = piece->GetComponent<LdPattern>();
        const bool mirrored = Mirrors(ld);
        if (mirrored) MirrorPiece(piece);
        if (ld) {
            // Moves the piece so that its entry, not its centre, meets nextPosition.x. With a
            // startXOffset of 2 the piece shifts by -2; mirrored, its entry lies at -2 and the
            // shift is 2. MirrorPiece leaves startXOffset alone, so the sign is chosen here.
            const float shift = mirrored ? ld->startXOffset : -ld->startXOffset;
            if (shift != 0) piece->transform.SetPosition(piece->transform.position() + glm::vec3(shift, 0, 0));
        }
        // Comes after the shift because the camera zone and the start marker both take their place
        // from where the piece now stands.
        if (!(i == 0 && lvType == LevelType::Zoo)) SpawnCamZone(piece, i == 0);
        if (i == 0) playerStartPosition = RefreshPlayerStartPosition(piece);

        // Gives physics a step to take in the new piece before the placer's rays look for it.
        co_await WaitForFixedUpdate();
        if (!spawnedPiece) continue;  // destroyed meanwhile

        PuckPlacer* placer = piece->GetComponent<PuckPlacer>();
        const int lvl = currentLevel, s = showAnimalsFromLevel;
        // One draw for each of pieces 2 and 3, used or not, so the stream does not depend on the level.
        const float r = (i == 2 || i == 3) ? Random::value() : 1.0f;
        // With a threshold s of 7, level 7 brings the first key ever, levels 8 to 16 have a key
        // for certain, and from 17 on the chance is one half.
        if (placer && i == 2) {
            if (lvl == s) placer->mustSpawnKey = placer->isFirstKeyEver = true;
            if (lvl > s && lvl < s + 10) placer->mustSpawnKey = true;
            if (lvl >= s + 10 && r < 0.5f) placer->mustSpawnKey = true;
        }
        // The third piece offers a second key: with s = 7, for certain on levels 8 and 9, with
        // chance 0.6 on levels 10 to 56, and 0.5 from 57 on.
        if (placer && i == 3) {
            if (lvl > s && lvl < s + 3) placer->mustSpawnKey = true;
            if (lvl >= s + 3 && lvl < s + 50 && r < 0.6f) placer->mustSpawnKey = true;
            if (lvl >= s + 50 && r < 0.5f) placer->mustSpawnKey = true;
        }
        const int p = placer ? placer->SpawnPucks() : 0;
        // This is the countdown that TestIsPatternOver runs on, so the bridge tiles are counted in
        // with the pucks.
        if (ld) ld->numberOfPuck = p + (placer ? placer->bridgeTiles : 0);
        if (ld) slopes.insert(slopes.end(), ld->slopes.begin(), ld->slopes.end());

        PlaceBorders(piece);
        // Moves the cursor to the piece's exit, where the bridge starts; the bridge then moves it
        // again for the next piece.
        CalculateNextPos_BridgeMode(piece);
        // A bridge joins two pieces, so the last piece gets none and its pucks all go towards the
        // ending.
        if (remainPatternsToSpawn >= 1) {
            if (SceneObject* bridge = SpawnBridge(p, i == 1 && useStairsInMiddle)) CalculateNextPos_BridgeMode(bridge);
        } else {
            extraPucksTotal += p;
        }
        co_await WaitForEndOfFrame();
    }

    Log::Info("*** LEVELBUILDER process - Prepare the spawn FINAL PART ***");
    if (lvType == LevelType::TA) {
        // Rounded once on the sum rather than for each piece, so that the fractions do not add up
        // to an error: 43.2 becomes 43.
        timer_TimeAttack = std::nearbyint(timer_TimeAttack);
        Log::Info("*** Time Attack - TIMER = ", timer_TimeAttack);
        OnSettingTimer.Raise(timer_TimeAttack);
    }
    // isBossLevel needs its own test because the type of a boss level is Normal. A zoo level gets
    // no ending.
    if (lvType == LevelType::Bonus) SpawnSingleHoleEnd();
    else if (isBossLevel) SpawnBossEnd();
    else if (lvType != LevelType::Zoo) SpawnFinalLine();

    Log::Info("*** LEVELBUILDER process completed ***");
    if (lists) {
        // These figures serve the log only; the integer division leaves out a level that a list
        // can fill only in part.
        const int n = numberOfPatternsPerLevel;
        const int tutoLevels = static_cast<int>(lists->allPatternsTuto.size()) / n;
        const int normalLevels = static_cast<int>(lists->allPatternsMain.size()) / n;
        const int hardLevels = static_cast<int>(lists->allPatternsHard.size()) / n;
        Log::Info("*** LEVELBUILDER numOfTutoLevels =", tutoLevels);
        if (testNewPatterns) Log::Info("*** LEVELBUILDER numOf NEW Levels to test =", static_cast<int>(lists->allPatternsNew.size()) / n);
        else Log::Info("*** LEVELBUILDER numOfNormalLevels =", normalLevels);
        Log::Info("*** LEVELBUILDER numOfHardLevels =", hardLevels);
        Log::Info("LEVELBUILDER *** Normal Levels start looping at level :", tutoLevelsUntil + 1 + normalLevels);
        if (useHardPatterns) Log::Info("LEVELBUILDER *** Hard Levels start looping at level :", 10 + 5 * hardLevels);
    }
    // A ramp's ends are hidden while the pieces are built, so that the placers' downward rays find
    // the ramp itself; the character's planning rays meet them from now on.
    for (const Ref<Slope>& slope : slopes)
        if (slope) slope->ActivateColliders();
    if (LevelLinks::Get().levelPlaced) LevelLinks::Get().levelPlaced();
    if (ThemeManager* themes = FindObjectOfType<ThemeManager>()) themes->SetLevelColors();

    // A frame passes between placing the level and moving the character, and another before
    // completion is raised, so listeners find him already at the start.
    co_await NextFrame();
    if (LevelLinks::Get().movePlayerToStart) LevelLinks::Get().movePlayerToStart(playerStartPosition);
    co_await NextFrame();
    Log::Info("LEVELBUILDER -------OnLevelBuilderComplete-------");
    OnLevelBuilderComplete.Raise();
}

// Returns null for an empty template before anything is touched; BuildLevel logs the error.
SceneObject* LevelBuilder::SpawnPattern(const Template& t) {
    if (!t) return nullptr;
    SceneObject* piece = Instantiate(t, nextPosition, kNoTurn, levelRootPatterns ? &levelRootPatterns->transform : nullptr);
    if (!piece) return nullptr;
    // SpawnCamZone reads the pattern width through this, so it has to be set before the zone is
    // made.
    pieceInstance = piece;
    SpawnDecor(nextPosition.x, nextPosition.y, nextPosition.z, 0);
    // Each piece allows 1.2 times its own timer, so a timer of 10 adds 12. BuildLevel rounds the
    // sum.
    if (auto* timer = piece->GetComponent<Timer_TimeAttack>()) timer_TimeAttack += timer->timer * 1.2f;
    return piece;
}

// Mirrors the piece's contents and negates endXOffset, so that CalculateNextPos_BridgeMode finds
// the exit on the other side. Call it once for a piece and before that calculation: a second call
// would turn the contents back while isMirror stayed true.
void LevelBuilder::MirrorPiece(SceneObject* piece) {
    Log::Info(Time::time, " MIRROR Piece ");
    LdPattern* ld = piece->GetComponent<LdPattern>();
    if (!ld) return;
    ld->endXOffset = -ld->endXOffset;
    // The half turn about z reverses y as well as x, whereas the ground's children below only have
    // their local x negated and keep their own rotation.
    if (SceneObject* t = ld->tiles.get()) t->transform.Rotate({0, 0, 180});
    if (SceneObject* g = ld->ground.get())
        for (Transform* child : g->transform.children()) {
            glm::vec3 p = child->localPosition();
            p.x = -p.x;
            child->SetLocalPosition(p);
        }
    // Bonus puck groups of this piece turn about the piece's own axis, once.
    const float axis = piece->transform.position().x;
    for (PuckBonus* b : piece->GetComponentsInChildren<PuckBonus>(true)) {
        glm::vec3 p = b->transform().position();
        // Reflects about the piece's centre line: with the axis at 4, a group at 6.5 goes to 1.5.
        p.x = 2 * axis - p.x;
        b->transform().SetPosition(p);
    }
    ld->isMirror = true;
}

// Sets the cursor to the exit of a piece or bridge. A piece at x 2 and z 10 with endXOffset -1 and
// length 12 gives x 1 and z 22. The height changes only for a piece with Stairs, and one without
// LdPattern leaves x and z at its own position.
void LevelBuilder::CalculateNextPos_BridgeMode(SceneObject* piece) {
    const LdPattern* ld = piece->GetComponent<LdPattern>();
    const glm::vec3 p = piece->transform.position();
    nextPosition.x = p.x + (ld ? ld->endXOffset : 0);
    if (const Stairs* s = piece->GetComponent<Stairs>()) nextPosition.y = p.y + s->stairsHeight;
    nextPosition.z = p.z + (ld ? ld->patternLength : 0);
}

glm::vec3 LevelBuilder::RefreshPlayerStartPosition(SceneObject* piece) {
    glm::vec3 p{0.0f};
    const FirstPiece* first = piece->GetComponent<FirstPiece>();
    // Without a marker the start stays at the origin and the build goes on after the error.
    if (first && first->playerStartPosition) p = first->playerStartPosition->transform.position();
    else Log::Error("LEVELBUILDER - the start piece ", piece->name, " has no start marker");
    Log::Info("LEVELBUILDER - Player Start Position = ", Vec(p));
    return p;
}

Transform* LevelBuilder::GetLevelRootSplinePuck() const {
    return puckInstanciatedOnSpline ? &puckInstanciatedOnSpline->transform : nullptr;
}

Transform* LevelBuilder::GetLevelRootDesactivatedPucks() const {
    return pucksSetInactive ? &pucksSetInactive->transform : nullptr;
}

// Logs a missing template by name and returns null, so a gap in the setup costs one object and not
// the build. Callers that use the result have to test it.
SceneObject* LevelBuilder::Place(const Template& t, const glm::vec3& at, const glm::quat& rot, Transform* parent,
                                 const char* what) {
    if (!t) {
        Log::Error("LEVELBUILDER >> no template for ", what);
        return nullptr;
    }
    return Instantiate(t, at, rot, parent);
}

// Entry 0 is used as the ground and the later ones as scenery. With no link set the list is empty,
// which both users report as an error.
std::vector<Template> LevelBuilder::Decor() {
    const LevelLinks& links = LevelLinks::Get();
    return links.decorObjects ? links.decorObjects(*this) : std::vector<Template>{};
}

void LevelBuilder::SpawnGround() {
    const std::vector<Template> decor = Decor();
    if (decor.empty()) {
        Log::Error("LEVELBUILDER >> the decoration has no ground");
        return;
    }
    Transform* parent = decorRoot ? &decorRoot->transform : nullptr;
    if (lvType == LevelType::Zoo) {
        Place(decor[0], nextPosition, kNoTurn, parent, "the ground");
    } else {
        // Two grounds 400 apart, the first starting 20 behind the level's start; a zoo level needs
        // just one.
        Place(decor[0], nextPosition + glm::vec3(0, 0, -20), kNoTurn, parent, "the ground");
        Place(decor[0], nextPosition + glm::vec3(0, 0, 380), kNoTurn, parent, "the ground");
    }
}

// Scenery stands at height 0 even where stairs have raised the level, so the caller's y is
// ignored.
void LevelBuilder::SpawnDecor(float x, float, float z, float) {
    const std::vector<Template> decor = Decor();
    if (decor.size() < 2) {
        Log::Error("LEVELBUILDER >> the decoration has no scenery");
        return;
    }
    // Starts at 1 to pass over the ground. The draw comes from Random and not LevelRandom, so
    // scenery does not disturb the seeded stream that the pieces draw from.
    const int k = Random::Range(1, static_cast<int>(decor.size()));
    Place(decor[static_cast<size_t>(k)], {x, 0, z}, kNoTurn, decorRoot ? &decorRoot->transform : nullptr, "scenery");
}

void LevelBuilder::SpawnCamZone(SceneObject* piece, bool) {
    SceneObject* zone = Place(camZone, piece->transform.position(), kNoTurn, nullptr, "the camera zone");
    if (!zone) return;
    const LdPattern* ld = piece->GetComponent<LdPattern>();
    // The zone has no parent, so this local scale is also its scale in the world and its length
    // matches the piece's.
    zone->transform.SetLocalScale({20, 10, ld ? ld->patternLength : 1});
    // The offset follows the last spawned piece, as the zone is made right after it.
    const LdPattern* last = pieceInstance ? pieceInstance->GetComponent<LdPattern>() : nullptr;
    if (CamZone* cz = zone->GetComponentInChildren<CamZone>(true)) cz->SetCamOffset(last ? last->patternWidth : 0);
}

void LevelBuilder::PlaceBorders(SceneObject* piece) {
    const LdPattern* ld = piece->GetComponent<LdPattern>();
    if (!ld || ld->dontAddBorders) return;
    const glm::vec3 o = piece->transform.position();
    // The side walls stand half a unit outside the tiles: a width of 5 gives d = 6 and walls 3 to
    // each side of the centre.
    const float len = ld->patternLength, wid = ld->patternWidth, d = wid + 1;
    Transform* parent = &piece->transform;
    const glm::quat back = Yaw(180), side = Yaw(90);
    // One pair of walls for each unit begun: a length of 12 gives 12 rows, 12.5 gives 13.
    for (int k = 0; static_cast<float>(k) < len; ++k) {
        const float z = o.z + static_cast<float>(k) + 0.5f;
        Place(borderStraight, {o.x - d / 2, o.y, z}, back, parent, "borderStraight");
        Place(borderStraight, {o.x + d / 2, o.y, z}, kNoTurn, parent, "borderStraight");
    }
    Place(borderCorner, {o.x - d / 2, o.y, o.z - 0.5f}, back, parent, "borderCorner");
    Place(borderCorner, {o.x + d / 2, o.y, o.z - 0.5f}, side, parent, "borderCorner");
    // For a mirrored piece this moves the entry to the other side, matching the shift BuildLevel
    // made, so the opening lands where the bridge arrives.
    const float s = Mirrors(ld) ? -1.0f : 1.0f;
    const float entry = o.x + s * ld->startXOffset;
    const float half = (wid - 1) / 2;
    // A width of 5 gives blocks at -2 to 2 from the centre. The small margin keeps rounding in the
    // repeated additions from dropping the last one.
    for (float t = o.x - half; t <= o.x + half + 1e-4f; t += 1) {
        // An opening is made only where a block lies within 0.1 of the entry. A start pattern has
        // nothing leading into it, so its back wall stays closed.
        const bool opening = std::fabs(t - entry) <= 0.1f && !ld->isStartPattern;
        Place(opening ? borderParoiCenter : borderStraight, {t, o.y, o.z - 0.5f}, side, parent, "the back wall");
    }
}

SceneObject* LevelBuilder::SpawnBridge(int p, bool stairs) {
    Transform* parent = levelRoot ? &levelRoot->transform : nullptr;
    // These types use a bridge that takes no pucks, so the piece's full number goes to the total.
    if (lvType == LevelType::Bonus || lvType == LevelType::TA || lvType == LevelType::Zoo) {
        extraPucksTotal += p;
        return Place(lvType == LevelType::Zoo ? bridgeZoo : bridgeNoPuck, nextPosition, kNoTurn, parent, "the bridge");
    }
    // About a fifth of the pucks is held back as a reserve, and the bridge is chosen by the rest.
    // With p = 50, q is 10 and d is 40, which picks spline35 and leaves 50 - 35 = 15 for the
    // total.
    const int q = static_cast<int>(std::nearbyint(static_cast<float>(p) * 0.2f));
    Log::Info("LEVELBUILDER - EXTRA PUCKS = ", q);
    const Template* bridge = &bridgeNoPuck;
    const char* name = "bridgeNoPuck";
    int taken = 0;
    // Nothing to choose here: the plain bridge stays and takes 0 pucks, so p goes to the total
    // whole.
    if (useStraightBridges) {
    } else if (stairs) {
        // The stairs take 30 whatever p is, so a piece with fewer pucks lowers the running total.
        bridge = &stairs30, name = "stairs30", taken = 30;
    } else {
        struct Row {
            int from;
            const Template* t;
            const char* name;
            int taken;
        };
        // The first row whose `from` is reached wins, so the rows have to stay in falling order.
        const Row rows[] = {{80, &spline80, "spline80", 80}, {75, &spline70, "spline70", 70},
                            {70, &spline65, "spline65", 65}, {65, &spline60, "spline60", 60},
                            {60, &spline55, "spline55", 55}, {55, &spline50, "spline50", 50},
                            {50, &spline45, "spline45", 45}, {45, &spline40, "spline40", 40},
                            {40, &spline35, "spline35", 35}, {35, &spline30, "spline30", 30},
                            {30, &spline25, "spline25", 25}, {25, &spline20, "spline20", 20},
                            {15, &spline15, "spline15", 15}};
        const int d = p - q;
        bool found = false;
        for (const Row& r : rows)
            if (d >= r.from) {
                bridge = r.t, name = r.name, taken = r.taken, found = true;
                break;
            }
        // This last step tests p and not d: with p = 12, d is 10, below the table's lowest row,
        // yet spline10 is used and 2 pucks are left over. Under 10 pucks the plain bridge remains.
        if (!found && p >= 10) bridge = &spline10, name = "spline10", taken = 10;
    }
    extraPucksTotal += p - taken;
    Log::Info("Spawned Bridge = ", name, " - pucks Number: ", p);
    Log::Info("Spawned a Bridge - extraPucks Total for Bridge mode = ", extraPucksTotal);
    return Place(*bridge, nextPosition, kNoTurn, parent, name);
}

// Spends the pucks gathered by the bridges: an optional staircase first, then a room for every 5,
// a single block for each one left, and the ring and last room behind them. With stairs on, a
// total of 90 takes the 50 staircase and leaves 40, which makes 8 rooms.
void LevelBuilder::SpawnFinalLine() {
    Transform* parent = levelRoot ? &levelRoot->transform : nullptr;
    // A reference, so the stairs and the animal draw below lower the member itself.
    int& e = extraPucksTotal;
    Log::Info("FINAL LINE - Extra Pucks Total = ", e);
    // Marks how many children levelRoot had before the ending, so that RoundWallsFrom can pass
    // over them.
    const size_t finalLineFirst = levelRoot ? levelRoot->transform.children().size() : 0;
    const Template* entrance = &endEntrance_LineStraight;
    if (useStairsInEnd) {
        // Tested from the largest down, and each limit leaves at least 31 pucks for the rooms: 131
        // - 100 = 31, and 111 - 75 = 36.
        if (e >= 131) entrance = &endEntrance_Stairs100, e -= 100;
        else if (e >= 111) entrance = &endEntrance_Stairs75, e -= 75;
        else if (e >= 86) entrance = &endEntrance_Stairs50, e -= 50;
        else if (e >= 61) entrance = &endEntrance_Stairs25, e -= 25;
    }
    if (SceneObject* in = Place(*entrance, nextPosition, kNoTurn, parent, "the final line's entrance"))
        CalculateNextPos_BridgeMode(in);
    SpawnDecor(nextPosition.x, nextPosition.y, nextPosition.z, 0);
    if (isAnimalLevel) e -= Random::Range(4, 8);

    ThemeManager* themes = FindObjectOfType<ThemeManager>();
    // The total can be below 0 here. Plain division would turn -3 into 0, while this gives -1; in
    // both cases the loop makes no rooms.
    const int n = e >= 0 ? e / 5 : (e - 4) / 5;  // floor
    float m = 1;
    Color color = Color::black();
    for (int k = 0; k < n; ++k) {
        // Runs from 0 up to but not including 1: four rooms take the gradient at 0, 0.25, 0.5 and
        // 0.75.
        const float t = static_cast<float>(k) / static_cast<float>(n);
        color = themes ? themes->gradientFinalPattern.Evaluate(t) : Color::white();
        SceneObject* room = Place(finalRoom_StraightLine, nextPosition, kNoTurn, parent, "finalRoom_StraightLine");
        if (!room) break;
        pieceInstance = room;
        if (auto* fr = room->GetComponent<FinalRoom>()) fr->UpdateMultiplier(m);
        if (auto* light = room->GetComponent<LightUp_Ground>()) light->colorToAssign = color;
        const LdPattern* ld = room->GetComponent<LdPattern>();
        nextPosition.z += ld ? ld->patternLength : 5;
        for (CubeHole* h : room->GetComponentsInChildren<CubeHole>(true)) h->multiplicateur = m;
        if (k + 1 < n) m += 0.1f;
    }
    // The loop held back the step after the last room. Three rooms get 1, 1.1 and 1.2, and the
    // single blocks that follow get 1.3; with no rooms those blocks stay at 1.
    if (n > 0) m += 0.1f;
    // A negative total gives a negative or zero rest, so no blocks are made. The blocks reuse the
    // last room's colour, or black when there was no room.
    const int rest = e % 5;
    Log::Info("FINAL LINE - Remain Pucks = ", rest);
    for (int k = 0; k < rest; ++k) {
        SceneObject* block = Place(lastBlock, nextPosition, kNoTurn, parent, "lastBlock");
        if (!block) break;
        if (auto* light = block->GetComponent<LightUp_Ground>()) light->colorToAssign = color;
        if (auto* fr = block->GetComponent<FinalRoom>()) fr->UpdateMultiplier(m);
        for (CubeHole* h : block->GetComponentsInChildren<CubeHole>(true)) h->multiplicateur = m;
        nextPosition.z += 1;
    }
    Place(endRing, nextPosition + glm::vec3(0, -3, 21), kNoTurn, parent, "endRing");
    SceneObject* last = Place(isAnimalLevel ? cageRoom : chestRoom, nextPosition, kNoTurn, parent, "the last room");
    SpawnDecor(nextPosition.x, nextPosition.y, nextPosition.z + 25, 0);
    SpawnDecor(nextPosition.x, nextPosition.y, nextPosition.z + 60, 0);
    if (last)
        if (auto* fr = last->GetComponent<FinalRoom>()) fr->multiplicateurFinalRoom = 5;
    // Runs last, once the ending's own pieces are all below levelRoot.
    RoundWallsFrom(finalLineFirst);
}

// The camera passes close by the final line's walls: they keep the wall's fully rounded shape, which
// the level's walls, a few pixels across, are spared.
void LevelBuilder::RoundWallsFrom(size_t first) {
    if (!levelRoot) return;
    const auto& pieces = levelRoot->transform.children();
    // Children before `first` include the puck containers and the bridges between pieces, which
    // keep their walls as they are.
    for (size_t i = first; i < pieces.size(); ++i)
        for (MeshRenderer* r : pieces[i]->gameObject()->GetComponentsInChildren<MeshRenderer>(true))
            if (r->primitive == PrimitiveType::None && r->mesh() == "Wall") r->UseModel("LineWall");
}

// The bonus ending has a fixed set of pieces: extraPucksTotal does not change its length.
void LevelBuilder::SpawnSingleHoleEnd() {
    Transform* parent = levelRoot ? &levelRoot->transform : nullptr;
    // Moves the cursor along z only, unlike CalculateNextPos_BridgeMode, so the pieces stay in a
    // straight line at one height. A piece that was not made adds nothing.
    auto advance = [this](SceneObject* piece) {
        if (!piece) return;
        const LdPattern* ld = piece->GetComponent<LdPattern>();
        nextPosition.z += ld ? ld->patternLength : 0;
    };
    advance(Place(endEntrance_LineStraight, nextPosition, kNoTurn, parent, "endEntrance_LineStraight"));
    SceneObject* bridge = Place(bridgeNoPuck, nextPosition, kNoTurn, parent, "bridgeNoPuck");
    if (bridge) pieceInstance = bridge;
    advance(bridge);
    SceneObject* exit = Place(endExitBonus, nextPosition, kNoTurn, parent, "endExitBonus");
    advance(exit);
    SpawnDecor(nextPosition.x, nextPosition.y, nextPosition.z, 0);
    if (exit)
        if (auto* fr = exit->GetComponent<FinalRoom>()) fr->multiplicateurFinalRoom = 5;
}

// The end of a boss level: the boss's island, 30 long, then the single hole's end with the chest.
void LevelBuilder::SpawnBossEnd() {
    Transform* parent = levelRoot ? &levelRoot->transform : nullptr;
    if (SceneObject* island = Place(bossFight_StartIsland, nextPosition, kNoTurn, parent, "bossFight_StartIsland"))
        pieceInstance = island;
    // The island's length comes from the constant and not from an LdPattern, so the two have to be
    // changed together.
    nextPosition.z += kBossIslandLength;
    auto advance = [this](SceneObject* piece) {
        if (!piece) return;
        const LdPattern* ld = piece->GetComponent<LdPattern>();
        nextPosition.z += ld ? ld->patternLength : 0;
    };
    advance(Place(endEntrance_LineStraight, nextPosition, kNoTurn, parent, "endEntrance_LineStraight"));
    SceneObject* bridge = Place(bridgeNoPuck, nextPosition, kNoTurn, parent, "bridgeNoPuck");
    if (bridge) pieceInstance = bridge;
    advance(bridge);
    advance(Place(chestRoom, nextPosition, kNoTurn, parent, "chestRoom"));
    SpawnDecor(nextPosition.x, nextPosition.y, nextPosition.z, 0);
}

// Returns false at the first repeated name and writes the names it passed into the report. It also
// changes its input: each non-empty name it reaches gets the prefix "01_". For A, B, A it stops at
// once with 01_A, B, A.
bool LevelBuilder::checkIfArrayIsUnique(std::vector<std::string>& patterns, std::string& report) {
    report.clear();
    // The comparisons use this copy because the prefixes added along the way would hide a repeat.
    const std::vector<std::string> original = patterns;
    for (size_t i = 0; i < original.size(); ++i) {
        // Empty names are reported but not compared, so two of them do not count as duplicates.
        if (original[i].empty()) {
            report += text::Concat("Object at index [", i, "] is NULL\n");
            Log::Error("Object at index [", i, "] is NULL");
            continue;
        }
        report += original[i] + "\n";
        patterns[i] = "01_" + patterns[i];
        for (size_t j = 0; j < original.size(); ++j)
            if (j != i && original[j] == original[i]) {
                Log::Error("Name of duplicate = ", original[i]);
                Log::Error("Index of first instance = ", i);
                Log::Error("Index of duplicate = ", j);
                return false;
            }
    }
    return true;
}

// Checks one way only: names found just in patterns2 go unnoticed, so a full comparison needs a
// second call with the lists swapped. A name missing twice counts twice.
int LevelBuilder::CompareArrays(const std::vector<std::string>& patterns1, const std::vector<std::string>& patterns2) {
    int missing = 0;
    for (const std::string& p : patterns1)
        if (!FindPattern(p, patterns2)) {
            ++missing;
            Log::Error("This pattern is not present in one list = ", p, " - total: ", missing);
        }
    return missing;
}

// Goes on after a match, so that the log shows each index where the name occurs.
bool LevelBuilder::FindPattern(const std::string& pattern, const std::vector<std::string>& patterns) {
    bool found = false;
    for (size_t i = 0; i < patterns.size(); ++i)
        if (patterns[i] == pattern) {
            Log::Info("Pattern found at index ", i);
            found = true;
        }
    return found;
}
