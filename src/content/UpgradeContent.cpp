#include "content/UpgradeContent.h"

#include "content/Content.h"
#include "content/HomeLayout.h"
#include "content/UiBuild.h"
#include "flow/Money.h"
#include "platform/core/World.h"
#include "platform/assets/SharedVariables.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Color.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/IconNames.h"
#include "screens/Upgrades.h"

namespace content {
namespace {

Text* Line(const char* name, SceneObject* parent, const char* words, glm::vec2 pos, glm::vec2 size, float font) {
    auto* t = Ui(name, parent, pos, size)->AddComponent<Text>();
    t->text = words;
    t->fontSize = font;
    return t;
}

}  // namespace

void BuildCoinUpgrade(SceneObject* homeCanvas) {
    const HomeSpot& s = Home("CoinUpgradeButton");
    SceneObject* o = Ui(s.name, homeCanvas, s.pos, s.size);
    o->AddComponent<Image>()->color = Color(1.0f, 0.75f, 0.2f);
    auto* button = o->AddComponent<Button>();
    // Three lines: what it raises, its level, its price beside a coin.
    const float w = s.size.x, h = s.size.y;
    Words(Line("Text", o, s.words, {w * 0.5f, h * 0.8f}, {w, h * 0.34f}, s.fontSize), s.chinese);
    Text* level = Line("Level", o, "Lvl 0", {w * 0.5f, h * 0.5f}, {w, h * 0.3f}, 34);
    auto* coin = Ui("CoinIcon", o, {w * 0.3f, h * 0.2f}, {40, 40})->AddComponent<Image>();
    coin->sprite = icon::coin;
    coin->raycastTarget = false;
    Text* price = Line("Price", o, "0", {w * 0.6f, h * 0.2f}, {w * 0.5f, h * 0.3f}, 34);

    auto* upgrade = o->AddComponent<UpgradeToBuyIncrementedPrice>();
    // The player save keeps this level in its force slot.
    upgrade->upgradeLevelToSave = &SharedInt::Get("forceVariableLevel");
    upgrade->variableToIncrease = &SharedFloat::Get("variableCoinsPerPuck", 1);  // the runner reads it
    upgrade->initialPrice = 100;
    upgrade->percentageEncreaseEveryLevel = 150;
    upgrade->variableInitialValue = 1;
    upgrade->percentageIncreaseVariableEveryLevel = 100;  // one more coin a puck per level
    upgrade->leveUpgradeText = level;
    if (chineseEdition()) upgrade->levelWords = "等级 ";
    upgrade->priceText = price;
    upgrade->moneyManager = FindObjectOfType<Money>(true);
    button->onClick.AddListener([u = Ref<UpgradeToBuyIncrementedPrice>(upgrade)] {
        if (u) u->BuyThisUpgrade();
    });
}

}  // namespace content
