/*
 * Builds small canvases in code and presses their buttons by object path, with ClickByPath, and by
 * touch, with InputDriver. Both ways must reach the same button and be refused by the same rules,
 * and each button made here adds its name to the shared clicks list. Further tests cover the hit
 * test that finds the topmost graphic, the rectangle layout, and the rules of sliders and toggles.
 * The canvas measures 1080 by 1920 units with its origin at the bottom left, so {540, 960} is its
 * centre.
 */
#include <string>
#include <vector>

#include "harness/AppRun.h"
#include "harness/InputDriver.h"
#include "harness/UiDriver.h"
#include "platform/core/Text.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"

namespace {

class Ui : public AppRun {
protected:
    SceneObject* MakeCanvas(const std::string& name, int order = 0) {
        SceneObject* c = world().CreateObject(name);
        c->AddComponent<Canvas>()->sortingOrder = order;
        // Touches reach a canvas through its raycaster; with the raycaster off, its buttons are
        // passed over.
        c->AddComponent<GraphicRaycaster>();
        return c;
    }
    SceneObject* MakePanel(SceneObject* parent, const std::string& name) {
        SceneObject* p = world().CreateObject(name, &parent->transform);
        p->AddComponent<RectTransform>()->StretchFull();
        return p;
    }
    // A button with an image, centred at pos, that counts its clicks.
    Button* MakeButton(SceneObject* parent, const std::string& name, glm::vec2 pos = {540, 960},
                       glm::vec2 size = {200, 100}) {
        SceneObject* b = world().CreateObject(name, &parent->transform);
        auto* rt = b->AddComponent<RectTransform>();
        // Both anchors at the parent's bottom-left corner make pos a canvas coordinate as long as
        // the parent fills the canvas, so the same numbers serve for Tap and HitTest.
        rt->anchorMin = rt->anchorMax = glm::vec2(0);
        rt->anchoredPosition = pos;
        rt->sizeDelta = size;
        // The image is what a touch hits; the button receives the click through it.
        auto* img = b->AddComponent<Image>();
        auto* button = b->AddComponent<Button>();
        button->targetGraphic = img;
        // The name is captured by value because the listener outlives this call.
        button->onClick.AddListener([this, name] { clicks.push_back(name); });
        return button;
    }
    std::vector<std::string> clicks;
};

TEST_F(Ui, ClickIsDeliveredOnlyWhenActiveEnabledAndInteractable) {
    struct Case {
        const char* what;
        // A plain function pointer is enough, as the lambdas in the table capture nothing.
        void (*block)(Button*);
        const char* reason;  // nullptr: delivered
    };
    const Case cases[] = {
        {"plain", [](Button*) {}, nullptr},
        {"object hidden", [](Button* b) { b->gameObject()->SetActive(false); }, "inactive"},
        {"parent hidden", [](Button* b) { b->transform().parent()->gameObject()->SetActive(false); }, "inactive"},
        {"component disabled", [](Button* b) { b->SetEnabled(false); }, "disabled"},
        {"not interactable", [](Button* b) { b->interactable = false; }, "not interactable"},
        {"group not interactable",
         [](Button* b) { b->transform().parent()->gameObject()->AddComponent<CanvasGroup>()->interactable = false; },
         "not interactable"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears away the canvas of the last case, so the path and the touch point lead to this
        // case's button alone.
        world().Reset();
        clicks.clear();
        SceneObject* canvas = MakeCanvas("Canvas");
        Button* b = MakeButton(MakePanel(canvas, "Menu"), "PlayButton");
        c.block(b);
        const auto result = ClickByPath("Canvas/Menu/PlayButton");
        EXPECT_EQ(static_cast<bool>(result), c.reason == nullptr);
        if (c.reason) {
            EXPECT_NE(std::string(result.message()).find(c.reason), std::string::npos) << result.message();
        }
        // A touch goes by the same rules.
        InputDriver::Tap({540, 960});
        RunFrames(1);
        // The plain case counts two clicks, one by path and one by touch. A blocked case must
        // count none from either.
        EXPECT_EQ(clicks.size(), c.reason ? 0u : 2u);
    }
    EXPECT_FALSE(ClickByPath("Canvas/Nowhere"));
}

TEST_F(Ui, PressedButtonIsTheCurrentSelectionDuringItsClick) {
    SceneObject* canvas = MakeCanvas("Canvas");
    Button* a = MakeButton(canvas, "A", {300, 960});
    Button* b = MakeButton(canvas, "B", {800, 960});
    std::vector<SceneObject*> seen;
    // The selection is read inside the click, so it has to be set before the listeners run.
    for (Button* btn : {a, b}) btn->onClick.AddListener([&] { seen.push_back(EventSystem::currentSelectedObject()); });
    ASSERT_TRUE(ClickByPath("Canvas/B"));
    ASSERT_TRUE(ClickByPath("Canvas/A"));
    EXPECT_EQ(seen, (std::vector<SceneObject*>{b->gameObject(), a->gameObject()}));
    // A refused click leaves the selection alone; a destroyed selection reads as empty.
    b->interactable = false;
    EXPECT_FALSE(ClickByPath("Canvas/B"));
    EXPECT_EQ(EventSystem::currentSelectedObject(), a->gameObject());
    Destroy(a->gameObject());
    // Destroying takes effect at the end of a frame; after that the selection must read as null
    // and not as a pointer to a dead object.
    RunFrames(1);
    EXPECT_EQ(EventSystem::currentSelectedObject(), nullptr);
}

TEST_F(Ui, ListenersTakeABoundArgumentAndMayRemoveThemselvesWhileCalled) {
    Button* b = MakeButton(MakeCanvas("Canvas"), "B");
    std::vector<std::string> got;
    b->onClick.AddListener([&](int n) { got.push_back(std::to_string(n)); }, 5);
    b->onClick.AddListener([&](const std::string& s) { got.push_back(s); }, std::string("Menu"));
    int self = 0;
    // The id is known only after AddListener returns, so self is captured by reference and holds
    // the right value by the time of the click. A copy would still be 0.
    self = b->onClick.AddListener([&] {
        got.push_back("once");
        b->onClick.RemoveListener(self);
    });
    ASSERT_TRUE(ClickByPath("Canvas/B"));
    ASSERT_TRUE(ClickByPath("Canvas/B"));
    // Removing a listener in the middle of a call must neither skip nor repeat the others, and the
    // second click lacks "once".
    EXPECT_EQ(got, (std::vector<std::string>{"5", "Menu", "once", "5", "Menu"}));
}

// Canvases of one sort order stack in hierarchy order, whatever order they were made in; a
// canvas destroyed takes no more touches.
TEST_F(Ui, CanvasesOfOneSortOrderStackInHierarchyOrder) {
    SceneObject* holder = world().CreateObject("Holder");
    // Adds a full-size canvas with one button at the centre, so all of them compete for the same
    // point.
    auto canvasUnder = [&](SceneObject* parent, const std::string& name) {
        SceneObject* c = parent ? world().CreateObject(name, &parent->transform) : world().CreateObject(name);
        c->AddComponent<RectTransform>()->StretchFull();
        c->AddComponent<Canvas>();
        c->AddComponent<GraphicRaycaster>();
        MakeButton(c, name + "Button");
        return c;
    };
    SceneObject* x = canvasUnder(holder, "X");
    SceneObject* r = canvasUnder(nullptr, "R");
    SceneObject* y = canvasUnder(holder, "Y");  // made last, yet before R in the hierarchy
    // The hierarchy reads Holder, X, Y, R, and the last one lies on top.
    EXPECT_EQ(EventSystem::HitTest({540, 960})->name(), "RButton");
    world().Destroy(r);
    RunFrames(1);
    EXPECT_EQ(EventSystem::HitTest({540, 960})->name(), "YButton");
    // Sort order comes before hierarchy: at -1, Y falls below X although it follows it.
    y->GetComponent<Canvas>()->sortingOrder = -1;
    EXPECT_EQ(EventSystem::HitTest({540, 960})->name(), "XButton");
    x->SetActive(false);
    EXPECT_EQ(EventSystem::HitTest({540, 960})->name(), "YButton");
}

TEST_F(Ui, TapGoesToTheTopmostGraphic) {
    SceneObject* low = MakeCanvas("Low", 0);
    SceneObject* high = MakeCanvas("High", 5);
    MakeButton(high, "HighButton", {540, 960});
    MakeButton(low, "Under", {540, 960});
    MakeButton(low, "Over", {540, 960});  // later in the same canvas: on top of Under
    MakeButton(low, "Side", {200, 300});
    // High wins by its sort order of 5, although its button was made before those of Low.
    EXPECT_EQ(EventSystem::HitTest({540, 960})->name(), "HighButton");
    EXPECT_EQ(EventSystem::HitTest({200, 300})->name(), "Side");
    EXPECT_EQ(EventSystem::HitTest({900, 1800}), nullptr);
    // Many points hit-tested in one walk answer as each point alone, through every change below.
    const std::vector<glm::vec2> points = {{540, 960}, {200, 300}, {900, 1800}, {540, 960}};
    const auto agree = [&] {
        std::vector<Selectable*> alone;
        for (const glm::vec2& p : points) alone.push_back(EventSystem::HitTest(p));
        EXPECT_EQ(EventSystem::HitTestAll(points), alone);
    };
    agree();
    // A tap by path is a finger on the middle of the button: a covered one is not pressed, and the
    // failure names what took the tap.
    const auto covered = ClickByPath("Low/Under");
    EXPECT_FALSE(covered);
    EXPECT_NE(std::string(covered.message()).find("\"High/HighButton\", which covers it"), std::string::npos)
        << covered.message();
    EXPECT_TRUE(clicks.empty());

    // The canvas is still there and still on top, but it no longer takes touches.
    high->GetComponent<GraphicRaycaster>()->SetEnabled(false);
    EXPECT_EQ(EventSystem::HitTest({540, 960})->name(), "Over");
    agree();
    // A graphic that is no raycast target lets the hit fall through to the one below it.
    world().Find("Low/Over")->GetComponent<Image>()->raycastTarget = false;
    EXPECT_EQ(EventSystem::HitTest({540, 960})->name(), "Under");
    agree();

    // A full-screen image with no button swallows the tap; a group that does not block lets it through.
    SceneObject* blocker = MakePanel(low, "Blocker");
    blocker->AddComponent<Image>();
    // The hit test answers with the button or other control that was hit, so a bare image on top
    // gives null even though it stops the touch.
    EXPECT_EQ(EventSystem::HitTest({540, 960}), nullptr);
    agree();
    const auto swallowed = ClickByPath("Low/Under");
    EXPECT_NE(std::string(swallowed.message()).find("\"Low/Blocker\", which covers it and is no button"),
              std::string::npos)
        << swallowed.message();
    // The group sits on the blocker itself, so its image stays in place while touches pass through
    // it.
    blocker->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    EXPECT_EQ(EventSystem::HitTest({540, 960})->name(), "Under");
    agree();

    InputDriver::Tap({200, 300});
    RunFrames(1);
    // Side lies under the blocker as well, so this tap also shows that the group lets real touches
    // through.
    EXPECT_EQ(clicks, (std::vector<std::string>{"Side"}));
    // A drag is a swipe, not a tap.
    InputDriver::Drag({200, 300}, {200, 700});
    RunFrames(1);
    EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(Ui, RectLayoutFollowsAnchorsPivotAndScale) {
    SceneObject* panel = MakePanel(MakeCanvas("Canvas"), "Panel");
    auto* prt = panel->GetComponent<RectTransform>();
    prt->anchorMin = {0, 0};
    prt->anchorMax = {0.5f, 1};  // left half, inset 40 on each side
    // The left half is 540 wide and 1920 high. Taking 80 off each size about the centre leaves x
    // from 40 to 500 and y from 40 to 1880.
    prt->sizeDelta = {-80, -80};
    Rect r = prt->CanvasRect();
    EXPECT_EQ(r.min, glm::vec2(40, 40));
    EXPECT_EQ(r.max, glm::vec2(500, 1880));

    SceneObject* child = world().CreateObject("Child", &panel->transform);
    auto* crt = child->AddComponent<RectTransform>();
    crt->anchorMin = crt->anchorMax = {1, 1};  // top-right corner of the panel
    crt->pivot = {1, 1};
    crt->sizeDelta = {100, 50};
    crt->anchoredPosition = {-10, -10};
    // The panel's corner is at (500, 1880) and the offset puts the child's own top-right corner at
    // (490, 1870). Its size of 100 by 50 then reaches left and down to (390, 1820).
    r = crt->CanvasRect();
    EXPECT_EQ(r.min, glm::vec2(390, 1820));
    EXPECT_EQ(r.max, glm::vec2(490, 1870));

    panel->transform.SetLocalScale({0, 0, 1});  // a toast before it grows
    r = crt->CanvasRect();
    // A parent scale of 0 must give an empty rectangle and not an invalid one.
    EXPECT_EQ(r.size(), glm::vec2(0));
}

TEST_F(Ui, ValuesAreClamped) {
    auto* img = world().CreateObject("I")->AddComponent<Image>();
    for (auto [in, out] : std::vector<std::pair<float, float>>{{-0.25f, 0}, {0.3f, 0.3f}, {1.7f, 1}}) {
        img->SetFillAmount(in);
        EXPECT_FLOAT_EQ(img->fillAmount(), out);
    }
    auto* slider = world().CreateObject("S")->AddComponent<Slider>();
    std::vector<float> changes;
    slider->onValueChanged.AddListener([&](float v) { changes.push_back(v); });
    slider->SetValue(0.4f);
    // Clamped before it is stored and reported, so listeners get 1 and not 3; that is why setting
    // 1 next is no change.
    slider->SetValue(3);
    slider->SetValue(1);  // unchanged: no call
    slider->SetValueWithoutNotify(0.2f);
    EXPECT_EQ(changes, (std::vector<float>{0.4f, 1}));
    EXPECT_FLOAT_EQ(slider->value(), 0.2f);
}

TEST_F(Ui, ToggleGroupKeepsOneOn) {
    SceneObject* canvas = MakeCanvas("Canvas");
    auto* group = canvas->AddComponent<ToggleGroup>();
    std::vector<Toggle*> t;
    std::vector<std::string> log;
    for (int i = 0; i < 3; ++i) {
        SceneObject* o = world().CreateObject(text::Concat("T", i), &canvas->transform);
        Toggle* tg = o->AddComponent<Toggle>();
        // Joining comes before the listener is added, so the switching off that happens on joining
        // leaves no entry in the log.
        tg->SetGroup(group);
        tg->onValueChanged.AddListener([&log, i](bool on) { log.push_back(text::Concat(i, on ? "+" : "-")); });
        t.push_back(tg);
    }
    EXPECT_TRUE(t[0]->isOn());  // the first joined on, the others were turned off
    EXPECT_FALSE(t[1]->isOn());
    // The group's rule is under test, not the touch: these toggles have no rectangle to tap.
    ASSERT_TRUE(t[2]->Press());
    ASSERT_TRUE(t[2]->Press());  // the only one on stays on
    // Turning the third toggle on first turns off the one that was on, hence "0-" before "2+". The
    // refused second press reports nothing.
    EXPECT_EQ(log, (std::vector<std::string>{"0-", "2+"}));
    EXPECT_TRUE(t[2]->isOn());
    group->allowSwitchOff = true;
    // With allowSwitchOff set, the last toggle may go off and the group may be left with none on.
    t[2]->SetIsOn(false);
    EXPECT_FALSE(group->AnyTogglesOn());
}

}  // namespace
