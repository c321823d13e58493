#include "content/ShopWallet.h"

#include <string>

#include "ads/HideIfRVNotAvailable.h"
#include "content/BurstContent.h"
#include "content/UiBuild.h"
#include "flow/AddCoinsShop.h"
#include "flow/GameManager.h"
#include "flow/Money.h"
#include "flow/MoneyText.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/IconNames.h"

namespace content {
namespace {


Text* Count(const std::string& name, SceneObject* parent, glm::vec2 pos, glm::vec2 size) {
    Text* t = Label(name, parent, "0", nullptr, pos, 46, size);
    t->alignment = Text::Alignment::MiddleLeft;
    t->raycastTarget = false;
    return t;
}

}  // namespace

CanvasCoinAnimation* BuildShopWallet(SceneObject* canvas, bool withCoinPack) {
    // The wallet: a dark pill holding the coin icon, then the count.
    auto* pill = Ui("Wallet", canvas, {170, 1800}, {280, 86})->AddComponent<Image>();
    pill->color = Color(0.05f, 0.07f, 0.15f, 0.6f);
    pill->raycastTarget = false;
    SceneObject* wallet = pill->gameObject();
    Icon("CoinIcon", wallet, icon::coin, {45, 43}, 66);
    Text* coins = Count("Coins", wallet, {170, 43}, {170, 80});
    coins->gameObject()->AddComponent<MoneyText>();
    if (!withCoinPack) return nullptr;

    // The coin pack: a video button that names the coins it pays at this level.
    SceneObject* o = Ui("CoinPackButton", canvas, {910, 1800}, {280, 100});
    o->AddComponent<Image>()->color = Color(0.95f, 0.6f, 0.1f);
    auto* button = o->AddComponent<Button>();
    button->onClick.AddListener([] {
        if (GameManager::instance) GameManager::instance->ShowRV("Shop_Coins");
    });
    Icon("VideoIcon", o, icon::video, {45, 50}, 60);
    Icon("CoinIcon", o, icon::coin, {110, 50}, 50);
    auto* pack = o->AddComponent<AddCoinsShop>();
    pack->addCoinsText = Count("Amount", o, {205, 50}, {130, 80});
    pack->moneyManager = FindObjectOfType<Money>(true);
    // Without a video to show, the button waits greyed under a "no video" cover.
    auto* noVideo = Ui("NoVideo", o, {140, 50}, {280, 100})->AddComponent<Image>();
    noVideo->color = Color(0.1f, 0.1f, 0.12f, 0.6f);
    auto* check = o->AddComponent<HideIfRVNotAvailable>();
    check->buttonToDesactivate = button;
    check->panelNoADs = noVideo->gameObject();
    return BuildRewardBurst(canvas, {coins->gameObject(), nullptr, nullptr}, {910, 1800});
}

}  // namespace content
