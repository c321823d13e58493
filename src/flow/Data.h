#pragma once
// The player's saved progress and the flags of the current app session. The progress lives in
// shared variables that other components read and write; Data copies the player save file into
// them when it wakes and writes them back on SaveData. The first Data of an app run is kept
// across scene loads and holds the session flags.
#include <functional>
#include <string>

#include "flow/PlayerData.h"
#include "platform/assets/SharedVariables.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Statics.h"

class Data : public Component {
public:
    static inline Ref<Data> instance;

    // Base names of the new and the old player save file (set in the scene).
    std::string saveFile = "data1113";
    std::string oldsaveFile = "data1111";
    // "/" + base name + ".dat"; savedFileName is the chosen file, read and written.
    static inline Static<std::string> savedFileName{std::string()};
    static inline Static<std::string> oldSavedFileName{std::string()};

    // Shared variables set in the scene.
    SharedInt* variableLevel = &SharedInt::Get("variableLevel", 1);
    SharedInt* highScoreVariable = &SharedInt::Get("highScoreVariable");
    SharedInt* speedVariableLevel = &SharedInt::Get("speedVariableLevel");
    SharedInt* forceVariableLevel = &SharedInt::Get("forceVariableLevel");
    SharedInt* agilityVariableLevel = &SharedInt::Get("agilityVariableLevel");
    SharedInt* variableMoneyGeneral = &SharedInt::Get("variableMoneyGeneral");
    SharedInt* selectionnedSkin = &SharedInt::Get("selectionnedSkin");
    SharedFlagList* unlockedSkins = &SharedFlagList::Get("unlockedSkins");

    // Session flags: never saved, kept with the instance across scene loads.
    bool isFirstplayOfSession = true;
    bool isBonusLevel = false;
    bool isTimeAttackMode = false;
    bool isZooMap = false;
    // The challenge being played (a boss level), -1 in the other modes.
    int challengeLevel = -1;
    int testPuckIncrement = 0;

    int GetCurrentLevel() const { return variableLevel->value; }
    void SaveData();
    void Load();
    void InitGame() { Load(); }
    // Chooses between the new and the old save file (the one with the better level; the old on a tie).
    void TestOldSaveFileWithLevelComparaison();
    // The simpler rule: the old file whenever it exists.
    void TestOldSaveFile();

    // Bound by the scene: starts the ad-quality check.
    std::function<void()> startAdsQuality;

    void Awake() override;
    // The first frame of the kept instance, once an app run: the ad-quality check, then room for
    // the tweens the screens run.
    void Start() override;

private:
    static void CheckLoaded(PlayerData& d);
    // Reads the file into the shared variables; `checkRanges` clamps counts the game never writes.
    void Read(bool checkRanges);
};
