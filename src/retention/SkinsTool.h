#pragma once
// The catalogue of the scene: once the loading cover completes, writes each skin and puck
// template's id, unlock flag and declined flag, prunes the offer queues of unlocked items, and
// turns declined shadow skins into video items. It must run before the shops make their buttons,
// so it is made (and subscribes) before them.
#include <string>
#include <vector>

#include "platform/assets/SharedVariables.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class SkinsTool : public Component {
public:
    static inline Ref<SkinsTool> instance;

    SharedObjectList* gameObjectsSkin = &SharedObjectList::Get("gameObjectsSkin");
    SharedObjectList* gameObjectPuck = &SharedObjectList::Get("gameObjectPuck");
    SharedFlagList* unlockBoolSkinsVariable = &SharedFlagList::Get("unlockedSkins");
    SharedFlagList* unlockBoolPuckVariable = &SharedFlagList::Get("unlockedPucks");
    SharedFlagList* shadowsRejectedBool = &SharedFlagList::Get("shadowsRejected");
    // The offer queues (template names, in editor order); the first entry is given next.
    std::vector<std::string> allShadowSkins;
    std::vector<std::string> allShadowPuck;
    std::vector<std::string> allShadowPuckAlternative;
    bool IUsedallShadowPuckAlternative = false;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void InitSkinsTool();
    void AssignIdToSkins();
    void TellIsSkinUnlockedorNot();
    void TellIsPuckUnlockedorNot();
    void TellIsSkinShadowHasBeenRejectedOrNot();
    void TakeOffAllShadowsAlreadyUnlocked();
    void TakeOffAllShadowsSkinAlreadyRejectedAndTransformThemIntoAds();

    // The free-puck queue the experiment chooses.
    std::vector<std::string>& PuckQueue();
};
