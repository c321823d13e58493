/*
 * Runs the missions screen over the missions held by the mission manager. Panels and missions are
 * paired by index, so panel 1 shows, claims and skips mission 1. Enter settles which way the
 * screen will close and fills the panels; a claim or a watched video then changes the mission,
 * saves it and redraws its panel. When no selected mission is left unclaimed the big prize button
 * appears, and its claim levels the missions up, pays the prize and stores a flag in the settings
 * that later visits read.
 */
#include "retention/DailyMissionsState.h"

#include "ads/RVManager.h"
#include "flow/DiamondsData.h"
#include "flow/GameManager.h"
#include "flow/GameStateController.h"
#include "flow/KeysData.h"
#include "flow/Money.h"
#include "flow/SoundManager.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/services/Services.h"
#include "platform/system/Settings.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "retention/BigPrizeRewardPanel.h"
#include "retention/DailyBigPrizesForDailyMissions.h"
#include "retention/Mission.h"
#include "retention/MissionManager.h"
#include "retention/MissionPanel.h"
#include "retention/MissionsData.h"
#include "screens/RewardFeedBackPanel.h"

namespace {

void Show(const Ref<SceneObject>& o, bool on) {
    if (o) o->SetActive(on);
}
// A setting that was never written falls back to 0, which means not taken.
bool BigPrizeTaken() {
    return Settings::GetInt(MissionManager::kBigPrizeAlreadyClaimed, 0) == 1;
}
void Save(const Mission& m) {
    if (MissionsData::instance) MissionsData::instance->SaveLevelMissionInData(m);
}
void GoNextLevel() {
    if (GameManager::instance) GameManager::instance->InterstitialAndGoNextLevel();
}

}  // namespace

void DailyMissionsState::OnEnable() {
    // Tied to the component being enabled rather than to Enter and Exit, so a video that ends
    // after the state was left can still complete its mission.
    RVManager::OnSkipMissionRvWatched.Add([this] { RewardPlayerAfterRVSkipMission(); }, this);
}

void DailyMissionsState::OnDisable() {
    RVManager::OnSkipMissionRvWatched.RemoveOwner(this);
}

// Gives nullptr for a missing manager, an index out of range or an empty entry, so callers have a
// single test to make. The index -1 used for "no video pending" also ends here.
Mission* DailyMissionsState::MissionAt(int32_t index) const {
    if (!missionManager || index < 0) return nullptr;
    const auto& selected = missionManager->missionsSelected;
    return static_cast<size_t>(index) < selected.size() ? selected[static_cast<size_t>(index)].get()
                                                        : nullptr;
}

MissionPanel* DailyMissionsState::PanelAt(int32_t index) const {
    if (index < 0 || static_cast<size_t>(index) >= dailyMissionsPanel.size()) return nullptr;
    return dailyMissionsPanel[static_cast<size_t>(index)].get();
}

void DailyMissionsState::Enter(AState* from) {
    // The scene gives both; a screen made without them finds them here.
    if (!missionManager) missionManager = FindObjectOfType<MissionManager>();
    if (!dailyBigPrizesForDailyMissions)
        dailyBigPrizesForDailyMissions = gameObject()->GetComponent<DailyBigPrizesForDailyMissions>();
    Log::Info("from.GetName() == ", from ? from->GetName() : std::string());
    // Anything but the home screen, no previous state included, is treated as coming from a level.
    if (from && from->GetName() == "Menu") {
        comesFromMenu = true;
        Show(tapToContinue, false);
        Show(backButton, true);  // the screen may have been left from its after-level look
    } else {
        comesFromMenu = false;
        Show(backButton, false);
        Show(tapToContinue, true);
        if (BigPrizeTaken()) {
            // Returns before the canvas is shown, so the player goes on without seeing this
            // screen.
            GoNextLevel();
            return;
        }
    }
    Show(dailyMissionCanvas, true);
    UpdateUI();
    HideBigPrizeButtonIfNeeded();
    UpdateMissionsProgression();
    // Must come before the tiles are filled, because they copy the amounts set here.
    // ClaimDailyBigPrize later pays from the same list, so the tiles and the payment agree.
    if (dailyBigPrizesForDailyMissions) dailyBigPrizesForDailyMissions->UpdateBigPrize();
    SetBigPrizeRewardsPanel();
}

void DailyMissionsState::Exit(AState*) {
    Show(dailyMissionCanvas, false);
}

void DailyMissionsState::ClosePopUp() {
    Log::Info("comesFromMenu ?????? == ", comesFromMenu ? "True" : "False");
    if (comesFromMenu) {
        if (manager) manager->SwitchState("Menu");
    } else {
        GoNextLevel();
    }
}

