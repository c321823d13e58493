#pragma once
// The key wallet: a save class with its own one-number file, loaded when the first instance of a
// scene wakes and written at every change.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

class KeysData : public Component {
public:
    static inline Ref<KeysData> instance;
    static inline const std::string savedFileName = "/keysdata.dat";
    // The amount added (negative when spent), raised before the total moves.
    static inline Event<int> OnAddOneOrFewKeys;
    // The new total.
    static inline Event<int> OnAddingKey;

    int numberOfKeys = 0;
    bool cheatAddManyKeys = false;  // one more key in memory at each load

    void Awake() override;

    void AddKeys(int numberOfKeysToAd);
    void AddOneKeyData();
    void Deletedata();
    void Load();
    void SaveData();
};
