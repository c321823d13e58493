#pragma once
// The save class of the puck unlocks and the selected puck ("/puckData.dat"). Every copy loads the
// file into the shared values when it wakes; SaveData writes them and loads the file again.
#include <string>

#include "platform/assets/SharedVariables.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class PuckData : public Component {
public:
    static inline Ref<PuckData> instance;

    std::string fileName = "/puckData.dat";
    SharedInt* selectionnedPuck = &SharedInt::Get("selectionnedPuck");
    SharedFlagList* unlockedPuckCollection = &SharedFlagList::Get("unlockedPucks");

    void Awake() override;
    void Load();
    void SaveData();
};
