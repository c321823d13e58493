/*
 * Runs the popups of the zoo map and the purchases behind them. Player events store an id, a piece
 * and a kind in the current... fields; a refresh method turns these into texts, a price and button
 * states; the button handlers then charge the price that the last refresh stored. An id of -1
 * makes refreshes and purchases return early. Buying or upgrading a habitat also starts, one
 * second later, a transfer pass that moves waiting animals from the central island's data into the
 * habitat records. isBuyingSomething bars a purchase while another is in progress, and
 * transferRunning_ keeps transfer passes from overlapping.
 */
#include "zoo/ZooMapManager.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <limits>
#include <vector>

#include "ads/RVManager.h"
#include "flow/Data.h"
#include "flow/DiamondsData.h"
#include "flow/GameManager.h"
#include "flow/SoundManager.h"
#include "flow/VersionConstants.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "runner/Player.h"
#include "zoo/DiamondPlacer.h"
#include "zoo/HabitatDecorationsData.h"
#include "zoo/MapExtensions.h"
#include "zoo/AnimalNames.h"
#include "zoo/MapExtensionsData.h"
#include "zoo/ZooCentralIsland.h"
#include "zoo/ZooCentralIslandData.h"
#include "zoo/ZooHabitat.h"
#include "zoo/ZooMap.h"

