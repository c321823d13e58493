#pragma once
// The save class of the decoration unlocks and the selected decoration ("/decorData.dat"). Every
// copy loads the file into the shared values when it wakes; SaveData writes them and loads the
// file again. It also carries a decoration to use for the next level build only (not saved).
#include <string>

#include "platform/assets/SharedVariables.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class DecorData : public Component {
public:
    static inline Ref<DecorData> instance;

    std::string fileName = "/decorData.dat";
    SharedInt* selectionnedDecor = &SharedInt::Get("selectionnedDecor");
    SharedFlagList* unlockedDecorCollection = &SharedFlagList::Get("unlockedDecors");
    bool testLevelOn = false;
    int levelToTestOnce = 0;

    void Awake() override;
    void Load();
    void SaveData();
    // The next level build only uses this decoration.
    void SetUpTesLevel(int LevelToTest);
};
