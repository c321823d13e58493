#include "content/UpgradeContent.h"

#include "content/Content.h"
#include "content/HomeLayout.h"
#include "content/UiBuild.h"
#include "flow/Money.h"
#include "platform/assets/SharedVariables.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/render/Color.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "runner/Player.h"
#include "screens/IconNames.h"
#include "screens/Upgrades.h"

namespace content {
namespace {

// Each upgrade: its home spot, the saved level (a player save slot), the tuning value the game
// reads and how price and value grow with the level (percentages, as the buttons take them).
struct UpgradeData {
    const char* spot;
    const char* level;
    const char* value;
    float initialPrice, pricePercent;
    float initialValue, valuePercentPerLevel;
};
constexpr UpgradeData kUpgrades[] = {
    // 2% faster a level, held at twice the speed by the character.
    {"SpeedUpgradeButton", "speedVariableLevel", Player::kSpeedUpgrade, 120, 150, 1, 2},
    // One more coin a puck at the finish each level (the end of the run reads it).
    {"CoinUpgradeButton", "forceVariableLevel", "variableCoinsPerPuck", 100, 150, 1, 100},
    // 4% quicker on curved bridges a level, held at twice that speed.
    {"AgilityUpgradeButton", "agilityVariableLevel", Player::kAgilityUpgrade, 80, 150, 1, 4},
};

void BuildUpgrade(const UpgradeData& d, SceneObject* homeCanvas, Money* money) {
    const HomeSpot& s = Home(d.spot);
    SceneObject* o = Ui(s.name, homeCanvas, s.pos, s.size);
    o->AddComponent<Image>()->color = Color(1.0f, 0.75f, 0.2f);
    auto* button = o->AddComponent<Button>();
    // Three lines: what it raises, its level, its price beside a coin.
    const float w = s.size.x, h = s.size.y;
    Label("Text", o, s.words, s.chinese, {w * 0.5f, h * 0.8f}, s.fontSize, {w, h * 0.34f});
    Text* level = Label("Level", o, "Lvl 0", nullptr, {w * 0.5f, h * 0.5f}, 34, {w, h * 0.3f});
    auto* coin = Ui("CoinIcon", o, {w * 0.25f, h * 0.2f}, {40, 40})->AddComponent<Image>();
    coin->sprite = icon::coin;
    coin->raycastTarget = false;
    Text* price = Label("Price", o, "0", nullptr, {w * 0.6f, h * 0.2f}, 34, {w * 0.55f, h * 0.3f});

    auto* upgrade = o->AddComponent<UpgradeToBuyIncrementedPrice>();
    upgrade->upgradeLevelToSave = &SharedInt::Get(d.level);
    upgrade->variableToIncrease = &SharedFloat::Get(d.value, d.initialValue);
    upgrade->initialPrice = d.initialPrice;
    upgrade->percentageEncreaseEveryLevel = d.pricePercent;
    upgrade->variableInitialValue = d.initialValue;
    upgrade->percentageIncreaseVariableEveryLevel = d.valuePercentPerLevel;
    upgrade->leveUpgradeText = level;
    if (chineseEdition()) upgrade->levelWords = "等级 ";
    upgrade->priceText = price;
    upgrade->moneyManager = money;
    button->onClick.AddListener([u = Ref<UpgradeToBuyIncrementedPrice>(upgrade)] {
        if (u) u->BuyThisUpgrade();
    });
}

}  // namespace

void BuildCoinUpgrades(SceneObject* homeCanvas) {
    Money* money = FindObjectOfType<Money>(true);
    for (const UpgradeData& d : kUpgrades) BuildUpgrade(d, homeCanvas, money);
}

}  // namespace content
