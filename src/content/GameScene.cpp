#include "content/GameScene.h"

#include "content/BossContent.h"
#include "content/BurstContent.h"
#include "content/Content.h"
#include "content/DailyContent.h"
#include "content/DecorContent.h"
#include "content/DevMenuContent.h"

#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <tuple>
#include <utility>

#include "ads/AdsManager.h"
#include "ads/AdsQualityTest.h"
#include "ads/BannerManager.h"
#include "ads/CvInit.h"
#include "ads/CrossPromoDesactivator.h"
#include "ads/InterstitialManager.h"
#include "ads/NoAdsAvailablePopUp.h"
#include "ads/RVManager.h"
#include "ads/TimerInterstitial.h"
#include "ads/TimerLastTouch.h"
#include "content/FeedbackContent.h"
#include "content/FlowTuning.h"
#include "content/HomeLayout.h"
#include "content/HazardTemplates.h"
#include "content/LevelContent.h"
#include "content/LevelMapContent.h"
#include "content/MissionScreenContent.h"
#include "content/MissionTuning.h"
#include "content/PurchaseContent.h"
#include "content/RunnerTuning.h"
#include "content/OfferContent.h"
#include "content/ShopContent.h"
#include "content/ScreenLayouts.h"
#include "content/SwipeHint.h"
#include "content/UiBuild.h"
#include "content/UpgradeContent.h"
#include "content/WheelContent.h"
#include "content/ZooContent.h"
#include "content/ZooMapContent.h"
#include "flow/Data.h"
#include "flow/DefeatState.h"
#include "flow/DiamondText.h"
#include "flow/DiamondsData.h"
#include "flow/Debug_Keyboard_Input.h"
#include "flow/GameManager.h"
#include "flow/GameState.h"
#include "flow/GameStateController.h"
#include "flow/KeyTextUpdater.h"
#include "flow/KeysData.h"
#include "flow/KeysUiDuringGame.h"
#include "flow/LevelManager.h"
#include "flow/Money.h"
#include "flow/MoneyLevelText.h"
#include "flow/MoneyText.h"
#include "flow/AppSettings.h"
#include "flow/CanvasCoinAnimation.h"
#include "flow/PrivacyComplianceButton.h"
#include "flow/PrivacyPolicy.h"
#include "flow/SettingsInitializer.h"
#include "flow/SettingsState.h"
#include "flow/SoundManager.h"
#include "flow/VersionConstants.h"
#include "platform/anim/Animation.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/input/SwipeDetector.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/resources/Resources.h"
#include "platform/services/Services.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "runner/EndOfRun.h"
#include "runner/FollowObjSmooth_Trail.h"
#include "runner/HoppingMover.h"
#include "runner/LastPositionRecorder.h"
#include "runner/LevelBuilder.h"
#include "runner/LevelLinks.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TrailRenderer.h"
#include "runner/CamLocalZMover.h"
#include "runner/CamMover.h"
#include "runner/TriggerCamRotate.h"
#include "runner/CharacterParent_FollowStack.h"
#include "runner/FollowStackMiddle.h"
#include "retention/Mission.h"
#include "retention/MissionManager.h"
#include "retention/MissionsData.h"
#include "runner/PlaySoundSwipe.h"
#include "runner/Player.h"
#include "runner/StackMotion.h"
#include "runner/SwipeRecorder.h"
#include "runner/TimeAttackData.h"
#include "runner/ThemeManager.h"
#include "runner/TimeAttackManager.h"
#include "runner/TimeAttackPopUpState.h"
#include "runner/TweakLightSettings.h"
#include "screens/GameCanvas.h"
#include "screens/FindEnableSource.h"
#include "screens/GameIcons.h"
#include "screens/IconNames.h"
#include "screens/HighScoreText.h"
#include "screens/LevelCompletedText.h"
#include "screens/LevelText.h"
#include "screens/MenuCanvas.h"
#include "screens/MenuState.h"
#include "screens/CanvasProtectionFirstTime.h"
#include "screens/HideOnPlayStart.h"
#include "screens/PanelProtectionLag.h"
#include "screens/ReplayButton.h"
#include "screens/ScoreLevelText.h"
#include "screens/SkipLevelButton.h"
#include "screens/TapToContinueDesactivator.h"
#include "screens/ScoreVictoryPanel.h"
#include "screens/Timer_UI.h"
#include "screens/ToggleTextContent_CN_WW.h"
#include "screens/ToggleTextGO_CN_WW.h"
#include "screens/VictoryState.h"
#include "zoo/ButtonUnlockAnimal.h"
#include "zoo/TimerData.h"