void DailyMissionsState::UpdateUI() {
    // A panel without a mission (fewer missions drawn than panels) is hidden rather than read.
    for (size_t i = 0; i < dailyMissionsPanel.size(); ++i) {
        MissionPanel* panel = dailyMissionsPanel[i].get();
        if (!panel) continue;
        Mission* m = MissionAt(static_cast<int32_t>(i));
        panel->gameObject()->SetActive(m != nullptr);
        if (m) panel->SetPanel(*m);
    }
    const bool taken = IsDailyBigPrizeAlreadyClaimed();
    Show(todaysMissionCompleted, taken);
    Show(bigPrizeRewardPanel, !taken);
    Show(bigPrizeTitle, !taken);
}

void DailyMissionsState::HideBigPrizeButtonIfNeeded() {
    // The first call follows the claims alone; the check below then overrides it. With all
    // missions claimed and the prize already taken, the button is switched on and straight off
    // again.
    Show(claimBigPrizeButton, BigPrizeEarned());
    if (BigPrizeTaken()) {
        Show(claimBigPrizeButton, false);
        Show(confettis, false);
    }
}

void DailyMissionsState::UpdateMissionsProgression() {
    Log::Info("()() UPDATE MISSION PROGRESSION IN PANEL");
    for (size_t i = 0; i < dailyMissionsPanel.size(); ++i) {
        Mission* m = MissionAt(static_cast<int32_t>(i));
        MissionPanel* panel = dailyMissionsPanel[i].get();
        if (!m || !panel) continue;
        Log::Info("()()IndexMission = ", i, " missionManager.missionsSelected[i].currentMissionVariable == ",
                  m->currentMissionVariable);
        // Only unfinished missions get a partial slider; completed or claimed ones keep the look
        // that SetPanel gave them in UpdateUI, which Enter runs first.
        if (!m->isCompleted && !m->alreadyClaimed)
            panel->SetSliderPanel(m->currentMissionVariable, m->numberOfItemsToCollect);
    }
}

void DailyMissionsState::SetBigPrizeRewardsPanel() {
    // Hiding every tile first clears those left from an earlier visit: with two prizes and three
    // tiles, the third stays hidden.
    for (const Ref<BigPrizeRewardPanel>& tile : bigPrizeRewardPanels)
        if (tile) tile->gameObject()->SetActive(false);
    if (!dailyBigPrizesForDailyMissions) return;
    const auto& prizes = dailyBigPrizesForDailyMissions->rewardContainerDatas;
    for (size_t i = 0; i < prizes.size(); ++i) {
        if (i >= bigPrizeRewardPanels.size()) {
            Log::Warning("Big prize: ", prizes.size() - i, " rewards have no tile to show them");
            // The prizes left out here are missing from the display only, as the claim goes
            // through the whole prize list.
            break;
        }
        BigPrizeRewardPanel* tile = bigPrizeRewardPanels[i].get();
        if (!tile) continue;
        tile->SetBigPrizeRewardPanel(prizes[i].rewardType, prizes[i].amount);
        tile->gameObject()->SetActive(true);
    }
}

void DailyMissionsState::SetMissionComplete(int32_t index) {
    Mission* m = MissionAt(index);
    if (MissionPanel* panel = PanelAt(index); panel && m) panel->SetSliderComplete(m->numberMax);
}

void DailyMissionsState::ClaimRewardAndCompleteMission(int32_t index) {
    Mission* m = MissionAt(index);
    // Only a completed mission pays, and only once.
    if (!m || !m->isCompleted || m->alreadyClaimed) return;
    // Set before the panel is redrawn and the mission saved, so both work from the claimed state,
    // and a second tap stops at the check above.
    m->alreadyClaimed = true;
    if (MissionPanel* panel = PanelAt(index)) panel->SetPanel(*m);
    Save(*m);
    // The single reward travels as a list of one, so its feedback uses the first image of the
    // reward panel.
    GiveReward({{m->rewardType, m->rewardAmount, {}}});
    // This claim may have been the last one open, in which case the big prize button appears now.
    HideBigPrizeButtonIfNeeded();
}

void DailyMissionsState::ShowSkipRVVideo(int32_t index) {
    // The event of a watched video carries no index, so the panel that asked for it is remembered
    // here.
    indexRVJustClicked = index;
    if (GameManager::instance) GameManager::instance->ShowRV("SkipMission");
}

void DailyMissionsState::RewardPlayerAfterRVSkipMission() {
    Mission* m = MissionAt(indexRVJustClicked);
    if (!m) {
        Log::Warning("SkipMission rewarded with no mission panel waiting for it");
        return;
    }
    // The video only completes the mission; its reward still has to be claimed through
    // ClaimRewardAndCompleteMission.
    m->isCompleted = true;
    Save(*m);
    if (MissionPanel* panel = PanelAt(indexRVJustClicked)) panel->SetPanel(*m);
    // Follows SetPanel so that the full slider is the last thing drawn on the panel.
    SetMissionComplete(indexRVJustClicked);
    // Uses up the remembered panel, so another reward event without a new request finds no mission
    // and only logs a warning.
    indexRVJustClicked = -1;
}

