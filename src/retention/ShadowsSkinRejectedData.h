#pragma once
// The save class of the skins whose offer was declined ("/shadowsRejectedData.dat"). Every copy
// loads the file into the shared flags when it wakes; SaveData writes them and loads again.
#include <string>

#include "platform/assets/SharedVariables.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class ShadowsSkinRejectedData : public Component {
public:
    static inline Ref<ShadowsSkinRejectedData> instance;

    std::string fileName = "/shadowsRejectedData.dat";
    SharedFlagList* shadowRejectedFlags = &SharedFlagList::Get("shadowsRejected");

    void Awake() override;
    void Load();
    void SaveData();
};