namespace content {
namespace {

World& W() {
    return World::Get();
}

constexpr const char* kMoreGamesUrl = "https://example.com/more-games";

// ---- the ad pacing, for the screens' call sites ----------------------------------------------

TimerLastTouch* IdleTimer() {
    return TimerLastTouch::instance.get();
}
TimerInterstitial* Cooldown() {
    return FindObjectOfType<TimerInterstitial>();
}

// A video for a few more pucks on the stack; the home screen's and the run's buttons both go once
// the pucks are given.
void BindExtraPucksAtStart(Button* b) {
    b->onClick.AddListener([] {
        if (GameManager::instance) GameManager::instance->ShowRV("AddPucksAtStart");
    });
    GuardRewardedButton(b);
}

// ---- the scene ------------------------------------------------------------------------------

void BuildSavesAndData() {
    W().CreateObject("VersionConstants")->AddComponent<VersionConstants>()->chineseVersion = chineseEdition();
    SceneObject* data = W().CreateObject("Data");
    data->AddComponent<Data>()->startAdsQuality = [] { AdsQualityTest::instance().StartAdsQuality(); };
    // Kept with Data across scene loads: a new animal freed in a level is still known on the zoo map.
    AddZooSaves(data);
    AddDecorSave(data);
    W().CreateObject("TimeAttackData")->AddComponent<TimeAttackData>();
    W().CreateObject("MissionsData")->AddComponent<MissionsData>();
}

// The interstitial cooldown, the idle timer and the two ad managers, bound to the call sites of the
// ads bootstrap and the level road.
void BuildAdPacing(AdsManager* ads, GameManager* gm) {
    auto* cooldown = W().CreateObject("TimerInterstitial")->AddComponent<TimerInterstitial>();
    auto* idle = W().CreateObject("TimerLastTouch")->AddComponent<TimerLastTouch>();
    auto* interstitials = W().CreateObject("InterstitialManager")->AddComponent<InterstitialManager>();
    interstitials->timer = cooldown;
    interstitials->timerLastTouch = idle;
    auto* rv = W().CreateObject("RVManager")->AddComponent<RVManager>();
    rv->timerInterstitial = cooldown;
    ads->timerInterstitial = cooldown;

    const Ref<InterstitialManager> im(interstitials);
    const Ref<TimerInterstitial> timer(cooldown);
    const Ref<RVManager> rvRef(rv);
    gm->showInterstitialIfReady = [im](const std::string& label) {
        if (im) {
            im->ShowInterstitialIfReady(label);
        } else {
            GameManager::ReloadScene();
        }
    };
    gm->showInterstitialDuringGame = [im](const std::string& label) {
        if (im) im->ShowInterstitialDuringGameIfTimerSwipeReady(label);
    };
    gm->resetMidLevelInterstitials = [im] {
        if (im) im->numberOfMidLevelInterstitialShown = 0;
    };
    gm->startInterstitialTimer = [timer] {
        if (timer) timer->StartTimer();
    };
    gm->showRV = [rvRef](const std::string& placement) {
        if (rvRef) rvRef->ShowRV(placement);
    };
}

// The toast shown when a rewarded video is asked for and none is available.
void BuildNoVideoToast() {
    SceneObject* canvas = CanvasRoot("CanvasNoVideo", 90);
    auto* toast = Ui("NoAdsAvailablePopUp", canvas, {540, 1300}, {0, 0})->AddComponent<NoAdsAvailablePopUp>();
    // The edition's words are chosen while the scene is built: each toast is a new copy.
    const std::string words = chineseEdition() ? "暂无可用视频" : "NO VIDEO AVAILABLE";
    toast->noAdsAvailablePopUp = [words](Transform* parent) {
        SceneObject* o = Ui("NoVideoToast", parent->gameObject(), {0, 0}, {800, 160});
        o->AddComponent<Image>()->color = Color(0, 0, 0, 0.8f);
        Label("Text", o, words, nullptr, {400, 80}, 54, {800, 160});
        return o;
    };
}

void BuildManagers() {
    auto* ads = W().CreateObject("AdsManager")->AddComponent<AdsManager>();
    // The scene's values are the ones the SDK's ready call sets: from the second scene on, the
    // home screen lays itself out (and builds its map) before that call, and a flag still off
    // would take the wheel and the pucks' video away for the whole scene.
    ads->rewardedRoulette = true;
    ads->rewardedExtraPuckStart = true;
    ads->ABTestDailyMissions = 1;
    ads->zooAccessibleFromLevel = 4;
    ads->showAnimalsFromLevel = 4;
    // The banner the ads bootstrap loads is shown once it arrives; the SDK is started a second
    // time, without parameters, as the publisher asks.
    W().CreateObject("BannerManager")->AddComponent<BannerManager>();
    W().CreateObject("CvInit")->AddComponent<CvInit>();
    auto* gm = W().CreateObject("GameManager")->AddComponent<GameManager>();
    gm->saveTimeAttackData = [] {
        if (TimeAttackData::instance) TimeAttackData::instance->SaveData();
    };
    gm->resetZooTime = [] {
        if (TimerData::instance) TimerData::instance->ResetTime();
    };
    BuildAdPacing(ads, gm);
    gm->gameObject()->AddComponent<Debug_Keyboard_Input>();  // R replays the level
    auto* money = W().CreateObject("Money")->AddComponent<Money>();
    money->priceLevelRange.clear();
    for (const auto& r : flow::kPriceLevelRange) money->priceLevelRange.push_back({r.from, r.to, r.price});
    W().CreateObject("DiamondsData")->AddComponent<DiamondsData>();
    W().CreateObject("KeysData")->AddComponent<KeysData>();

    SceneObject* s = W().CreateObject("SoundManager");
    auto* sound = s->AddComponent<SoundManager>();
    sound->audioSourceDefault = s->AddComponent<AudioSource>();
    sound->audioSourceBumps = W().CreateObject("SoundBumps", &s->transform)->AddComponent<AudioSource>();
    // Every clip of the sound manager, with its length in seconds (each is synthesized by its name).
    for (auto [field, name, seconds] : std::initializer_list<std::tuple<AudioClip* SoundManager::*, const char*, float>>{
             {&SoundManager::sound_GetPuck, "GetPuck", 0.15f}, {&SoundManager::sound_SingleCoin, "SingleCoin", 0.3f},
             {&SoundManager::sound_RemovePuck, "RemovePuck", 0.15f}, {&SoundManager::sound_ConfettiBurst, "ConfettiBurst", 0.6f},
             {&SoundManager::sound_Bump, "Bump", 0.1f}, {&SoundManager::sound_Fall, "Fall", 0.55f},
             {&SoundManager::sound_Clear, "Clear", 0.4f}, {&SoundManager::sound_Bumper, "Bumper", 0.2f},
             {&SoundManager::sound_Teleport, "Teleport", 0.35f}, {&SoundManager::sound_Stop, "Stop", 0.07f},
             {&SoundManager::sound_Unlock, "Unlock", 0.5f}, {&SoundManager::sound_OpenChest, "OpenChest", 0.72f},
             {&SoundManager::sound_GetCoinsUI, "GetCoinsUI", 0.2f}, {&SoundManager::sound_GetKey, "GetKey", 0.33f},
             {&SoundManager::sound_OpenCage, "OpenCage", 0.3f}, {&SoundManager::sound_OpenLock, "OpenLock", 0.29f},
             {&SoundManager::sound_UpgradeZoo, "UpgradeZoo", 0.75f}, {&SoundManager::sound_SpawnDiamond, "SpawnDiamond", 0.3f},
             {&SoundManager::sound_UiClick, "UiClick", 0.1f}, {&SoundManager::sound_GetDiamond, "GetDiamond", 0.32f},
             {&SoundManager::sound_HitBomb, "HitBomb", 0.5f}, {&SoundManager::sound_TileEaten, "TileEaten", 0.12f},
             {&SoundManager::sound_BreakBox, "BreakBox", 0.25f}, {&SoundManager::sound_CannonShoot, "CannonShoot", 0.3f},
             {&SoundManager::sound_PlayButton, "PlayButton", 0.26f}, {&SoundManager::sound_Victory, "Victory", 1.05f},
             {&SoundManager::sound_Defeat, "Defeat", 1.0f}})
        sound->*field = AudioClip::Get(name, seconds);

    W().CreateObject("LevelManager")->AddComponent<LevelManager>();
}

// The daily missions: one component per kind under the manager, and the nine counters.
void BuildMissions() {
    SceneObject* root = W().CreateObject("MissionManager");
    auto* manager = root->AddComponent<MissionManager>();
    for (const auto& t : missions::kMissions) {
        auto* m = W().CreateObject(MissionTypeName(t.type), &root->transform)->AddComponent<Mission>();
        m->missionType = t.type;
        m->rewardType = t.reward;
        m->numberToIncrementEveryLevel = t.increment;
        m->numberMax = t.max;
        m->startShowingFromLevel = t.fromLevel;
        m->UpdateMission();
        manager->missions.emplace_back(m);
        Ref<Mission>* counter = nullptr;
        switch (t.type) {
            case MissionType::CollectPucks: counter = &manager->getTiles; break;
            case MissionType::CompleteLevels: counter = &manager->completeLevel; break;
            case MissionType::WatchVideos: counter = &manager->watchVideos; break;
            case MissionType::AnimalToUnlock: counter = &manager->getAnimals; break;
            case MissionType::CollectDiamonds: counter = &manager->getDiamonds; break;
            case MissionType::LevelsTimeAttackToComplete: counter = &manager->completeTimeAttack; break;
            case MissionType::LevelsBonusToComplete: counter = &manager->completeBonusStage; break;
            case MissionType::CollectKeys: counter = &manager->getKeys; break;
            case MissionType::TreasureChest: counter = &manager->getTreasures; break;
            default: break;
        }
        if (counter) *counter = m;
    }
}

// The swipe input area: the first swipe starts the run, each swipe moves the character.
SceneObject* BuildSwipeInput() {
    SceneObject* o = W().CreateObject("DirectionSwipe");
    auto* swipe = o->AddComponent<SwipeDetector>();
    auto* sound = o->AddComponent<PlaySoundSwipe>();
    sound->audioSourceDefault = o->AddComponent<AudioSource>();
    sound->soundSwipe = AudioClip::Get("Swipe", 0.1f);
    const auto go = [sound = Ref<PlaySoundSwipe>(sound)](void (Player::*move)()) {
        return [move, sound, player = Ref<Player>()]() mutable {
            if (sound) sound->PlaySoundOnDefaultAudioSource();
            if (GameManager::instance) GameManager::instance->StartGameWithSwipe();
            if (!player) player = FindObjectOfType<Player>();  // made after the swipe area
            if (player) (player.get()->*move)();
            Player::OnSwipe.Raise();  // a finger's swipe: the puck groups count it down
        };
    };
    swipe->onSwipeUp.AddListener(go(&Player::GoNorth));
    swipe->onSwipeDown.AddListener(go(&Player::GoSouth));
    swipe->onSwipeLeft.AddListener(go(&Player::GoWest));
    swipe->onSwipeRight.AddListener(go(&Player::GoEast));
    return o;
}

void ChooseMode() {
    if (GameManager::instance) GameManager::instance->TimeAttackOrNormalMode();
}

// The publisher's cross-promotion card: shown when the cover lifts and on the home screen, hidden
// by its own switch once ads were removed or on the zoo map; a tap opens the publisher's page.
SceneObject* BuildCrossPromo(SceneObject* canvas) {
    Button* card = HomeButton("CrossPromo", canvas, Color(0.95f, 0.8f, 0.3f));
    card->onClick.AddListener([] { Services::sdk().OpenUrl(kMoreGamesUrl); });
    auto* off = card->gameObject()->AddComponent<CrossPromoDesactivator>();
    off->isZooMap = [] { return Data::instance && Data::instance->isZooMap; };
    card->gameObject()->SetActive(false);
    return card->gameObject();
}

MenuState* BuildMenu(SceneObject* stateObj, SceneObject* directionSwipe, const Ref<TimeAttackManager>& ta) {
    auto* menu = stateObj->AddComponent<MenuState>();
    SceneObject* canvas = CanvasRoot("CanvasMenu", 10);
    menu->gameCanvas = canvas;
    menu->directionSwipe = directionSwipe;
    const HomeSpot& walletSpot = Home("ResourceWallet");
    SceneObject* wallet = Ui(walletSpot.name, canvas, walletSpot.pos, walletSpot.size);
    menu->resourceWallet = wallet;
    // Each counter: a dark pill holding its currency's icon, then the count.
    const auto counter = [wallet](const char* name, float x, const char* sprite) {
        auto* pill = Ui(std::string(name) + "Pill", wallet, {x - 10, 55}, {310, 92})->AddComponent<Image>();
        pill->sprite = shape::panel;
        pill->color = Color(0.05f, 0.07f, 0.15f, 0.55f);
        pill->raycastTarget = false;
        auto* image = Ui(std::string(name) + "Icon", wallet, {x - 120, 55}, {80, 80})->AddComponent<Image>();
        image->sprite = sprite;
        image->raycastTarget = false;
        auto* t = Ui(name, wallet, {x + 40, 55}, {240, 100})->AddComponent<Text>();
        t->text = "0";
        t->fontSize = 54;
        t->alignment = Text::Alignment::MiddleLeft;
        return t;
    };
    auto* coins = counter("Coins", 190, icon::coin);
    coins->gameObject()->AddComponent<MoneyText>();
    menu->moneyGeneralText = coins;
    auto* diamonds = counter("Diamonds", 540, icon::diamond);
    diamonds->gameObject()->AddComponent<DiamondText>();
    menu->diamondsText = diamonds;
    auto* keys = counter("Keys", 890, icon::key);
    keys->gameObject()->AddComponent<KeyTextUpdater>();
    menu->keyText = keys;

    const HomeSpot& mapSpot = Home("SagaMap");
    SceneObject* map = Ui(mapSpot.name, canvas, mapSpot.pos, mapSpot.size);
    map->AddComponent<Image>()->color = Color(0.95f, 0.9f, 0.7f);
    menu->sagaMap = map;
    menu->levelText = HomeText("LevelText", canvas)->gameObject();
    menu->levelText->AddComponent<LevelText>();
    // The mode texts wait hidden: the layout of the level's mode shows its own.
    menu->bonusLevelText = HomeText("BonusLevelText", canvas)->gameObject();
    // Two screen rules show and hide the badge (the home layout and the menu canvas): its showing
    // is logged for whoever traces which one did.
    menu->bonusLevelText->AddComponent<FindEnableSource>();
    const HomeSpot& bestSpot = Home("HighScoreText");
    SceneObject* best = Ui(bestSpot.name, canvas, bestSpot.pos, bestSpot.size);
    Label("Title", best, bestSpot.words, bestSpot.chinese, {170, 35}, bestSpot.fontSize, {280, 70});
    Label("Value", best, "0", nullptr, {420, 35}, bestSpot.fontSize, {240, 70})
        ->gameObject()
        ->AddComponent<HighScoreText>();
    menu->highScoreText = best;
    menu->timeAttackText = HomeText("TimeAttackText", canvas)->gameObject();
    menu->timerTimeAttackText = HomeText("TimerTimeAttackText", canvas)->gameObject();
    menu->timerTimeAttackNumbers = HomeText("TimerTimeAttackNumbers", canvas);
    for (SceneObject* waiting : {menu->bonusLevelText.get(), menu->timeAttackText.get(),
                                 menu->timerTimeAttackText.get(), menu->timerTimeAttackNumbers->gameObject()})
        waiting->SetActive(false);
    menu->tutorialSwipe = HomeText("TutorialSwipe", canvas)->gameObject();
    const HomeSpot& handSpot = Home("TutorialSwipeHand");
    menu->tutotialSwipeHand = Ui(handSpot.name, canvas, handSpot.pos, handSpot.size);
    menu->playButton = HomeButton("PlayButton", canvas, Color(0.2f, 0.6f, 1.0f));
    // Once tapped, the swipe tutorial takes over: the play button has done its work.
    menu->playButton->onClick.AddListener([b = Ref<SceneObject>(menu->playButton->gameObject())] {
        if (b) b->SetActive(false);
    });
    BuildSwipeHand(menu->tutotialSwipeHand.get(), menu->playButton.get());
    BuildCoinUpgrades(canvas);
    const Color blue(0.2f, 0.6f, 1.0f);
    const auto button = [&](const char* name) { return HomeButton(name, canvas, blue)->gameObject(); };
    menu->settingsButton = button("SettingsButton");
    menu->noAdsBundleButton = button("NoAdsButton");
    // The home screen puts the no-ads button's normal face back each time it shows.
    menu->img_buttonNoAdsImage = menu->noAdsBundleButton->GetComponent<Image>();
    menu->sprite_noAdsNormal = shape::noAdsButton;
    menu->img_buttonNoAdsImage->sprite = shape::noAdsButton;
    menu->img_buttonNoAdsImage->color = Color::white();
    menu->crossPromo = BuildCrossPromo(canvas);
    menu->zooMapButton = button("ZooMapButton");
    // The level rule (from level 10) shows the slot, the mode rule the button in it: the two rules
    // run in either order, and a time-attack level never shows the way into time attack.
    const HomeSpot& taSpot = Home("TimeAttackButton");
    menu->timeAttackLevelButton = Ui("TimeAttackLevelButton", canvas, taSpot.pos, taSpot.size);
    menu->timeAttackButton =
        HomeButton(taSpot.name, menu->timeAttackLevelButton.get(), blue, taSpot.name)->gameObject();
    menu->returnButtonNormalMode = button("ReturnNormalMode");
    menu->returnButtonNormalMode->SetActive(false);
    menu->puckShopButton = button("PuckShopButton");
    menu->buttonDailyMission = button("DailyMissionButton");
    menu->buttonDailyReward = button("DailyRewardButton");
    menu->buttonAddExtraPuck = button("AddExtraPuckButton");
    BindExtraPucksAtStart(menu->buttonAddExtraPuck->GetComponent<Button>());
    menu->buttonWheel = button("WheelButton");
    // Hidden until their screens' builders bind them.
    for (const auto* hidden :
         {&menu->puckShopButton, &menu->buttonDailyMission, &menu->buttonDailyReward, &menu->buttonWheel,
          &menu->zooMapButton, &menu->timeAttackLevelButton})
        (*hidden)->SetActive(false);
    menu->enableLastTouchTimer = [] {
        if (TimerLastTouch* t = IdleTimer()) t->EnableLastTouchTimer();
    };
    menu->resetAndRestartLastTouchTimer = [] {
        if (TimerLastTouch* t = IdleTimer()) t->ResetAndRestartLastTouchTimer();
    };
    menu->resetCountdownWhenRestartGame = [] {
        if (TimerInterstitial* t = Cooldown()) t->ResetCountdownWhenRestartGame();
    };
    menu->refreshMissionBadge = [] {
        if (MissionManager* m = FindObjectOfType<MissionManager>())
            m->ActivatePastilleMissionIfAnyMissionNotClaimed();
    };
    menu->settingsButton->GetComponent<Button>()->onClick.AddListener([] { SwitchTo("Settings"); });
    // From level 10 the home screen shows the time-attack button; both mode buttons choose the mode.
    menu->timeAttackButton->GetComponent<Button>()->onClick.AddListener(ChooseMode);
    menu->returnButtonNormalMode->GetComponent<Button>()->onClick.AddListener(ChooseMode);
    menu->timeAttackLevel = [] {
        return TimeAttackData::instance ? TimeAttackData::instance->GetCurrentLevel() : 1;
    };
    menu->numberOfTimeAttackLevel = [ta] {
        return ta ? ta->numberOfTimeAttackLevel : runner::kNumberOfTimeAttackLevel;
    };
    // The prizes of the home screen (the wheel's, a gift's) fly into the wallet's counters, over
    // every popup of the home screen.
    SceneObject* burstCanvas = CanvasRoot("CanvasHomeBurst", 45, false);
    auto* burst = BuildRewardBurst(burstCanvas, {coins->gameObject(), diamonds->gameObject(), keys->gameObject()},
                                   {540, 1040});
    menu->spawnSomeRewardsUI = [b = Ref<CanvasCoinAnimation>(burst)](RewardType type, int amount, float delay) {
        if (b) b->SpawnSomeRewardsUI(static_cast<int>(type), amount, delay);
    };
    auto* layout = canvas->AddComponent<MenuCanvas>();
    layout->bonusLevelText = menu->bonusLevelText;
    layout->levelText = menu->levelText;
    return menu;
}

// A level that drags on offers its skip: the button grows into view after 15 s of the run and
// shakes, and goes for good once the character reaches the final zone. Skipping plays the next
// level as a win would (after an interstitial), the next time-attack level in time attack, and
// leaves a bonus level for the level it interrupted.
void SkipLevel() {
    GameManager* gm = GameManager::instance.get();
    if (!gm) return;
    if (Data::instance && Data::instance->isTimeAttackMode) {
        gm->InterstitialAndGoNextTimeAttackLevel();
    } else if (Data::instance && Data::instance->isBonusLevel) {
        Data::instance->isBonusLevel = false;
        gm->RestartGameWithoutShowingInterstitial();
    } else {
        gm->InterstitialAndGoNextLevel();
    }
}

void BuildRunButtons(SceneObject* hud) {
    const ScreenLayout& layout = HudLayout();
    Button* skip = SpotButton(layout, "SkipLevelButton", hud, Color(0.95f, 0.55f, 0.2f));
    auto* anim = skip->gameObject()->AddComponent<Animation>();
    anim->playAutomatically = false;
    anim->clip = "SkipLevelAppear";
    // Grows from nothing with a small overshoot, then wobbles to draw the eye.
    anim->AddClip({"SkipLevelAppear", 1.2f, false, [](Transform& t, float u) {
                       const float grow = u < 0.3f ? u / 0.3f * 1.15f : u < 0.4f ? 1.15f - (u - 0.3f) * 1.5f : 1.0f;
                       t.SetLocalScale(glm::vec3(grow));
                       const float wobble = u < 0.4f ? 0.0f : 12.0f * std::sin((u - 0.4f) * 31.4f) * (1 - u);
                       t.SetLocalEulerAngles({0, 0, wobble});
                   }});
    skip->gameObject()->AddComponent<SkipLevelButton>();
    skip->onClick.AddListener(SkipLevel);
    // Plays the level again at once, with no ad.
    Button* replay = SpotButton(layout, "ReplayButton", hud, Color(0.45f, 0.45f, 0.55f));
    auto* again = replay->gameObject()->AddComponent<ReplayButton>();
    replay->onClick.AddListener([r = Ref<ReplayButton>(again)] {
        if (r) r->Replay();
    });
}

// A run counter as the home counters are: a dark pill under the count, the icon of its kind at
// the pill's left (the icon is a child, so it shows and hides with the count).
void Pill(SceneObject* o) {
    auto* pill = o->AddComponent<Image>();
    pill->sprite = shape::panel;
    pill->color = Color(0.05f, 0.07f, 0.15f, 0.55f);
    pill->raycastTarget = false;
}
void PillIcon(SceneObject* o, const char* sprite, float height) {
    auto* image = Ui("Icon", o, {height * 0.55f, height * 0.5f}, glm::vec2(height * 0.76f))->AddComponent<Image>();
    image->sprite = sprite;
    image->raycastTarget = false;
}
Text* HudCounter(const char* name, SceneObject* canvas, const char* sprite) {
    const HomeSpot& spot = Spot(HudLayout(), name);
    SceneObject* o = Ui(name, canvas, spot.pos, spot.size);
    Pill(o);  // before the text, so the count lies over it
    auto* t = o->AddComponent<Text>();
    t->text = spot.words;
    t->fontSize = spot.fontSize;
    PillIcon(o, sprite, spot.size.y);
    return t;
}

GameState* BuildHud(SceneObject* stateObj, SceneObject* directionSwipe) {
    auto* game = stateObj->AddComponent<GameState>();
    SceneObject* canvas = CanvasRoot("CanvasGame", 10);
    game->gameCanvas = canvas;
    game->directionSwipe = directionSwipe;
    const ScreenLayout& hud = HudLayout();
    game->levelText = SpotLabel(hud, "LevelText", canvas)->gameObject();
    game->levelText->AddComponent<LevelText>();
    game->scoreText = HudCounter("ScoreText", canvas, icon::puck)->gameObject();
    game->scoreText->AddComponent<ScoreLevelText>()->scoreText = game->scoreText->GetComponent<Text>();
    game->bonusLevelText = SpotLabel(hud, "BonusLevelText", canvas)->gameObject();
    game->moneyLevel = HudCounter("MoneyLevel", canvas, icon::coin)->gameObject();
    game->moneyLevel->AddComponent<MoneyLevelText>();
    Text* timer = SpotLabel(hud, "TimerTimeAttack", canvas);
    timer->gameObject()->AddComponent<Timer_UI>()->timerText = timer;
    game->timerTimeAttackText = timer->gameObject();
    game->progressionprogressionPanel = SpotObject(hud, "ProgressionPanel", canvas);
    const HomeSpot& keySpot = Spot(hud, "KeyUI");
    SceneObject* keyUI = SpotObject(hud, "KeyUI", canvas);
    Pill(keyUI);
    auto* keyText =
        Label("KeyCount", keyUI, keySpot.words, nullptr, {keySpot.size.x * 0.6f, keySpot.size.y * 0.5f},
              keySpot.fontSize, {keySpot.size.x * 0.6f, keySpot.size.y});
    PillIcon(keyUI, icon::key, keySpot.size.y);
    auto* keysUi = keyUI->AddComponent<KeysUiDuringGame>();
    keysUi->textKeyUiDuringGame = keyText;
    keyUI->SetActive(false);
    game->keyUI = keyUI;
    // Built before the run's popups, which dim them (and take their taps) while they show.
    BuildRunButtons(canvas);
    SceneObject* offline = Cover("PopUpInternet", canvas, Color(0, 0, 0, 0.8f));
    Label("Text", offline, "NO INTERNET CONNECTION", "无网络连接", {540, 960}, 60, {900, 120});
    offline->SetActive(false);
    game->popUpInternet = offline;
    // Offered from the home screen into the run, until the final zone or the pucks are given.
    Button* addPucks = SpotButton(hud, "AddExtraPuckButton", canvas, Color(0.2f, 0.6f, 1.0f));
    BindExtraPucksAtStart(addPucks);
    game->buttonAddExtraPuck = addPucks->gameObject();
    SceneObject* offer = Cover("AddExtraPuckEndOffer", canvas, Color(0, 0, 0, 0.6f));
    const ScreenLayout& offerLayout = RunEndOfferLayout();
    SpotLabel(offerLayout, "Text", offer);
    Button* moreByVideo = SpotButton(offerLayout, "WatchVideo", offer, Color(0.2f, 0.6f, 1.0f));
    moreByVideo->onClick.AddListener([] {
        if (GameManager::instance) GameManager::instance->ShowRV("AddPucksAtEnd");
    });
    GuardRewardedButton(moreByVideo);
    Button* noThanks = SpotButton(offerLayout, "NoThanks", offer, Color(0.2f, 0.6f, 1.0f));
    noThanks->onClick.AddListener([] {
        if (EndOfRun* e = FindObjectOfType<EndOfRun>()) e->RefuseExtraPuckEnd();
    });
    // The offer opens as the run ends, while the player may still be swiping: a tap meant for the
    // run must not decline it the moment it shows. (The video button has its own guard: it waits
    // for a video.)
    auto* declineGuard = noThanks->gameObject()->AddComponent<TapToContinueDesactivator>();
    declineGuard->button = noThanks;
    declineGuard->seconds = 0.6f;
    declineGuard->whenShown = true;
    offer->SetActive(false);
    game->addExtraPuckEndPanelOffer = offer;
    // Laid out at the scene's first frame, then hidden until the first swipe shows it.
    auto* layout = canvas->AddComponent<GameCanvas>();
    layout->progressionprogressionPanel = game->progressionprogressionPanel;
    layout->bonusLevelText = game->bonusLevelText;
    layout->scoreText = game->scoreText;
    layout->moneyLevel = game->moneyLevel;
    layout->levelText = game->levelText;
    layout->desactivateUI = true;
    return game;
}

// The cage panel of a perfect animal level: the animal's name and rarity, the locks left, and the
// three ways on (keys, a rewarded video, leaving the animal).
void BuildAnimalRescue(VictoryState* v, SceneObject* bg) {
    v->colorPanelGeneralAnimal = Color(0.1f, 0.25f, 0.15f, 0.85f);
    const ScreenLayout& layout = VictoryLayout();
    SceneObject* ui = SpotObject(layout, "AnimalUI", bg);
    v->animalUI = ui;
    v->animalNameText = Label("AnimalName", ui, "", nullptr, {450, 200}, 80, {900, 120});
    const char* rarities[][2] = {{"COMMON", "普通"}, {"RARE", "稀有"}, {"EPIC", "史诗"}};
    for (const auto& r : rarities) {
        SceneObject* label = Label(r[0], ui, r[0], r[1], {450, 80}, 56, {900, 120})->gameObject();
        label->SetActive(false);
        v->raritytextPanels.emplace_back(label);
    }
    SceneObject* panel = SpotObject(layout, "UnlockAnimalPanel", bg);
    v->unlockAnimalPanel = panel;
    Label("LocksTitle", panel, "LOCKS", "锁", {500, 640}, 48, {900, 120});
    v->animalNumberOfLock = Label("LockCount", panel, "0", nullptr, {500, 560}, 72, {900, 120});
    Button* open = MakeButton("OpenLocks", panel, "OPEN WITH KEYS", "用钥匙打开", {500, 400}, {700, 150});
    auto* unlock = open->gameObject()->AddComponent<ButtonUnlockAnimal>();
    open->onClick.AddListener([b = Ref<ButtonUnlockAnimal>(unlock)] {
        if (b) b->UnlockOneLock();
    });
    v->buttonOpenLock = open->gameObject();
    // A video that cannot be shown must not hold the player at the cage (the first animal level
    // offers no leaving otherwise): leaving is offered 1.5 s later, as when the keys run out.
    Button* video = MakeButton("OpenCageVideo", panel, "FREE IT WITH A VIDEO", "看视频解救", {500, 230},
                               {700, 150}, {.color = Color(0.95f, 0.6f, 0.1f)});
    video->onClick.AddListener([v = Ref<VictoryState>(v)] {
        if (GameManager::instance) GameManager::instance->ShowRV("OpenCage");
        if (v) v->UpdateKeyNumbers();
    });
    v->buttonAdsOpenCage = video->gameObject();
    Button* leave = MakeButton("LeaveItHere", panel, "LEAVE IT HERE", "留在这里", {500, 70}, {500, 110},
                               {.color = Color(0.5f, 0.5f, 0.55f)});
    leave->onClick.AddListener([v = Ref<VictoryState>(v)] {
        if (v) v->GoToVictoryMoneyPanel();
    });
    v->button_LeaveItHere = leave->gameObject();
    SceneObject* earn = SpotLabel(layout, "YouEarn", bg)->gameObject();
    earn->AddComponent<MoneyLevelText>();
    v->youEarnPanel = earn;
    v->animalRescueSequence = [v = Ref<VictoryState>(v)] {
        if (v) v->GoToVictoryAnimal();
    };
    for (auto* hidden : {&v->animalUI, &v->unlockAnimalPanel, &v->button_LeaveItHere, &v->youEarnPanel})
        (*hidden)->SetActive(false);
}

VictoryState* BuildVictory(SceneObject* stateObj, const Ref<TimeAttackManager>& ta) {
    auto* v = stateObj->AddComponent<VictoryState>();
    v->stopTimeAttackTimer = [ta] {
        if (ta) ta->StopTimer();
    };
    v->timeAttackTimeLeft = [ta] { return ta ? ta->GetTimer() : 0.0f; };
    SceneObject* canvas = CanvasRoot("CanvasVictory", 20);
    v->victoryCanvas = canvas;
    SceneObject* bg = Cover("PanelGeneral", canvas, Color(0.1f, 0.1f, 0.2f, 0.85f));
    v->panelGeneral = bg->GetComponent<Image>();
    v->colorPanelGeneralNormal = Color(0.1f, 0.1f, 0.2f, 0.85f);
    const ScreenLayout& layout = VictoryLayout();
    // Its own component writes the title in the edition's words.
    v->levelCompletedText = SpotLabel(layout, "LevelCompleted", bg)->gameObject();
    v->levelCompletedText->AddComponent<LevelCompletedText>();
    // The two editions' score lines, one shown by the edition switch.
    const HomeSpot& scoreSpot = Spot(layout, "Score");
    SceneObject* score = SpotObject(layout, "Score", bg);
    auto* scoreLine = score->AddComponent<ScoreVictoryPanel>();
    scoreLine->scoreTextWW = Label("ValueWW", score, scoreSpot.words, nullptr, scoreSpot.size * 0.5f,
                                   scoreSpot.fontSize, scoreSpot.size);
    scoreLine->scoreText = Label("ValueCN", score, scoreSpot.chinese, nullptr, scoreSpot.size * 0.5f,
                                 scoreSpot.fontSize, scoreSpot.size);
    scoreLine->scoreText->gameObject()->SetActive(false);
    auto* scoreEdition = EditionSwitches()->AddComponent<ToggleTextGO_CN_WW>();
    scoreEdition->TextGO_WW = scoreLine->scoreTextWW->gameObject();
    scoreEdition->TextGO_CN = scoreLine->scoreText->gameObject();
    v->score = score;
    v->multiplicatorText = SpotLabel(layout, "Multiplicator", bg);
    v->moneyLevelText = SpotLabel(layout, "MoneyLevel", bg)->gameObject();
    v->moneyLevelText->AddComponent<MoneyLevelText>();
    v->moneyForBossLevel = SpotLabel(layout, "MoneyForBossLevel", bg)->gameObject();
    SceneObject* mini = SpotObject(layout, "PanelMiniGame", bg);
    v->doubleButton = Label("DoubleButton", mini, "X2", nullptr, {450, 150}, 64, {900, 120});
    v->panelMiniGame = mini;
    v->buttonChest = SpotButton(layout, "ButtonChest", bg, Color(0.2f, 0.6f, 1.0f))->gameObject();
    // The keys won so far, in a pill with the key's icon as on the home screen; the burst's keys
    // fly into it.
    const HomeSpot& keySpot = Spot(layout, "PanelKeys");
    v->panelKeysUI = SpotObject(layout, "PanelKeys", bg);
    Pill(v->panelKeysUI.get());
    PillIcon(v->panelKeysUI.get(), icon::key, keySpot.size.y);
    Label("Keys", v->panelKeysUI.get(), keySpot.words, nullptr,
          {keySpot.size.x * 0.6f, keySpot.size.y * 0.5f}, keySpot.fontSize,
          {keySpot.size.x * 0.6f, keySpot.size.y})
        ->gameObject()
        ->AddComponent<KeyTextUpdater>();
    Button* tap = SpotButton(layout, "TapToContinue", bg, Color(0.2f, 0.6f, 1.0f));
    tap->onClick.AddListener([v = Ref<VictoryState>(v)] {
        if (v) v->AddMoneyAndGoToPopUpPage();
    });
    v->tapToContinue_Default = tap->gameObject();
    // A tap meant for the gauge or the count-up must not land on the continue the moment it shows.
    auto* guard = tap->gameObject()->AddComponent<TapToContinueDesactivator>();
    guard->button = tap;
    guard->seconds = 0.6f;
    v->tapToContinueShown = [g = Ref<TapToContinueDesactivator>(guard)] {
        if (g) g->DesactivateForXSecond();
    };
    v->disableLastTouchTimer = [] {
        if (TimerLastTouch* t = IdleTimer()) t->DisableLastTouchTimer();
    };
    BuildAnimalRescue(v, bg);
    for (auto* hidden : {&v->levelCompletedText, &v->score, &v->moneyLevelText, &v->moneyForBossLevel,
                         &v->panelMiniGame, &v->tapToContinue_Default})
        (*hidden)->SetActive(false);
    v->multiplicatorText->gameObject()->SetActive(false);
    canvas->SetActive(false);
    return v;
}

DefeatState* BuildDefeat(SceneObject* stateObj, SceneObject* directionSwipe,
                         const Ref<TimeAttackManager>& ta) {
    auto* d = stateObj->AddComponent<DefeatState>();
    const auto call = [ta](void (TimeAttackManager::*f)()) {
        return [ta, f] {
            if (ta) (ta.get()->*f)();
        };
    };
    d->timeAttack.stopTimer = call(&TimeAttackManager::StopTimer);
    d->timeAttack.startTimer = call(&TimeAttackManager::StartTimer);
    d->timeAttack.addSecondsWhenFall = call(&TimeAttackManager::AddSecondToTimerWhenFall);
    d->timeAttack.addSecondsWhenTimeUp = call(&TimeAttackManager::AddSecondToTimerWhenLoseBecauseOfTime);
    d->timeAttack.timeIsUp = [ta] { return ta && ta->timerIsOver; };
    d->timeAttack.timeLeft = [ta] { return ta ? ta->GetTimer() : 0.0f; };
    SceneObject* canvas = CanvasRoot("CanvasDefeat", 20);
    d->defeatCanvas = canvas;
    d->directionSwipe = directionSwipe;
    SceneObject* bg = Cover("Panel", canvas, Color(0.25f, 0.05f, 0.05f, 0.85f));
    d->levelText = Label("LevelText", bg, "LEVEL", nullptr, {540, 1700}, 60, {900, 120})->gameObject();
    d->levelText->AddComponent<LevelText>();
    d->scoreText = Label("ScoreText", bg, "0", nullptr, {540, 1600}, 60, {900, 120})->gameObject();
    d->scoreText->AddComponent<ScoreLevelText>()->scoreText = d->scoreText->GetComponent<Text>();
    d->timerText = Label("TimerText", bg, "", nullptr, {540, 1500}, 72, {900, 120})->gameObject();
    d->rewardGO = Ui("Reward", bg, {540, 1200}, {900, 300});
    // Two or three lines: the title and the offer, which wraps.
    d->rewardTextWW = Label("RewardTextWW", d->rewardGO.get(), "", nullptr, {450, 150}, 56, {900, 300});
    d->rewardTextCN = Label("RewardTextCN", d->rewardGO.get(), "", nullptr, {450, 150}, 56, {900, 300});
    d->rewardTextCN->gameObject()->SetActive(false);
    auto* rewardEdition = EditionSwitches()->AddComponent<ToggleTextGO_CN_WW>();
    rewardEdition->TextGO_WW = d->rewardTextWW->gameObject();
    rewardEdition->TextGO_CN = d->rewardTextCN->gameObject();
    d->saveMeButton = MakeButton("SaveMeButton", bg, "REVIVE", "复活", {540, 900}, {420, 150})->gameObject();
    d->saveMeButton->GetComponent<Button>()->onClick.AddListener([d = Ref<DefeatState>(d)] {
        if (d) d->PlayAdsReviveDependingOfMode();
    });
    GuardRewardedButton(d->saveMeButton->GetComponent<Button>());
    // Rewarded videos go through the game manager's entry point; the grant calls the revive back.
    d->showRV = [](const std::string& placement) {
        if (GameManager::instance) GameManager::instance->ShowRV(placement);
    };
    d->disableLastTouchTimer = [] {
        if (TimerLastTouch* t = IdleTimer()) t->DisableLastTouchTimer();
    };
    d->resetInterstitialCountdown = [] {
        if (TimerInterstitial* t = Cooldown()) t->ResetInterstitialCountdown();
    };
    d->raiseMeUp = [] {
        if (EndOfRun* e = FindObjectOfType<EndOfRun>()) e->RaiseMeUp();
    };
    d->tryAgainTextWW = Label("TryAgainTextWW", bg, "", nullptr, {540, 700}, 60, {900, 120})->gameObject();
    d->tryAgainTextCN = Label("TryAgainTextCN", bg, "", nullptr, {540, 700}, 60, {900, 120})->gameObject();
    d->tryAgainTextCN->SetActive(false);
    auto* tryAgainEdition = EditionSwitches()->AddComponent<ToggleTextGO_CN_WW>();
    tryAgainEdition->TextGO_WW = d->tryAgainTextWW;
    tryAgainEdition->TextGO_CN = d->tryAgainTextCN;
    Button* replay = MakeButton("ReplayButton", bg, "TRY AGAIN", "再试一次", {540, 450}, {420, 150});
    replay->onClick.AddListener([] {
        if (GameManager::instance) GameManager::instance->InterstitialAndReplay();
    });
    d->reward_fall_English = "<b>Oops, you fell!</b>\nWatch a video to go on from where you were";
    d->reward_fall_Chinese = "哎呀，你掉下去了！\n观看视频从原处继续";
    d->tryAgain_English = "Try again";
    d->tryAgain_Chinese = "再试一次";
    d->reward_fall_TA_English = "<b>Oops, you fell!</b>\nWatch a video to go on with extra seconds";
    d->reward_fall_TA_Chinese = "哎呀，你掉下去了！\n观看视频获得额外时间";
    d->tryAgain_Fall_TA_English = "Try again";
    d->tryAgain_Fall_TA_Chinese = "再试一次";
    d->reward_time_TA_English = "<b>Time is up!</b>\nWatch a video for more time";
    d->reward_time_TA_Chinese = "时间到了！\n观看视频获得更多时间";
    d->tryAgain_Time_TA_English = "Out of time";
    d->tryAgain_Time_TA_Chinese = "时间用完了";
    canvas->SetActive(false);
    return d;
}

// The settings screen: the sound and vibration toggles, each with its title, the privacy buttons
// and the data-settings button the publisher asks for. The toggles' component sits on the state's
// object, active from the start, so the stored settings are applied at every scene load.
SettingsState* BuildSettings(SceneObject* stateObj, SceneObject* directionSwipe) {
    auto* s = stateObj->AddComponent<SettingsState>();
    SceneObject* canvas = CanvasRoot("CanvasSettings", 30);
    Cover("Panel", canvas, Color(0, 0, 0, 0.8f));
    const ScreenLayout& layout = SettingsLayout();
    const auto text = [&](const char* name) { return SpotLabel(layout, name, canvas); };
    const auto button = [&](const char* name, Color c) { return SpotButton(layout, name, canvas, c); };
    text("Title");
    auto* toggles = stateObj->AddComponent<SettingsInitializer>();
    const Color blue(0.2f, 0.6f, 1.0f), grey(0.45f, 0.45f, 0.55f);
    text("SoundTitle");
    Button* sound = button("SoundButton", blue);
    toggles->soundOnOffText = Caption(sound);
    sound->onClick.AddListener([t = Ref<SettingsInitializer>(toggles)] {
        if (t) t->TurnSound();
    });
    text("VibrationTitle");
    Button* vibration = button("VibrationButton", blue);
    toggles->vibrationOnOffText = Caption(vibration);
    vibration->onClick.AddListener([t = Ref<SettingsInitializer>(toggles)] {
        if (t) t->TurnVibration();
    });

    Button* privacy = button("PrivacyButton", grey);
    auto* privacyScreen = privacy->gameObject()->AddComponent<PrivacyPolicy>();
    privacy->onClick.AddListener([p = Ref<PrivacyPolicy>(privacyScreen)] {
        if (p) p->ClickPrivacy();
    });
    Button* policy = button("PrivacyPolicyButton", grey);
    auto* link = policy->gameObject()->AddComponent<PrivacyComplianceButton>();
    policy->onClick.AddListener([l = Ref<PrivacyComplianceButton>(link)] {
        if (l) l->OpenPrivacyPolicyLink();
    });
    Button* data = button("DataSettingsButton", grey);
    auto* app = canvas->AddComponent<AppSettings>();
    app->dataSettingsButton = data->gameObject();
    data->onClick.AddListener([a = Ref<AppSettings>(app)] {
        if (a) a->DateSettingsClickHandler();
    });
    data->gameObject()->SetActive(false);

    Button* close = button("CloseButton", blue);
    close->onClick.AddListener([] { SwitchTo("Menu"); });
    canvas->SetActive(false);
    s->settingsCanvas = canvas;
    s->directionsSwipe = directionSwipe;
    return s;
}

TimeAttackPopUpState* BuildTimeAttackPopUp(SceneObject* stateObj, const Ref<TimeAttackManager>& ta) {
    auto* p = stateObj->AddComponent<TimeAttackPopUpState>();
    p->attackManager = ta;
    SceneObject* canvas = CanvasRoot("CanvasTimeAttackPopUp", 30);
    Cover("Panel", canvas, Color(0, 0, 0, 0.8f));
    Label("Title", canvas, "TIME ATTACK", "限时挑战", {540, 1500}, 80, {900, 120});
    p->progressionTALevel = Label("ProgressionTALevel", canvas, "1/1", nullptr, {540, 1300}, 72, {900, 120});
    Button* go = MakeButton("GoButton", canvas, "GO!", "出发！", {540, 800}, {420, 150});
    go->onClick.AddListener([p = Ref<TimeAttackPopUpState>(p)] {
        if (p) p->GoToTimeAttackChallenge();
    });
    Button* close = MakeButton("CloseButton", canvas, "CLOSE", "关闭", {540, 500}, {420, 150});
    close->onClick.AddListener([] { SwitchTo("Menu"); });
    canvas->SetActive(false);
    p->popUpCanvas = canvas;
    return p;
}

void BuildStates(const Ref<TimeAttackManager>& ta) {
    SceneObject* directionSwipe = BuildSwipeInput();
    SceneObject* root = W().CreateObject("GameStateController");
    auto* controller = root->AddComponent<GameStateController>();
    const auto state = [root](const char* name) { return W().CreateObject(name, &root->transform); };
    controller->states = {Ref<AState>(BuildMenu(state("MenuState"), directionSwipe, ta)),
                          Ref<AState>(BuildHud(state("GameState"), directionSwipe)),
                          Ref<AState>(BuildVictory(state("VictoryState"), ta)),
                          Ref<AState>(BuildDefeat(state("DefeatState"), directionSwipe, ta)),
                          Ref<AState>(BuildSettings(state("SettingsState"), directionSwipe)),
                          Ref<AState>(BuildTimeAttackPopUp(state("TimeAttackPopUpState"), ta))};
}

// The first-launch cover, over the loading cover at the app run's first scene: the region's logo
// fills while the game gets ready, and goes when the loading cover lifts.
void BuildFirstLaunchCover() {
    // The kept player data of an earlier scene tells; at the run's first scene there is none yet.
    if (Data::instance && !Data::instance->isFirstplayOfSession) return;
    SceneObject* canvas = CanvasRoot("CanvasProtectionFirstTime", 101);
    canvas->AddComponent<HideOnPlayStart>();
    SceneObject* o = Cover("Panel", canvas, Color(0.98f, 0.96f, 0.9f));
    auto* cover = o->AddComponent<CanvasProtectionFirstTime>();
    // It gates nothing: touches go on to what lies below (the loading cover takes them there).
    o->GetComponent<Image>()->raycastTarget = false;
    const auto logo = [o](const char* name, glm::vec2 size, bool filled) {
        auto* image = Ui(name, o, {540, 1060}, size)->AddComponent<Image>();
        image->raycastTarget = false;
        if (filled) {
            image->type = Image::Type::Filled;
            image->fillMethod = Image::FillMethod::Vertical;
            image->SetFillAmount(0);
        }
        return image;
    };
    cover->imageProgression1 = logo("LogoOutline", {520, 520}, false);
    cover->imageProgression1->color = Color(1, 1, 1, 0.35f);
    cover->imageProgression = logo("LogoOuter", {520, 520}, true);
    cover->imageProgression2 = logo("LogoInner", {360, 360}, true);
    Text* name = Label("Name", o, "SLIDESTACK", nullptr, {540, 660}, 96, {900, 120});
    name->color = Color(0.3f, 0.25f, 0.4f);
    name->raycastTarget = false;
    cover->WW_Logo_Out = "logo_ww_round_out";
    cover->WW_Logo_In = "logo_ww_round_in";
    cover->CN_Logo_Out = "logo_cn_round_out";
    cover->CN_Logo_In = "logo_cn_round_in";
    cover->chineseVersion = [] { return VersionConstants::instance && VersionConstants::instance->chineseVersion; };
    auto stream = std::make_shared<std::minstd_rand>(std::random_device{}());
    cover->tintRange = [stream](float lo, float hi) {
        return std::uniform_real_distribution<float>(lo, hi)(*stream);
    };
}

void BuildCover() {
    SceneObject* canvas = CanvasRoot("CanvasCover", 100);
    SceneObject* o = Cover("PanelProtectionLag", canvas);
    auto* cover = o->AddComponent<PanelProtectionLag>();
    cover->BG = o->AddComponent<Image>();
    cover->colorsBG = {Color(0.36f, 0.75f, 0.95f), Color(0.98f, 0.62f, 0.36f), Color(0.55f, 0.85f, 0.45f)};
    cover->colorsLogo = {Color(1, 1, 1)};
    cover->logo_WW_In = Label("LogoWW", o, "SLIDESTACK", nullptr, {540, 1100}, 110, {900, 120})->gameObject();
    cover->logo_WW_Out = cover->logo_WW_In;
    cover->logo_CN_In = Label("LogoCN", o, "SLIDESTACK", nullptr, {540, 1100}, 110, {900, 120})->gameObject();
    cover->logo_CN_Out = cover->logo_CN_In;
    // The bar: a dim track, and the fill that grows over it as the level gets ready.
    SceneObject* bar = Ui("ProgressBar", o, {540, 400}, {800, 40});
    bar->AddComponent<Image>()->color = Color(1, 1, 1, 0.25f);
    auto* fill = Ui("Fill", bar, {400, 20}, {800, 40})->AddComponent<Image>();
    fill->color = Color(1, 1, 1, 0.95f);
    fill->type = Image::Type::Filled;
    fill->fillMethod = Image::FillMethod::Horizontal;
    fill->SetFillAmount(0);
    cover->BG_Images = {Ref<SceneObject>(bar)};
    cover->BG_ImgFill = {Ref<Image>(fill)};
    if (MenuState* menu = FindObjectOfType<MenuState>(true)) cover->crossPromo = menu->crossPromo;
    cover->currentLevel = [] { return Data::instance ? Data::instance->GetCurrentLevel() : 1; };
    cover->chineseVersion = [] {
        return VersionConstants::instance && VersionConstants::instance->chineseVersion;
    };
}

// The icon of each reward and mission kind, for the screens that list them.
void BuildIcons() {
    auto* icons = W().CreateObject("GameIcons")->AddComponent<GameIcons>();
    icons->diamond_Icon = icon::diamond;
    icons->coin_Icon = icon::coin;
    icons->key_Icon = icon::key;
    icons->puck_icon = icon::puck;
    icons->ads_icon = icon::video;
    icons->animal_icon = icon::animal;
    icons->level_icon = icon::level;
    icons->skin_icon = icon::skin;
    icons->chest_icon = icon::chest;
    icons->noAds_icon = icon::noAds;
}

SceneObject* MakePlayerPuck(Transform* parent) {
    if (Template t = Resources::Load("Puck")) return t(parent);
    return W().CreateObject("Puck", parent);
}

}  // namespace

void BuildPlayer() {
    SceneObject* po = W().CreateObject("Player");
    po->tag = "Player";
    po->layer = HoppingMover::kPlayerLayer;  // hazards' rays look through him
    // Out of the grid's way while the pucks are placed: the builder moves it to the start after.
    po->transform.SetPosition({0, -50, 0});
    auto* rb = po->AddComponent<Rigidbody>();
    rb->isKinematic = true;
    rb->useGravity = false;
    po->AddComponent<BoxCollider>()->SetSize(glm::vec3(runner::kCharacterSize));
    po->AddComponent<SwipeRecorder>()->maxTimeRecordSwipe = runner::kMaxTimeRecordSwipe;
    auto* positions = po->AddComponent<LastPositionRecorder>();
    // The holder is the stack's last element, laid on top of the pucks; the character's model rides
    // on it through the carrier, which follows it after every frame's moves.
    SceneObject* stackParent = W().CreateObject("PuckStackParent", &po->transform);
    // Under the stack's parent, the holder moves with the character between stack changes.
    SceneObject* holder = W().CreateObject("CharParent", &stackParent->transform);
    auto* stackAnimator = stackParent->AddComponent<Animator>();
    stackAnimator->defaultState = "Idle";
    stackAnimator->SetStateLength("StopAnims", 0.6f);  // 0.4 s at the stop's speed
    auto* carrier = W().CreateObject("CharacterParent")->AddComponent<CharacterParent_FollowStack>();
    carrier->objectToFollow = holder;
    SceneObject* model = W().CreateObject("Model", &carrier->transform());
    carrier->charRotationOffset = model;
    // The character's body: the magenta bean of the Character model, its feet at the pivot.
    SceneObject* body = W().CreateObject("Body", &model->transform);
    body->transform.SetLocalPosition({0, 0.5f, 0});
    body->transform.SetLocalScale({0.7f, 0.5f, 0.7f});
    auto* bodyRenderer = body->AddComponent<MeshRenderer>();
    bodyRenderer->UseModel("Character");
    bodyRenderer->SetSharedMaterial(Material::Create("Character", Color(0.85f, 0.2f, 0.6f)));
    carrier->character = body;
    auto* player = po->AddComponent<Player>();
    player->charParent = holder;
    player->puckStackParent = stackParent;
    player->objectToRotateModel = model;
    player->modelPlayerForConfettis = model;
    player->lastPositionRecorder = positions;
    player->puckHeight = runner::kPuckHeight;
    player->numberOfPucksToAddAtStartRV = runner::kPucksToAddAtStartRV;
    player->dieOnSpline = runner::kDieOnSpline;
    player->puck = MakePlayerPuck;
    player->animatorStack = stackAnimator;
    // The stop's sway and press, drawn on the pucks' meshes and the model riding on them.
    auto* stackMotion = stackParent->AddComponent<StackMotion>();
    stackMotion->animator = stackAnimator;
    stackMotion->player = player;
    stackMotion->rider = model;
    player->levelBuilder = FindObjectOfType<LevelBuilder>();  // the selected builder, the one awake
    const Ref<Player> self(player);
    // A puck laid in a hole is the selected skin's, out of the reach of rays.
    player->puckBridge = [self](Transform* parent) -> SceneObject* {
        SceneObject* o = self && self->puck ? self->puck(parent) : nullptr;
        if (!o) return o;
        o->tag = "Untagged";
        if (auto* c = o->GetComponent<Collider>()) c->SetEnabled(false);
        return o;
    };
    player->puckStopDoor = Resources::Load("PuckStopDoor");
    player->goldEnd = Resources::Load("GoldEnd");
    player->confettis = Resources::Load("Confettis");
    player->fireworks = Resources::Load("Fireworks");
    player->particle_TileEaten = Resources::Load("TileEaten");
    player->particle_PuckTaken = Resources::Load("PuckTaken");
    player->puckDiamond = Resources::Load("DiamondPuck");
    player->wallToLevelDown = Resources::Load("WallToLevelDown");
    po->AddComponent<EndOfRun>();

    LevelLinks& links = LevelLinks::Get();
    // The builder asks these once per puck: they hold the character rather than search for it.
    const Ref<Player> ref(player);
    links.puckHeight = [ref] { return ref ? ref->puckHeight : runner::kPuckHeight; };
    links.movePlayerToStart = [ref](glm::vec3 pos) {
        if (ref) ref->MovePlayerToStartPosition(pos);
    };
    links.addDiamonds = [](int n) {
        if (DiamondsData::instance) DiamondsData::instance->AddDiamonds(n);
    };
}

namespace {

// The camera rig over the run: rig (follows the stack middle) -> turn pivot -> tilt pivot -> main
// camera on its dolly, and the sun. The tilt and distance frame a pattern of 7 to 9 cells across a
// portrait screen with the character in the lower third.
void BuildCamera() {
    SceneObject* po = W().Find("Player");
    SceneObject* middle = W().CreateObject("StackMiddle");
    auto* follow = middle->AddComponent<FollowStackMiddle>();
    follow->playerBase = po;
    follow->heightValue = 0.5f;
    if (po) {
        if (Player* p = po->GetComponent<Player>()) p->followStackMiddle_Script = follow;
    }

    SceneObject* rig = W().CreateObject("CamRig");
    SceneObject* yAxis = W().CreateObject("YAxis", &rig->transform);
    SceneObject* xAxis = W().CreateObject("XAxis", &yAxis->transform);
    xAxis->transform.SetLocalEulerAngles({runner::kCamPitch, 0, 0});
    // The tilt pivot's two poses: the run's, taken when the publisher SDK is ready, and the final
    // line's, which the horizon turn blends to.
    SceneObject* runPose = W().CreateObject("Cam_RefRot", &yAxis->transform);
    runPose->transform.SetLocalEulerAngles({runner::kCamPitch, 0, 0});
    SceneObject* endPose = W().CreateObject("EndSeq_RefRot", &yAxis->transform);
    endPose->transform.SetLocalEulerAngles({runner::kCamPitchFinalLine, 0, 0});
    SceneObject* camObj = W().CreateObject("Main Camera", &xAxis->transform);
    camObj->tag = "MainCamera";
    camObj->transform.SetLocalPosition({0, 0, -14});
    auto* cam = camObj->AddComponent<Camera>();
    cam->fieldOfView = 60;
    auto* dolly = camObj->AddComponent<CamLocalZMover>();
    dolly->offsetPerPuck = runner::kCamOffsetPerPuck;
    if (Player* p = po ? po->GetComponent<Player>() : nullptr) p->camLocalZMover = dolly;
    if (auto* victory = FindObjectOfType<VictoryState>(true)) victory->camLocalZMover = dolly;
    auto* mover = rig->AddComponent<CamMover>();
    mover->stackMiddleToFollow = middle;
    mover->xAxisObject = xAxis;
    mover->yAxisObject = yAxis;
    mover->xMargin = 0.5f;
    mover->zMargin = 0.5f;
    mover->following = true;
    mover->cam_RefRot = runPose;
    mover->EndSeq_RefRot = endPose;
    if (Player* p = po ? po->GetComponent<Player>() : nullptr) p->camMover = mover;
    // A trigger riding with the rig, high above the level where nothing meets it: it only reports
    // whether the camera it would turn is there.
    SceneObject* rotateTrigger = W().CreateObject("TriggerCamRotate", &rig->transform);
    rotateTrigger->transform.SetLocalPosition({0, 30, 0});
    rotateTrigger->layer = Physics::IgnoreRaycastLayer;
    auto* rotateBox = rotateTrigger->AddComponent<BoxCollider>();
    rotateBox->isTrigger = true;
    rotateBox->SetSize({1, 1, 1});
    rotateTrigger->AddComponent<TriggerCamRotate>();

    SceneObject* sun = W().CreateObject("Directional Light");
    sun->transform.SetEulerAngles({48, -65, 0});  // from behind the right shoulder: shadows fall left, in view
    sun->AddComponent<Light>();
    sun->AddComponent<TweakLightSettings>()->shadowStrength = 0.55f;  // soft shadows on the pale tiles
}

// The countdown wakes once the level builder it reads exists; the screens hold it from the start.
TimeAttackManager* MakeTimeAttackManager() {
    SceneObject* o = W().CreateObject("TimeAttackManager");
    o->SetActive(false);
    auto* ta = o->AddComponent<TimeAttackManager>();
    ta->numberOfTimeAttackLevel = runner::kNumberOfTimeAttackLevel;
    ta->secondToAdd_Time = runner::kSecondToAdd_Time;
    ta->secondToAdd_Fall = runner::kSecondToAdd_Fall;
    return ta;
}

// The countdown reads the level's builder and tells the character, and the trail follows the
// character in time-attack levels.
void BindTimeAttack(TimeAttackManager* ta) {
    ta->levelBuilder = FindObjectOfType<LevelBuilder>();
    SceneObject* po = W().Find("Player");
    Player* player = po ? po->GetComponent<Player>() : nullptr;
    if (player) player->attackManager = ta;
    ta->gameObject()->SetActive(true);

    // A ribbon narrowing and fading behind the character, in the walls' colour of the theme.
    SceneObject* trail = W().CreateObject("TrailTimeAttack");
    auto* ribbon = trail->AddComponent<TrailRenderer>();
    ribbon->time = 0.5f;
    ribbon->startWidth = 0.45f;
    ribbon->endWidth = 0.05f;
    if (ThemeManager* themes = FindObjectOfType<ThemeManager>()) themes->characterTrail = ribbon;
    trail->AddComponent<FollowObjSmooth_Trail>()->objectToFollow = po;
    if (DefeatState* defeat = FindObjectOfType<DefeatState>()) {
        defeat->trail = trail;
        defeat->player = po;
    }
}

}  // namespace

void BuildGameScene() {
    BuildSavesAndData();
    BuildManagers();
    TimeAttackManager* ta = MakeTimeAttackManager();
    BuildMissions();
    BuildStates(ta);
    BuildPurchases();
    BuildMissionScreens();
    BuildDailyContent();
    BuildWheelAndPopups();
    BuildCover();
    BuildFirstLaunchCover();
    BuildNoVideoToast();
    BuildIcons();
    BuildFeedback();
    BuildLevelObjects();
    BuildPlayer();
    BuildLevelMap();
    BuildCamera();
    BuildBossAndChallenges();  // after the camera: the character's health bar faces it
    BindTimeAttack(ta);
    BuildShops();
    BuildOffers();
    BuildZooMapStates();
    BuildDecorContent();
    BuildDevMenu();
}

}  // namespace content