// Finished means claimed here, not merely completed. Without a manager or with an empty list the
// answer is true, which is why BigPrizeEarned rules out both cases first.
bool DailyMissionsState::TestAreAllDailyMissionFinished() const {
    if (!missionManager) return true;
    for (const Ref<Mission>& m : missionManager->missionsSelected)
        if (m && !m->alreadyClaimed) return false;
    return true;
}

bool DailyMissionsState::BigPrizeEarned() const {
    return missionManager && !missionManager->missionsSelected.empty() && TestAreAllDailyMissionFinished();
}

void DailyMissionsState::LevelUpAllDailyMission() {
    if (!missionManager) return;
    // Loops over a copy, so the iteration stays valid even if LevelUp changes the manager's list.
    const std::vector<Ref<Mission>> selected = missionManager->missionsSelected;
    for (const Ref<Mission>& m : selected)
        if (m && m->alreadyClaimed) m->LevelUp();  // LevelUp saves
}

void DailyMissionsState::ClaimDailyBigPrize() {
    // The prize is taken once a day, after all three missions were claimed.
    if (!BigPrizeEarned() || BigPrizeTaken()) return;
    Log::Info("ClaimDailyBigPrize");
    if (missionManager) missionManager->ResetAllVariables();
    LevelUpAllDailyMission();
    RewardThePlayerWithBigTreasure();
    Show(confettis, true);
    Show(claimBigPrizeButton, false);
    Show(bigPrizeRewardPanel, false);
    Show(bigPrizeTitle, false);
    if (dailyBigPrizesForDailyMissions) GiveReward(dailyBigPrizesForDailyMissions->rewardContainerDatas);
    Show(todaysMissionCompleted, true);
    // From here on the check at the top refuses another claim, HideBigPrizeButtonIfNeeded keeps
    // the button hidden, and Enter after a level skips the screen.
    Settings::SetInt(MissionManager::kBigPrizeAlreadyClaimed, 1);
}

// Pays each currency reward and then shows it in the image of the same index. A kind that is not
// paid still uses up its index, so with such a reward in first place the second one appears in the
// second image.
void DailyMissionsState::GiveReward(const std::vector<RewardContainerData>& rewards) {
    SoundManager* sound = SoundManager::instance.get();
    for (size_t i = 0; i < rewards.size(); ++i) {
        const RewardContainerData& r = rewards[i];
        switch (r.rewardType) {
            case RewardType::diamonds:
                if (DiamondsData::instance) DiamondsData::instance->AddDiamonds(r.amount);
                if (sound) sound->PlaySound_GetDiamond();
                break;
            case RewardType::coins:
                if (Money::instance) Money::instance->AddMoneyToGeneral(r.amount);
                if (sound) sound->OnGetCoin();
                break;
            case RewardType::keys:
                if (KeysData::instance) KeysData::instance->AddKeys(r.amount);
                if (sound) sound->PlaySound_GetKey();
                break;
            default:
                continue;  // neither paid nor shown
        }
        Show(rewardPanel, true);
        // Payment comes before this check, so a reward without an image is still received.
        if (!rewardFeedBackPanel || i >= rewardFeedBackPanel->allImagesOnPanel.size()) continue;
        Image* image = rewardFeedBackPanel->allImagesOnPanel[i].get();
        if (!image) continue;
        image->gameObject()->SetActive(true);
        if (rewardIconOf) image->sprite = rewardIconOf(r.rewardType);
        if (Text* t = image->gameObject()->GetComponentInChildren<Text>(true))
            t->text = "+" + std::to_string(r.amount);
    }
    // One pulse for the whole list, not one per reward. The big prize therefore gives a heavy
    // pulse from RewardThePlayerWithBigTreasure, then this medium one.
    Services::haptics().Pulse(HapticPulse::Medium);
}

bool DailyMissionsState::IsDailyBigPrizeAlreadyClaimed() {
    if (BigPrizeTaken()) return true;
    // Besides answering, the call writes: a value that is missing or other than 1 is stored as 0.
    Settings::SetInt(MissionManager::kBigPrizeAlreadyClaimed, 0);
    return false;
}

void DailyMissionsState::ResetDailyPrizeAlreadyClaimed() {
    Settings::SetInt(MissionManager::kBigPrizeAlreadyClaimed, 0);
}

void DailyMissionsState::RewardThePlayerWithBigTreasure() {
    Log::Info("Reward the player");
    Services::haptics().Pulse(HapticPulse::Heavy);
}
