#pragma once
// The boss level and its save file. The first live copy becomes the instance and loads; a later
// copy removes its object. The level only rises, by one per boss killed.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class BossData : public Component {
public:
    static inline Ref<BossData> instance;
    static inline const std::string savedFileName = "/bossdata.dat";

    int levelBoss = 1;

    void Awake() override;

    void Load();
    void SaveData();
    // Level + 1 and save.
    void SaveBossProgression();
    void Deletedata();

    // A level read from the file, kept at 1 or above.
    static int ValidLevel(int level) { return level < 1 ? 1 : level; }
    // level + 1 without overflow.
    static int NextLevel(int level);
};
