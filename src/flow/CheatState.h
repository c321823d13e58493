#pragma once
// The developer menu "Cheat": switches a few experiment flags of the scene's ads manager, shows the
// time-attack level and wipes the save files. The scene builds it only in debug builds.
#include <string>
#include <vector>

#include "flow/AState.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/Links.h"

class Text;

class CheatState : public AState {
public:
    // Raised after each experiment flag set here; the selectors recolour their buttons.
    static inline Event<> OnButtonAbPressed;

    Ref<SceneObject> cheatCanvas;
    Ref<Text> timeAttackLevelText;
    std::vector<std::string> AllSaves;  // save file names, each beginning with "/"
    std::string timeAttackCaption = "TA  ";  // before the time-attack level, in the edition's words

    void Enter(AState* from) override;
    void Exit(AState* to) override;
    void Tick() override {}
    std::string GetName() const override { return "Cheat"; }

    // Values 0..4 also set the interstitial gap and time left (20, 20, 25, 30, 35 s).
    void SetABTestInterstitial(int abtest);
    void SetABTestNumberOfPattern(int abtest);
    void SetABTestBackground(int abtest);
    // Deletes the files of AllSaves that exist; names that would leave the data directory are skipped.
    void DeleteAllSaved();
    // Deletes, loads every save class again (recreating its file with defaults), restarts the scene.
    void DeleteAllSavedInGame();
    void UpdateUi();

    // Seconds between interstitials for an interstitial variant, or a negative value when it has none.
    static float InterstitialGapFor(int abtest);
    void DeclareLinks(LinkList& l) const override {
        l.Required("cheatCanvas", cheatCanvas);
        l.Required("timeAttackLevelText", timeAttackLevelText);
    }
};
