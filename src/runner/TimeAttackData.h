#pragma once
// The time-attack level and its save file. The level lives in a shared variable that the game
// manager raises after a won time-attack level; every copy loads the file when it wakes, the first
// live copy becomes the instance.
#include <string>

#include "platform/assets/SharedVariables.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class TimeAttackData : public Component {
public:
    static inline Ref<TimeAttackData> instance;
    static inline const std::string fileName = "/timeAttackData.dat";
    // The level counter shown beside the current level, and the top the add operations keep to.
    // Winning goes on past it: the time-attack pattern list wraps.
    static constexpr int lastLevel = 30;

    SharedInt* currentTimeAttackLevel = &SharedInt::Get("variableTimeAttackLevel", 1);

    void Awake() override;

    int GetCurrentLevel() const { return currentTimeAttackLevel->value; }
    void Load();
    void SaveData();
    void AddToTimeAttackLevel(int addamount);

    // level + amount within 1..lastLevel, without overflow (the add operations).
    static int ClampedLevel(int level, int addamount = 0);
};
