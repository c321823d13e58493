/*
 * Exercises the debug menu's widgets against a live AdsManager: on/off toggles, rows of choices,
 * setters, the simulated purchase and the variable reset. The fixture passes the ready call first,
 * because that call writes the flags and would overwrite what a test had set. A test then sets a
 * flag, creates the widget, lets one frame pass so it can show its state, presses it, and compares
 * the flag with the image colour. The last test leaves the ads aside and follows a changed
 * variable into the event, the save file and the text on screen.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "AdsScene.h"
#include "ads/DebugChoiceRows.h"
#include "ads/DebugSetters.h"
#include "ads/DebugToggles.h"
#include "flow/Data.h"
#include "flow/PlayerData.h"
#include "platform/save/SaveFile.h"
#include "platform/system/Settings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/VariableText.h"

namespace {

// Exact comparison, so any shade in between counts as neither green nor red. That is why tests
// check both colours and do not take one as the opposite of the other.
bool Green(const Image* i) {
    return i->color.r == 0 && i->color.g == 1 && i->color.b == 0 && i->color.a == 1;
}
bool Red(const Image* i) {
    return i->color.r == 1 && i->color.g == 0 && i->color.b == 0 && i->color.a == 1;
}

// The ads scene after its ready call, so later flag changes are the widgets' alone.
class DebugToggles : public AdsScene {
public:
    void SetUp() override {
        AdsScene::SetUp();
        Ready();
    }
    AdsManager& ads() { return *AdsManager::instance; }
    // A widget on its own button image, after its first frame.
    template <class T>
    T* Widget(Image** image) {
        // The image is handed back through the pointer argument because the caller checks its
        // colour. Widgets with a button member get that image before their first frame; the
        // requires test lets types without the member use the same helper.
        SceneObject* o = world().CreateObject("Widget");
        *image = o->AddComponent<Image>();
        o->AddComponent<Button>();
        T* t = o->AddComponent<T>();
        if constexpr (requires { t->button; }) t->button = *image;
        RunFrames(1);
        return t;
    }
};

}  // namespace

// Each row runs in the order before, make, press: the flag must be set before the widget exists,
// since its first colour is taken from it.
TEST_F(DebugToggles, EachToggleFlipsItsFlagAndShowsTheNewStateByColour) {
    struct Case {
        const char* name;
        std::function<void(AdsManager&)> before;
        std::function<std::function<void()>(DebugToggles&, Image**)> make;  // returns the press
        std::function<int(const AdsManager&)> flag;
        bool greenAtStart;
        int flagAfter;
        bool greenAfter;
    };
    // The pointer argument only carries the widget type into the lambda and is never dereferenced,
    // so a cast null is enough.
    const auto toggle = []<class T>(T*) {
        return [](DebugToggles& f, Image** image) -> std::function<void()> {
            T* t = f.Widget<T>(image);
            return [t] { t->ToggleOnOff(); };
        };
    };
    // The replay flag is a number, not a bool, and only 1 shows green. Pressing at 2 therefore
    // gives 1 and green, and pressing at 1 gives 0 and red.
    const std::vector<Case> cases = {
        {"end pucks off", [](AdsManager& a) { a.rewardedGoAllTheWay = false; },
         toggle((EnPuckABTest*)nullptr), [](const AdsManager& a) { return int(a.rewardedGoAllTheWay); },
         false, 1, true},
        {"start pucks on", [](AdsManager& a) { a.rewardedExtraPuckStart = true; },
         toggle((PuckStartAbTest*)nullptr), [](const AdsManager& a) { return int(a.rewardedExtraPuckStart); },
         true, 0, false},
        {"wheel off", [](AdsManager& a) { a.rewardedRoulette = false; }, toggle((RouletteAbTest*)nullptr),
         [](const AdsManager& a) { return int(a.rewardedRoulette); }, false, 1, true},
        {"replay 2", [](AdsManager& a) { a.ABTestRestartButtonNoAds = 2; },
         toggle((ReplayNoAdsAbTest*)nullptr), [](const AdsManager& a) { return a.ABTestRestartButtonNoAds; },
         false, 1, true},
        {"replay 1", [](AdsManager& a) { a.ABTestRestartButtonNoAds = 1; },
         toggle((ReplayNoAdsAbTest*)nullptr), [](const AdsManager& a) { return a.ABTestRestartButtonNoAds; },
         true, 0, false},
        {"net check on", [](AdsManager& a) { a.ABTestBlockIFNoInternet = true; },
         [](DebugToggles& f, Image** image) -> std::function<void()> {
             // Built by hand because this widget is pressed through TestingConnexion, while the
             // shared maker calls ToggleOnOff.
             auto* t = f.Widget<ABTestInternetConnexion>(image);
             return [t] { t->TestingConnexion(); };
         },
         [](const AdsManager& a) { return int(a.ABTestBlockIFNoInternet); }, true, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.before(ads());
        Image* image = nullptr;
        const std::function<void()> press = c.make(*this, &image);
        EXPECT_EQ(Green(image), c.greenAtStart);
        EXPECT_EQ(Red(image), !c.greenAtStart);
        press();
        EXPECT_EQ(c.flag(ads()), c.flagAfter);
        EXPECT_EQ(Green(image), c.greenAfter);
        EXPECT_EQ(Red(image), !c.greenAfter);
    }
}

// An image's place in the row is the flag value it stands for. After pressing 3, image 3 of the
// idle row is green and the other four are red.
TEST_F(DebugToggles, ChoiceRowsGreenTheImageOfTheCurrentValueOnly) {
    SceneObject* o = world().CreateObject("Rows");
    auto* idle = o->AddComponent<AbTestNoTouchInterstitial>();
    auto* zoo = o->AddComponent<ABTestZooMap>();
    std::vector<Image*> idleImages, zooImages;
    for (int i = 0; i < 5; ++i) {
        idleImages.push_back(world().CreateObject("I")->AddComponent<Image>());
        idle->allImagesButton.emplace_back(idleImages.back());
        zooImages.push_back(world().CreateObject("Z")->AddComponent<Image>());
        zoo->allImagesButton.emplace_back(zooImages.back());
    }
    // Set before the first frame; the later press of 4 must leave image 2 green, as the zoo row
    // follows the flag and not the press.
    ads().ABTestZooMapSettings = 2;
    RunFrames(1);
    idle->OnClickAbTest(3);
    zoo->OnClickAbTestZooMapButton(4);  // shows the flag, changes nothing
    EXPECT_EQ(ads().ABTestAdsIfNoTouch, 3);
    EXPECT_EQ(Idle().msToWait, static_cast<float>(AdsManager::NoTouchDelayMs(3)));
    EXPECT_EQ(ads().ABTestZooMapSettings, 2);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(Green(idleImages[i]), i == 3) << i;
        EXPECT_EQ(Red(idleImages[i]), i != 3) << i;
        EXPECT_EQ(Green(zooImages[i]), i == 2) << i;
    }
}

// In these rows 1 is the only value that turns interruption off. 0 interrupts without the
// once-only limit, and 2, 5 and -1 interrupt with it.
TEST_F(DebugToggles, TheMidLevelSetterDerivesBothInterruptFlags) {
    struct Case {
        int n;
        bool interrupt, onlyOnce;
    };
    auto* setter = world().CreateObject("Setter")->AddComponent<ABTestInterstiialMidLevelsForCheat>();
    for (const Case& c : {Case{0, true, false}, Case{1, false, false}, Case{2, true, true},
                          Case{5, true, true}, Case{-1, true, true}}) {
        SCOPED_TRACE(c.n);
        setter->SetAbTest(c.n);
        EXPECT_EQ(ads().ABTestAdsMidGame, c.n);
        EXPECT_EQ(ads().AdsInterruptGameplay, c.interrupt);
        EXPECT_EQ(ads().interrupt_OnlyOnce, c.onlyOnce);
    }
    // Unlike the choice row, this setter takes the delay itself in milliseconds and writes it to
    // both idle timer fields.
    world().CreateObject("NoTouch")->AddComponent<TestNoTouch>()->NoTouchMode(2500);
    EXPECT_EQ(Idle().msToWait, 2500);
    EXPECT_EQ(Idle().mstoWaitForReset, 2500);
}

TEST_F(DebugToggles, SimulatedNoAdsIsStoredForTheNextStartAndUndoneFromThere) {
    Image* image = nullptr;
    auto* iap = Widget<SimulateIAP>(&image);
    EXPECT_FALSE(iap->isTestingIAP);
    EXPECT_TRUE(Red(image));
    // The counters are compared with their value just before the press, since the ready call may
    // already have moved them.
    const int destroys = d.ads().bannerDestroys;
    iap->SimulateBuyingIAP();
    EXPECT_EQ(Settings::GetInt("remove_Ads"), 1);
    EXPECT_TRUE(iap->isTestingIAP);
    EXPECT_TRUE(Green(image));
    EXPECT_EQ(d.ads().bannerDestroys, destroys + 1);

    // The next start gives the SDK the stored setting, which now reports ads removed.
    Restart();
    Ready();
    // The first widget went with the world that Restart reset, so a new one is needed before the
    // second press. It starts green because the stored setting outlived the restart.
    iap = Widget<SimulateIAP>(&image);
    EXPECT_TRUE(iap->isTestingIAP);
    EXPECT_TRUE(Green(image));
    const int bannerLoads = d.ads().bannerLoads, interstitialLoads = d.ads().interstitialLoads;
    iap->SimulateBuyingIAP();
    // Undoing removes the key altogether instead of storing 0, and it loads a banner and an
    // interstitial again at once.
    EXPECT_FALSE(Settings::HasKey("remove_Ads"));
    EXPECT_FALSE(iap->isTestingIAP);
    EXPECT_TRUE(Red(image));
    EXPECT_EQ(d.ads().bannerLoads, bannerLoads + 1);
    EXPECT_EQ(d.ads().interstitialLoads, interstitialLoads + 1);
}

// Every change, whether an addition or a reset, must raise the event once, write the save and
// refresh the displayed text.
TEST_F(DebugToggles, ResetVariableNeverGoesBelowZeroAndWritesThePlayerSave) {
    world().CreateObject("Data")->AddComponent<Data>();
    RunFrames(1);
    // The wallet is the shared variable whose value is saved as money; the ratio is there to cover
    // the float branch.
    SharedInt& wallet = SharedInt::Get("variableMoneyGeneral");
    SharedFloat& ratio = SharedFloat::Get("debugRatio");
    auto* reset = world().CreateObject("Reset")->AddComponent<ResetVariable>();
    SceneObject* shown = world().CreateObject("WalletText");
    Text* walletText = shown->AddComponent<Text>();
    // Bound to the same wallet object, so the text can only be right if the widget's change
    // reaches the display.
    shown->AddComponent<VariableText>()->variable = &wallet;
    int told = 0;
    ResetVariable::OnResetVariable.Add([&told] { ++told; });
    struct Case {
        const char* name;
        bool isInt;
        float start;
        int add;  // 0: reset
        float after;
    };
    // The lower bound is 0: 3 with -5 added would be -2 and ends at 0, while 3 plus 4 gives 7 and
    // 2.5 plus 1 gives 3.5.
    const std::vector<Case> cases = {
        {"int below zero", true, 3, -5, 0}, {"int up", true, 3, 4, 7},
        {"int reset", true, 9, 0, 0},       {"float below", false, 2.5f, -5, 0},
        {"float up", false, 2.5f, 1, 3.5f}, {"float reset", false, 4, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.isInt) {
            wallet.value = static_cast<int>(c.start);
            reset->variable = &wallet;
        } else {
            ratio.value = c.start;
            reset->variable = &ratio;
        }
        // The listener stays bound for the whole table, so each row checks an increase of one, not
        // a total.
        const int before = told;
        if (c.add == 0)
            reset->ResetVariableFonction();
        else
            reset->ChangeVariableCheat(c.add);
        EXPECT_EQ(c.isInt ? static_cast<float>(wallet.value) : ratio.value, c.after);
        EXPECT_EQ(told, before + 1);
        PlayerData saved;
        ASSERT_TRUE(SaveFile<PlayerData>(Data::savedFileName.value).TryRead(saved));
        // In the float rows the wallet still holds the 0 left by the last int row, so save and
        // text are checked against that.
        EXPECT_EQ(saved.money, wallet.value);
        EXPECT_EQ(walletText->text, std::to_string(wallet.value));
    }
}
