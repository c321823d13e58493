/*
 * Lets a developer change experiment flags, see the time-attack level and wipe the saves while the
 * game runs. Each flag setter writes to the AdsManager first and raises OnButtonAbPressed last, so
 * listeners read the new value. Enter and Exit pair the subscription that keeps the level text
 * current.
 */
#include "flow/CheatState.h"

#include "ads/AdsManager.h"
#include "flow/Data.h"
#include "flow/DiamondsData.h"
#include "flow/GameManager.h"
#include "flow/KeysData.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/save/SaveStore.h"
#include "platform/ui/Text.h"
#include "retention/PuckData.h"
#include "retention/ShadowsSkinRejectedData.h"
#include "runner/TimeAttackCheat.h"
#include "runner/TimeAttackData.h"
#include "zoo/HabitatDecorationsData.h"
#include "zoo/MapExtensionsData.h"
#include "zoo/TimerData.h"
#include "zoo/ZooCentralIslandData.h"

namespace {

// A listed name must be one file directly in the data directory.
bool IsPlainSaveName(const std::string& name) {
    // "/save.dat" passes; "save.dat", "/" and "/a/b.dat" do not.
    return name.size() > 1 && name[0] == '/' && name.find('/', 1) == std::string::npos && name != "/." &&
           name != "/..";
}

// T needs a static instance and a Load method; a class with no live instance is passed over.
template <class T>
void Reload() {
    if (T::instance) T::instance->Load();
}

}  // namespace

void CheatState::Enter(AState*) {
    if (cheatCanvas) cheatCanvas->SetActive(true);
    // Registered with this state as owner so that Exit can remove it; otherwise the handler would
    // still run after the menu closes. The direct UpdateUi call shows the current level, since the
    // event only reports later changes.
    TimeAttackCheat::OnChangingTimeAttackLevelCheatCode.Add([this] { UpdateUi(); }, this);
    UpdateUi();
}

void CheatState::Exit(AState*) {
    if (cheatCanvas) cheatCanvas->SetActive(false);
    TimeAttackCheat::OnChangingTimeAttackLevelCheatCode.RemoveOwner(this);
}

void CheatState::UpdateUi() {
    if (timeAttackLevelText && TimeAttackData::instance)
        timeAttackLevelText->text = timeAttackCaption + std::to_string(TimeAttackData::instance->GetCurrentLevel());
}

// Variant 3 gives 30, while 5 or -1 gives -1, which SetABTestInterstitial takes as leaving the
// timer alone.
float CheatState::InterstitialGapFor(int abtest) {
    constexpr float kGaps[] = {20, 20, 25, 30, 35};
    return abtest >= 0 && abtest < 5 ? kGaps[abtest] : -1.0f;
}

void CheatState::SetABTestInterstitial(int abtest) {
    if (AdsManager* ads = AdsManager::instance.get()) {
        ads->ABTestMidLevelInterstitials = abtest;
        if (const float gap = InterstitialGapFor(abtest); gap >= 0) ads->SetInterstitialTimer(gap);
    }
    OnButtonAbPressed.Raise();
}

void CheatState::SetABTestNumberOfPattern(int abtest) {
    if (AdsManager::instance) AdsManager::instance->ABTestNumPlatformsPerLevel = abtest;
    OnButtonAbPressed.Raise();
}

void CheatState::SetABTestBackground(int abtest) {
    if (AdsManager::instance) AdsManager::instance->ABTestChangeBackGroundAuto = abtest;
    OnButtonAbPressed.Raise();
}

void CheatState::DeleteAllSaved() {
    for (const std::string& name : AllSaves) {
        if (!IsPlainSaveName(name)) {
            Log::Warning("Developer menu: not a save file name, skipped: ", name);
            continue;
        }
        const SaveStore store(name);
        if (store.Exists()) store.Delete();
    }
}

// The order matters: the files go first because Load reads what is on disk, and the restart comes
// last so the scene begins with the reset values.
void CheatState::DeleteAllSavedInGame() {
    DeleteAllSaved();
    // Data loads under the file name already chosen when it woke; the choice between old and new
    // save is not made again here.
    Reload<Data>();
    Reload<ShadowsSkinRejectedData>();
    Reload<MapExtensionsData>();
    Reload<ZooCentralIslandData>();
    // Kept across scene loads and loaded only by their first copy: without this they would keep the
    // wiped values in memory and write them back.
    Reload<HabitatDecorationsData>();
    Reload<TimerData>();
    Reload<DiamondsData>();
    Reload<PuckData>();
    Reload<KeysData>();
    Reload<TimeAttackData>();
    if (GameManager::instance)
        GameManager::instance->RestartGame();
    else
        GameManager::ReloadScene();
}