namespace {

// Show, SetText and SetInteractable skip an unset reference, so a popup with a part not linked
// still updates its other parts.
void Show(const Ref<SceneObject>& o, bool on) {
    if (o) o->SetActive(on);
}

void SetText(const Ref<Text>& t, const std::string& s) {
    if (t) t->text = s;
}

void SetInteractable(const Ref<Button>& b, bool on) {
    if (b) b->interactable = on;
}

// Float to int without leaving the int range: a steep multiplier must not wrap a price negative.
int FloorToInt(float v) {
    if (!(v > 0)) return 0;  // also NaN
    // Casting a float beyond the int range is undefined behaviour, so anything from 2^31 up
    // becomes the largest int before the cast below is reached.
    if (v >= static_cast<float>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    return static_cast<int>(std::floor(v));
}

// Multiplies step by step: base 10, multiplier 1.5 and 2 times give 22.5. With times at 0 or below
// the loop does not run and base comes back unchanged.
float Power(float base, float multiplier, int times) {
    float p = base;
    for (int i = 0; i < times; ++i) p *= multiplier;
    return p;
}

std::string Capitals(std::string s) {
    // toupper is undefined for negative values, hence the cast to unsigned char first. It works on
    // one byte at a time, so it suits the plain enum names passed here and not multi-byte text.
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// Without a VersionConstants instance the answer is false, and the worldwide texts are used.
bool Chinese() {
    return VersionConstants::instance && VersionConstants::instance->chineseVersion;
}

// The species as a sentence names it, in the edition's words.
std::string SpeciesName(AnimalType t) {
    return animal_names::Species(t, Chinese());
}

// The level a locked piece waits for, in the edition's words.
std::string LevelWords(const char* worldwide, int level) {
    // For level 5 and the prefix "LEVEL " this gives "LEVEL 5", or "第5关" in the Chinese edition,
    // where the prefix is ignored.
    return Chinese() ? "第" + std::to_string(level) + "关" : worldwide + std::to_string(level);
}

// The worldwide title is the enum's own name in capitals, so renaming a kind in ToString changes
// what the player reads. In Chinese, any kind other than Bridge and Habitat gets the video title.
std::string PieceTitle(MapExtensionType k) {
    if (!Chinese()) return Capitals(ToString(k));
    switch (k) {
        case MapExtensionType::Bridge: return "桥";
        case MapExtensionType::Habitat: return "栖息地";
        default: return "视频解锁";
    }
}

std::string OneDecimal(float v) {
    char buf[32];
    // Rounds to one decimal: 2.46 becomes "2.5". snprintf cuts a longer number at 31 characters
    // and still terminates it, so the buffer cannot overflow.
    std::snprintf(buf, sizeof buf, "%.1f", static_cast<double>(v));
    return buf;
}

// Level 0 stands in while there is no Data instance, so a piece with a minimum level of 1 or more
// then counts as locked.
int PlayerLevel() {
    return Data::instance ? Data::instance->GetCurrentLevel() : 0;
}

// False as well when DiamondsData does not exist, which also disables the button of a free piece.
bool CanAfford(int price) {
    return DiamondsData::instance && DiamondsData::instance->CanIBuyThis(price);
}

// Checks the balance again before taking diamonds, and returns false with nothing spent if it is
// too low. The callers here ignore the result because they test CanAfford themselves first.
bool Spend(int price) {
    if (!CanAfford(price)) return false;
    DiamondsData::instance->BuySomethingWithDiamond(price);
    return true;
}

}  // namespace

// The first three prices are fixed at 0, 2 and 15; from three bridges on, the price is base times
// the multiplier to the power bridges - 1. With base 10 and multiplier 2, three bridges give 10 *
// 2 * 2 = 40.
int ZooMapManager::BridgePrice(int bridges, int base, float multiplier) {
    if (bridges <= 0) return 0;
    if (bridges == 1) return 2;
    if (bridges == 2) return 15;
    return FloorToInt(Power(static_cast<float>(base), multiplier, bridges - 1));
}

// Takes a starting price from the number of habitats, then raises it again in the loop below.
// FloorToInt is applied at every step, so fractions are dropped along the way and not just at the
// end.
int ZooMapManager::HabitatPrice(int habitats, int base, float multiplier) {
    int price = habitats <= 0   ? 0
                : habitats == 1 ? 3
                : habitats == 2 ? 12
                                : FloorToInt(Power(static_cast<float>(base), multiplier, habitats - 1));
    // Runs habitats - 1 times on top of the starting price. With multiplier 1.5, two habitats give
    // 12, then 18. With base 10 and three habitats the start is 22.5, floored to 22, then 33, then
    // 49.5 floored to 49.
    if (habitats >= 2)
        for (int i = 0; i < habitats - 1; ++i) price = FloorToInt(multiplier * static_cast<float>(price));
    return price;
}

// Each level already bought adds 60, and a discount that starts at 40 shrinks by 5 per level until
// it is gone at 8. So 0 levels cost 60 - 40 = 20, 1 level 120 - 35 = 85, and 8 levels the full
// 540. A negative count is treated as 0.
int ZooMapManager::UpgradePrice(int levelsInAll) {
    const long long d = std::max(0, levelsInAll);
    const long long price = 60 * (d + 1) - std::max(0LL, 40 - 5 * d);
    // The sum is done in long long, because 60 * (d + 1) can pass the int range for a large count;
    // the result is capped before it is narrowed.
    return static_cast<int>(std::min<long long>(price, std::numeric_limits<int>::max()));
}

// Each handler is registered with this as its owner, which is the key OnDisable uses to remove it.
// The lambdas capture this, so a subscription added here needs its RemoveOwner there, or the event
// would keep calling a disabled manager.
void ZooMapManager::OnEnable() {
    Player::OnOpenBuyMapExtensionPopUp.Add(
        [this](int id, MapExtensionType k, MapExtensions* p) { OnOpenBuyExtension(id, k, p); }, this);
    Player::OnCloseBuyMapExtensionPopUp.Add([this] { OnCloseBuyExtension(); }, this);
    Player::OnOpenBuyHabitatPopUp.Add(
        [this](int id, MapExtensionType k, MapExtensions* p) { OnOpenBuyHabitatUpgradePop(id, k, p); }, this);
    Player::OnCloseBuyHabitatPopUp.Add([this] { OnCloseBuyHabitatUpgradePop(); }, this);
    Player::OnOpenRewardedUnlockPopUp.Add(
        [this](int id, MapExtensionType k, MapExtensions* p) { OnOpenRewardedUnlockPopUpListener(id, k, p); },
        this);
    Player::OnCloseRewardedUnlockPopUp.Add([this] { OnCloseRewardedUnlockPopUpListener(); }, this);
    Player::OnOpenFreeAnimalIsland.Add([this] { OnOpenFreeAnimalPopup(); }, this);
    Player::OnCloseFreeAnimalIsland.Add([this] { OnCloseFreeAnimalPopup(); }, this);
    // A diamond picked up can make an upgrade affordable, so the open upgrade popup is worked out
    // again. With no habitat selected the refresh returns at once.
    Player::OnEatingPuckDiamond.Add([this](SceneObject*) { RefreshBuyUpgradePanel(); }, this);
    ZooMap::OnInstantiateZooMap.Add([this](ZooMap* map) { OnInstantiateZooMap(map); }, this);
    RVManager::OnUnlockExtensionsRewarded.Add([this] { UnlockExtensionAfterRewarded(); }, this);
    DiamondPlacer::OnUpdateUiSpeed.Add([this] { UpdateUiRateDiamondsText(); }, this);
}

void ZooMapManager::OnDisable() {
    Player::OnOpenBuyMapExtensionPopUp.RemoveOwner(this);
    Player::OnCloseBuyMapExtensionPopUp.RemoveOwner(this);
    Player::OnOpenBuyHabitatPopUp.RemoveOwner(this);
    Player::OnCloseBuyHabitatPopUp.RemoveOwner(this);
    Player::OnOpenRewardedUnlockPopUp.RemoveOwner(this);
    Player::OnCloseRewardedUnlockPopUp.RemoveOwner(this);
    Player::OnOpenFreeAnimalIsland.RemoveOwner(this);
    Player::OnCloseFreeAnimalIsland.RemoveOwner(this);
    Player::OnEatingPuckDiamond.RemoveOwner(this);
    ZooMap::OnInstantiateZooMap.RemoveOwner(this);
    RVManager::OnUnlockExtensionsRewarded.RemoveOwner(this);
    DiamondPlacer::OnUpdateUiSpeed.RemoveOwner(this);
}

// Replaces the map that gives the bridge and habitat counts for prices and that shows upgrades,
// decorations and moved animals.
void ZooMapManager::OnInstantiateZooMap(ZooMap* map) {
    zooMap = map;
}

// ---- buy popup ------------------------------------------------------------------------------

void ZooMapManager::OnOpenBuyExtension(int _id, MapExtensionType _mapExtensionType,
                                       MapExtensions* _mapExtension) {
    // These three fields must be set before the refresh below, which reads them to choose the
    // panel and the price. The rewarded-video popup uses the same fields, so the piece opened last
    // replaces the earlier one.
    currentExtensionId = _id;
    currentMapExtension = _mapExtension;
    currentMapExtensionsType = _mapExtensionType;
    SetText(buyExtensionUpgradePopupText, PieceTitle(_mapExtensionType));
    Log::Info("MapExtensionsData.instance.zooUnlockedExtentions.Count == ",
              MapExtensionsData::instance ? MapExtensionsData::instance->zooUnlockedExtentions.size() : 0);
    RefreshBuyMapExtensionPanel();
    Show(buyExtensionsPopUp, true);
}

// Resetting the id is what turns off BuyThisMapExtention and the panel refresh.
// currentMapExtension keeps its value, so code must test the id to know whether a purchase is
// possible.
void ZooMapManager::OnCloseBuyExtension() {
    currentExtensionId = -1;
    Show(buyExtensionsPopUp, false);
}

// Shows one of three states: a video piece, a piece locked by level, or a piece with a price. Only
// the last one writes priceCurrentExtension, the amount BuyThisMapExtention charges, so this has
// to run whenever the piece or the number of bought pieces changes.
void ZooMapManager::RefreshBuyMapExtensionPanel() {
    if (currentExtensionId == -1 || !currentMapExtension) return;
    const int levelMin = currentMapExtension->levelMinToUnlock;
    // The minimum level itself is enough: for a piece of level 5, a player at 4 sees it locked and
    // a player at 5 sees it open.
    const bool locked = PlayerLevel() < levelMin;
    const std::string levelText = LevelWords("LEVEL ", levelMin);
    const std::string lvlText = LevelWords("Lvl. ", levelMin);
    // A video piece has no price in diamonds, so only its own two panels are switched and the
    // price and buy button are left alone.
    if (currentMapExtensionsType == MapExtensionType::RVUnlock) {
        Show(buyExtensionByRVPanelLocked, locked);
        Show(buyExtensionByRVPanel, !locked);
        if (locked) {
            SetText(buyExtensionByRVLevelMinText, levelText);
            SetText(priceExtension_text, lvlText);
        }
        return;
    }
    if (locked) {
        Show(buyExtensionButtonPanelLocked, true);
        SetText(buyExtensionLevelMinText, levelText);
        Show(buyExtensionButtonPanel, false);
        SetText(priceExtension_text, lvlText);
        SetInteractable(buyExtensionButton, false);
        return;
    }
    const int bridges = zooMap ? zooMap->GetNumberOfBridges() : 0;
    const int habitats = zooMap ? zooMap->GetNumberOfHabitats() : 0;
    if (currentMapExtensionsType == MapExtensionType::Bridge) {
        // freeExtension counts for bridges only; a habitat's price comes from HabitatPrice
        // whatever that flag says.
        priceCurrentExtension = currentMapExtension->freeExtension
                                    ? 0
                                    : BridgePrice(bridges, priceExtensionBase, priceMultiplier);
        Log::Info("PRICES -- CURRENT BRIDGE PRICE = ", priceCurrentExtension);
    } else {
        priceCurrentExtension = HabitatPrice(habitats, priceExtensionBase, priceMultiplier);
        Log::Info("<<<PRICES -- CURRENT HABITAT PRICE = ", priceCurrentExtension);
    }
    Show(buyExtensionButtonPanelLocked, false);
    Show(buyExtensionButtonPanel, true);
    SetText(priceExtension_text, priceCurrentExtension == 0 ? (Chinese() ? "免费" : "FREE")
                                                         : std::to_string(priceCurrentExtension));
    SetInteractable(buyExtensionButton, CanAfford(priceCurrentExtension));
}

// Checks everything first, then pays, records the id, closes the popup and opens the piece on the
// map. Any failed check returns before diamonds are spent or anything is recorded.
void ZooMapManager::BuyThisMapExtention() {
    Log::Info("<<<BuyThisMapExtention == DiamondsData.instance.CanIBuyThis(priceCurrentExtension) ",
              CanAfford(priceCurrentExtension) ? "True" : "False");
    // The popup must still name a piece the player's level allows: its price was computed for it.
    if (currentExtensionId == -1 || !currentMapExtension ||
        currentMapExtensionsType == MapExtensionType::RVUnlock ||
        PlayerLevel() < currentMapExtension->levelMinToUnlock)
        return;
    if (!CanAfford(priceCurrentExtension) || isBuyingSomething || !MapExtensionsData::instance) return;
    isBuyingSomething = true;
    Spend(priceCurrentExtension);
    Log::Info("<<<Buy Extension!!!!!!");
    // The piece and its kind are kept in locals, so the steps after the popup closes do not depend
    // on the current... fields. The id has no such copy, so it must be recorded before
    // OnCloseBuyExtension sets it to -1.
    Ref<MapExtensions> piece = currentMapExtension;
    const MapExtensionType kind = currentMapExtensionsType;
    MapExtensionsData::instance->AddOneIdToUnlockedExtensionsFile(currentExtensionId, kind);
    OnCloseBuyExtension();
    Puff(piece.get());
    PlayUpgradeSound();
    piece->UnlockExtensions();
    Log::Info("<<<MapExtensionType.Habitat == ", ToString(kind));
    // Only a new habitat can give waiting animals a place to go, so a bridge needs neither the
    // upgrade display nor the delayed transfer check.
    if (kind == MapExtensionType::Habitat) {
        Log::Info("<<<MapExtensionType.Habitat");
        if (ZooHabitat* habitat = piece->GetComponent<ZooHabitat>()) habitat->UpdateUpgrade(0, true);
        StartRoutine(CheckAnimalsWaitingAfterBuyingOrUpgradingHabitat(true));
    }
    isBuyingSomething = false;
}

// ---- rewarded-video piece -------------------------------------------------------------------

void ZooMapManager::OnOpenRewardedUnlockPopUpListener(int _id, MapExtensionType _mapExtensionType,
                                                      MapExtensions* _mapExtension) {
    currentExtensionId = _id;
    currentMapExtension = _mapExtension;
    currentMapExtensionsType = _mapExtensionType;
    Log::Info("MapExtensionsData.instance.zooUnlockedExtentions.Count == ",
              MapExtensionsData::instance ? MapExtensionsData::instance->zooUnlockedExtentions.size() : 0);
    RefreshBuyMapExtensionPanel();
    Show(unlockRewardedPopup, true);
}

void ZooMapManager::OnCloseRewardedUnlockPopUpListener() {
    // The kept piece stays, so that a reward arriving after the popup closed still opens it.
    currentHabitatId = -1;
    Show(unlockRewardedPopup, false);
}

// Only asks for the video. The piece is opened later by UnlockExtensionAfterRewarded, when
// RVManager raises its reward event.
void ZooMapManager::OpenRewardedVideoUnlock() {
    if (GameManager::instance) GameManager::instance->ShowRV("UnlockZooMapExtension");
}

void ZooMapManager::UnlockExtensionAfterRewarded() {
    Log::Info("UnlockExtensionAfterRewarded");
    // The current piece is shared with the buy popup, so the kind is checked: a reward must not
    // open a bridge or habitat that was selected since.
    if (currentMapExtensionsType != MapExtensionType::RVUnlock || !currentMapExtension ||
        !MapExtensionsData::instance)
        return;
    Log::Info("Open This unlocked!!!!!!");
    OnCloseRewardedUnlockPopUpListener();
    Ref<MapExtensions> piece = currentMapExtension;
    const int id = currentExtensionId;
    // One reward opens the piece once: a second grant must not record it again.
    const auto& unlocked = MapExtensionsData::instance->zooUnlockedExtentions;
    // The search is needed because the piece and its id stay set after an unlock, so a second
    // reward event passes the checks above with the same id.
    if (std::find(unlocked.begin(), unlocked.end(), id) == unlocked.end())
        MapExtensionsData::instance->AddOneIdToUnlockedExtensionsFile(id, MapExtensionType::RVUnlock);
    Puff(piece.get());
    PlayUpgradeSound();
    piece->UnlockExtensions();
}

// ---- upgrade popup --------------------------------------------------------------------------

void ZooMapManager::OnOpenBuyHabitatUpgradePop(int _id, MapExtensionType, MapExtensions* _mapExtension) {
    // The habitat popup has its own id and piece, apart from those of the buy popup, so refreshing
    // one does not disturb the other.
    currentHabitatId = _id;
    currentHabitatExtension = _mapExtension;
    RefreshBuyUpgradePanel();
}

void ZooMapManager::OnCloseBuyHabitatUpgradePop() {
    currentHabitatId = -1;
    // The refresh hides this button at the last level, and nothing in the refresh shows it again.
    // Restoring it on closing lets the next habitat's popup offer its upgrade.
    if (buyHabitatUpgradeButton) buyHabitatUpgradeButton->gameObject()->SetActive(true);
    Show(buyHabitatUpgradePopup, false);
}

// Rewrites just the production text when the rate changes, without the price and button work of a
// full refresh.
void ZooMapManager::UpdateUiRateDiamondsText() {
    if (currentHabitatId == -1 || !currentHabitatExtension) return;
    SetText(buyHabitatDiamondsProductionText,
            OneDecimal(currentHabitatExtension->rateDiamonds) + (Chinese() ? "/分钟" : "/min"));
}

// Rebuilds the popup from the habitat's record: no species yet, last level reached, or upgrade on
// sale. Only the last case writes priceCurrentUpgradeHabitat, which BuyThisHabitatUpgrade charges,
// so it has to run again after each upgrade.
void ZooMapManager::RefreshBuyUpgradePanel() {
    Log::Info("<<<CURRENT ID ==", currentHabitatId);
    if (currentHabitatId == -1 || !MapExtensionsData::instance) return;
    const HabitatRecord record = MapExtensionsData::instance->GetCurrentZooExtention(currentHabitatId);
    if (!record) return;
    const int n = record->numberOfAnimals;
    const int cap = record->ReturnMaxanimalForThisHabitatLevel(record->levelHabitat);
    const bool full = n == cap;
    const std::string number = std::to_string(n) + "/" + std::to_string(cap);
    // The Chinese edition names the species with a full-width colon and marks a full habitat its way.
    const bool cn = Chinese();
    const std::string species =
        cn ? animal_names::Species(record->animalType, true) + "：" : Capitals(ToString(record->animalType)) + "S :";
    const std::string fullMark = cn ? "（满）" : "(FULL)";
    const std::string rate = OneDecimal(currentHabitatExtension ? currentHabitatExtension->rateDiamonds : 0.0f) +
                             (cn ? "/分钟" : "/min");
    // A habitat without a species cannot be upgraded: the upgrade parts are hidden and the text
    // about rescuing animals takes their place. BuyThisHabitatUpgrade refuses such a habitat too.
    if (record->animalType == AnimalType::none) {
        Show(buttonUpgradePopUp, false);
        SetText(buyHabitatDiamondsProductionText, cn ? "0/秒" : "0/sec");
        SetText(buyHabitatUpgradeNameOfAnimals, species);
        SetText(buyHabitatUpgradeNumberOfAnimals, full ? number + fullMark : number);
        Show(buyHabitatUpgradePopup, true);
        Show(button_BG, false);
        Show(button_Upgrade, false);
        Show(button_Upgrade_informations, false);
        Show(rescueMoreAnimals_Text, true);
        return;
    }
    Show(button_BG, true);
    Show(button_Upgrade, true);
    Show(button_Upgrade_informations, true);
    Show(buttonUpgradePopUp, true);
    Show(rescueMoreAnimals_Text, false);
    Log::Info("<<<", record->levelHabitat, "<<<", maxLevelHabitat);
    SetText(buyHabitatDiamondsProductionText, rate);
    Show(buyHabitatUpgradePopup, true);
    // With maxLevelHabitat at 2, levels 0 and 1 offer an upgrade and level 2 shows MAX with the
    // button hidden.
    if (record->levelHabitat >= maxLevelHabitat) {
        SetText(buyHabitatUpgradeNameOfAnimals, species);
        SetText(buyHabitatUpgradeNumberOfAnimals, full ? number + fullMark : number);
        SetText(priceUpgradeHabitat_text, cn ? "满级" : "MAX");
        SetInteractable(buyHabitatUpgradeButton, false);
        if (buyHabitatUpgradeButton) buyHabitatUpgradeButton->gameObject()->SetActive(false);
        return;
    }
    SetText(buyHabitatUpgradeNameOfAnimals, cn ? species : species + " ");
    SetText(buyHabitatUpgradeNumberOfAnimals, full ? number + (cn ? "" : " ") + fullMark : number);
    // The price depends on the upgrades bought across the whole zoo, not on this habitat's level,
    // so an upgrade anywhere changes the price shown for the others.
    priceCurrentUpgradeHabitat =
        UpgradePrice(MapExtensionsData::instance->GetNumberTotalofUpgradesUnlocked());
    SetText(priceUpgradeHabitat_text, std::to_string(priceCurrentUpgradeHabitat));
    SetInteractable(buyHabitatUpgradeButton, CanAfford(priceCurrentUpgradeHabitat));
}

void ZooMapManager::BuyThisHabitatUpgrade() {
    Log::Info("<<<BuyThisHabitatUpgrade");
    if (!CanAfford(priceCurrentUpgradeHabitat) || isBuyingSomething) return;
    // Only a habitat whose popup is open and that has its record, below its last level, is paid for.
    if (currentHabitatId == -1 || !MapExtensionsData::instance) return;
    const HabitatRecord record = MapExtensionsData::instance->GetCurrentZooExtention(currentHabitatId);
    if (!record || record->animalType == AnimalType::none || record->levelHabitat >= maxLevelHabitat) return;
    // Stays set until the routine started below clears it a second later, so repeated presses in
    // that second buy nothing. An early return added between here and StartRoutine would leave
    // purchases blocked.
    isBuyingSomething = true;
    Spend(priceCurrentUpgradeHabitat);
    // The local id keeps the record, the map update and the payment on one habitat even if a
    // handler clears currentHabitatId on the way.
    const int id = currentHabitatId;
    MapExtensionsData::instance->AddOneLevelToExtension(id);
    Puff(currentHabitatExtension.get());
    if (zooMap) zooMap->UpdateOneHabitat(id);
    PlayUpgradeSound();
    OnUpgradingHabitat.Raise();
    StartRoutine(CheckAnimalsWaitingAfterBuyingOrUpgradingHabitat(false));
    // CheckAnimalsWaitingAfterBuyingOrUpgradingHabitat turns the button on again, and its refresh
    // then sets it by the new price and balance.
    SetInteractable(buyHabitatUpgradeButton, false);
}

// The price is fixed and the work has no wait in it, so isBuyingSomething is only read here, to
// stay out of a purchase in progress. The closing refresh matters because the diamonds spent may
// put the next upgrade out of reach.
void ZooMapManager::BuyRandomDecoration() {
    if (!CanAfford(kRandomDecorationPrice) || isBuyingSomething) return;
    // No decoration for a closed popup or a habitat without its record.
    if (currentHabitatId == -1 || !MapExtensionsData::instance || !HabitatDecorationsData::instance ||
        !MapExtensionsData::instance->GetCurrentZooExtention(currentHabitatId))
        return;
    const int id = currentHabitatId;
    HabitatDecorationsData::instance->AddOneHabitat(id);
    Spend(kRandomDecorationPrice);
    HabitatDecorationsData::instance->AddOneHabitatDecorationRandomly(id);
    Puff(currentHabitatExtension.get());
    if (zooMap) zooMap->UpdateOneHabitatDecoration(id);
    PlayUpgradeSound();
    OnUpgradingHabitat.Raise();
    RefreshBuyUpgradePanel();
}

// Runs one second after a purchase: asks for a transfer pass into the new room, ends the purchase
// lock, then refreshes the matching popup. If that popup has closed meanwhile, its id is -1 and
// the refresh does nothing; if another piece's popup was opened, it gets a price from the new
// counts.
Routine ZooMapManager::CheckAnimalsWaitingAfterBuyingOrUpgradingHabitat(bool isBuyingNewHabitat) {
    Log::Info("<<<CheckAnimalsWaitingAfterBuyingOrUpgradingHabitat");
    co_await WaitForSeconds(1);
    CheckIfOneAnimalIsWaitingAndHecouldGoToOneIsland(false);
    SetInteractable(buyHabitatUpgradeButton, true);
    isBuyingSomething = false;
    if (isBuyingNewHabitat)
        RefreshBuyMapExtensionPanel();
    else
        RefreshBuyUpgradePanel();
}

// ---- free-animal popup and the transfer ------------------------------------------------------

bool ZooMapManager::CanTakeOneMore(const ZooExtentionData& habitat, int alreadyPicked) {
    // Levels above 2 take no animals through the transfer, whatever room they have.
    if (habitat.levelHabitat > 2) return false;
    // alreadyPicked is the number of animals chosen so far in the pass, whatever their species,
    // since the records do not include them yet. With 3 animals and a cap of 5, one earlier pick
    // gives 4 < 5 and passes; two give 5 < 5 and fail.
    return habitat.numberOfAnimals + alreadyPicked <
           habitat.ReturnMaxanimalForThisHabitatLevel(habitat.levelHabitat);
}

// Speaks only of the first animal in the waiting list, while the transfer itself goes through the
// whole list. The release button is shown only if that animal has a habitat with room; otherwise
// the text says what is needed first.
void ZooMapManager::OnOpenFreeAnimalPopup() {
    Show(freeAnimalCentralIslandPopup, true);
    ZooCentralIslandData* island = ZooCentralIslandData::instance.get();
    const AnimalRecord next =
        island && !island->allAnimalsVariations.empty() ? island->allAnimalsVariations.front() : nullptr;
    if (!next) {
        SetText(textOnPopUp, Chinese() ? "没有动物，去闯关救出动物再回来" : "No animals, play, save the animals and come back");
        Show(freeAnimalButton, false);
        return;
    }
    const std::string species = SpeciesName(next->animalType);
    Log::Info("Next Animal == [", ToString(next->animalType), "]");
    const HabitatRecord habitat =
        MapExtensionsData::instance
            ? MapExtensionsData::instance->IsThereAnIslandForThisParticularAnimal(next->animalType)
            : nullptr;
    Log::Info("is there an island for this animal?(return -1 if none) == ",
              habitat ? std::to_string(habitat->idExtensions) : std::string());
    if (!habitat) {
        SetText(textOnPopUp, Chinese() ? species + "需要一个新岛屿" : "You need a new island for the " + species);
        Show(freeAnimalButton, false);
    } else if (CanTakeOneMore(*habitat, 0)) {
        // The button promises what the transfer does: the same room and level rule.
        SetText(textOnPopUp, Chinese() ? "释放" + species : "Free the " + species);
        Show(freeAnimalButton, true);
    } else {
        SetText(textOnPopUp, Chinese() ? "需要升级" + species + "的岛屿" : "You need to upgrade the " + species + " island");
        Show(freeAnimalButton, false);
    }
}

void ZooMapManager::OnCloseFreeAnimalPopup() {
    Show(freeAnimalCentralIslandPopup, false);
}

void ZooMapManager::CheckIfAnimalCanGoToHisHabitat() {
    CheckIfOneAnimalIsWaitingAndHecouldGoToOneIsland(false);
}

void ZooMapManager::CheckIfOneAnimalIsWaitingAndHecouldGoToOneIsland(bool comingFromZooMapStart) {
    // One pass at a time: a pass asked for meanwhile runs after it, on the list as it is then.
    if (transferRunning_) {
        transferAskedAgain_ = true;
        return;
    }
    StartRoutine(TransferPass(comingFromZooMapStart));
}

// Works in two stages: it first picks, without any wait, the animals that have a habitat with
// room, then moves them one by one with pauses between them. Picking changes no record, so an
// empty result can simply return.
Routine ZooMapManager::TransferPass(bool comingFromZooMapStart) {
    Log::Info("<<<CheckIfOneAnimalIsWaitingAndHecouldGoToOneIsland");
    ZooCentralIslandData* island = ZooCentralIslandData::instance.get();
    MapExtensionsData* data = MapExtensionsData::instance.get();
    if (!island || !data || island->allAnimalsVariations.empty()) co_return;
    struct Pick {
        AnimalRecord animal;
        int habitatId;
    };
    std::vector<Pick> picks;
    const std::vector<AnimalRecord> waiting = island->allAnimalsVariations;
    for (const AnimalRecord& animal : waiting) {
        if (!animal) continue;
        const HabitatRecord habitat = data->IsThereAnIslandForThisParticularAnimal(animal->animalType);
        if (!habitat || !CanTakeOneMore(*habitat, static_cast<int>(picks.size()))) continue;
        picks.push_back({animal, habitat->idExtensions});
    }
    Log::Info("<<<listAnimalsThatCanBePutInTheirHabitat = ", picks.size());
    // Leaves before transferRunning_ is set; returning after it without clearing it would hold
    // back every later pass.
    if (picks.empty()) {
        Log::Info("0 animal to put");
        co_return;
    }
    transferRunning_ = true;
    for (const Pick& pick : picks) {
        // Saves are reloaded by purchases meanwhile: look the instances up again at every step.
        island = ZooCentralIslandData::instance.get();
        data = MapExtensionsData::instance.get();
        if (!island || !data) break;
        const auto& still = island->allAnimalsVariations;
        // The animal may have left the waiting list during a pause, and moving it again would
        // count it twice in the habitat.
        if (std::find(still.begin(), still.end(), pick.animal) == still.end()) continue;
        // Adding to the habitat and removing from the waiting list happen with no wait between
        // them, so no other routine sees the animal in both places or in neither.
        data->AddAnimalForHabitatData(pick.habitatId, *pick.animal);
        island->RemoveAWaitingAnimalFromTheBoats(pick.animal);
        if (zooMap && zooMap->zooCentralIsland)
            zooMap->zooCentralIsland->UpdateWaitingAnimalsOnTheBoats(false);
        SceneObject* habitatObject = zooMap ? zooMap->GetHabitat(pick.habitatId) : nullptr;
        MapExtensions* piece = habitatObject ? habitatObject->GetComponent<MapExtensions>() : nullptr;
        if (comingFromZooMapStart && zooMap && habitatObject)
            zooMap->PutCameraOnHabitat(habitatObject->transform.position());
        // Both records are already updated here. What follows the pause is the animal's appearance
        // on the map, the event and the popup, and then two seconds before the next animal.
        co_await WaitForSeconds(0.3);
        if (zooMap && piece)
            zooMap->UpdateOneHabitatWithOneAnimal(piece, *pick.animal, comingFromZooMapStart);
        // The habitat produces from now on, and an open upgrade popup shows the newcomer.
        OnAnimalMovedIn.Raise(pick.habitatId);
        RefreshBuyUpgradePanel();
        co_await WaitForSeconds(2);
    }
    // Reached after the last pick and after the break alike, so the flag is cleared in both cases.
    // The follow-up pass gets false, so it does not move the camera.
    transferRunning_ = false;
    if (transferAskedAgain_) {
        transferAskedAgain_ = false;
        StartRoutine(TransferPass(false));
    }
}

// Places the effect at the piece's position with no rotation, as the quaternion (1, 0, 0, 0) is
// the identity. Does nothing without a template or a piece, so callers need not check.
void ZooMapManager::Puff(MapExtensions* piece) {
    if (poofAnilAppearParticle && piece)
        Instantiate(poofAnilAppearParticle, piece->transform().position(), glm::quat(1, 0, 0, 0));
}

void ZooMapManager::PlayUpgradeSound() {
    if (SoundManager::instance) SoundManager::instance->PlaySound_UpgradeZoo();
}

// ---- Set_Habitat_Id ---------------------------------------------------------------------------

void Set_Habitat_Id::Start() {
    // A manager already linked is kept; the search by tag is only the fallback.
    if (zooMapManager) return;
    if (SceneObject* o = World::Get().FindWithTag("ZooMapManager"))
        zooMapManager = o->GetComponent<ZooMapManager>();
}

// Only an object tagged Player counts. Clearing the id stops upgrades, decorations and refreshes
// for that habitat, but does not hide the popup; OnCloseBuyHabitatUpgradePop does that.
void Set_Habitat_Id::OnTriggerEnter(Collider* other) {
    if (other && other->gameObject()->CompareTag("Player") && zooMapManager)
        zooMapManager->SetCurrentHabitatIDtoMinusOne();
}
