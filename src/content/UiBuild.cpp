/*
 * Builds canvas objects from small parts that stack: Ui makes the placed rectangle, Box, Icon and
 * Label add a graphic to it, and MakeButton puts a Label inside a Box. Label passes translated
 * text on to Words, which adds a toggle to the one object EditionSwitches finds or makes. The rest
 * ties built screens to the running game: it switches or registers states, finds the player and
 * guards video buttons. Two lookups are kept in static Refs and run again when the object is gone.
 */
#include "content/UiBuild.h"

#include "ads/HideIfRVNotAvailable.h"
#include "flow/GameStateController.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/render/Color.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "runner/Player.h"
#include "screens/ToggleTextContent_CN_WW.h"

namespace content {

SceneObject* Ui(const std::string& name, SceneObject* parent, glm::vec2 pos, glm::vec2 size) {
    SceneObject* o = World::Get().CreateObject(name, parent ? &parent->transform : nullptr);
    auto* r = o->AddComponent<RectTransform>();
    // With both anchors on one point, sizeDelta is the plain size; spread anchors would add the
    // parent's size to it.
    r->anchorMin = r->anchorMax = glm::vec2(0);
    r->anchoredPosition = pos;
    r->sizeDelta = size;
    return o;
}

SceneObject* Cover(const std::string& name, SceneObject* parent, Color c) {
    SceneObject* o = World::Get().CreateObject(name, &parent->transform);
    o->AddComponent<RectTransform>()->StretchFull();
    if (c.a > 0) o->AddComponent<Image>()->color = c;
    return o;
}

Image* Box(const std::string& name, SceneObject* parent, glm::vec2 pos, glm::vec2 size, Color c) {
    auto* image = Ui(name, parent, pos, size)->AddComponent<Image>();
    image->color = c;
    return image;
}

Image* Icon(const std::string& name, SceneObject* parent, const char* sprite, glm::vec2 pos, float side) {
    auto* img = Ui(name, parent, pos, {side, side})->AddComponent<Image>();
    if (sprite) img->sprite = sprite;
    img->raycastTarget = false;
    return img;
}

Text* Label(const std::string& name, SceneObject* parent, const std::string& words, const char* chinese,
            glm::vec2 pos, float fontSize, glm::vec2 size) {
    auto* t = Ui(name, parent, pos, size)->AddComponent<Text>();
    t->text = words;
    t->fontSize = fontSize;
    // Words copies the text as the English wording, so it must be set before this call.
    return chinese ? Words(t, chinese) : t;
}

Button* MakeButton(const std::string& name, SceneObject* parent, const std::string& caption,
                   const char* chinese, glm::vec2 pos, glm::vec2 size, ButtonLook look) {
    SceneObject* o = Box(name, parent, pos, size, look.color)->gameObject();
    auto* b = o->AddComponent<Button>();
    // A child counts from the box's corner, so half the size is its middle: (230, 80) in a 460 by
    // 160 button. Caption looks this child up by the name "Text".
    Label("Text", o, caption, chinese, size * 0.5f, look.fontSize, size);
    return b;
}

SceneObject* CanvasRoot(const std::string& name, int order, bool takesTaps) {
    SceneObject* o = World::Get().CreateObject(name);
    o->AddComponent<RectTransform>()->StretchFull();
    o->AddComponent<Canvas>()->sortingOrder = order;
    if (takesTaps) o->AddComponent<GraphicRaycaster>();  // taps reach the canvas's buttons
    return o;
}

SceneObject* BackdropCanvas(const std::string& name, int order, Color c) {
    SceneObject* o = CanvasRoot(name, order);
    o->AddComponent<Image>()->color = c;
    return o;
}

Text* Caption(Button* b) {
    return b->transform().Find("Text")->gameObject()->GetComponent<Text>();
}

SceneObject* EditionSwitches() {
    // Every text of a build adds its switch here: the object is looked up once a scene, not by a
    // walk of the whole scene for each text.
    static Ref<SceneObject> known;
    if (known && known->activeInHierarchy()) return known.get();
    World& w = World::Get();
    SceneObject* o = w.Find("EditionSwitches");
    if (!o) o = w.CreateObject("EditionSwitches");
    known = o;
    return o;
}

Text* Words(Text* t, const char* chinese) {
    auto* toggle = EditionSwitches()->AddComponent<ToggleTextContent_CN_WW>();
    toggle->TextToToggle = t;
    toggle->wordsEnglish = t->text;
    toggle->wordsChinese = chinese;
    return t;
}

void SwitchTo(const char* state) {
    if (auto* c = GameStateController::instance()) c->SwitchState(state);
}

void AddState(AState* s) {
    auto* c = World::Get().FindObjectOfType<GameStateController>(true);
    if (!c || !s) return;
    c->states.emplace_back(s);
    // An empty dictionary means the controller has yet to register its list, and the entry just
    // added goes in with the rest. Otherwise the state is registered by hand, with its manager set
    // first.
    if (c->m_StateDict.empty()) return;
    s->manager = c;
    c->m_StateDict.emplace(s->GetName(), Ref<AState>(s));
}

Player* ScenePlayer() {
    // Several screens ask while the scene is built: found once a scene, not by a walk for each.
    static Ref<Player> known;
    // A null result is not kept as an answer: the next call searches again, so asking before the
    // player is built does no harm.
    if (!known) known = World::Get().FindObjectOfType<Player>(true);
    return known.get();
}

void GuardRewardedButton(Button* b) {
    SceneObject* button = b->gameObject();
    // Drawn over the caption but taking no touches: the button under it stays the one tapped.
    SceneObject* cover = World::Get().CreateObject("NoVideoCover", &button->transform);
    cover->AddComponent<RectTransform>()->StretchFull();
    auto* dim = cover->AddComponent<Image>();
    dim->color = Color(0.1f, 0.1f, 0.12f, 0.6f);
    dim->raycastTarget = false;
    // Hidden until the guard shows it. Later siblings draw on top, so the button must have its
    // caption before it comes here, or the caption would lie over the cover.
    cover->SetActive(false);
    auto* guard = button->AddComponent<HideIfRVNotAvailable>();
    guard->buttonToDesactivate = b;
    guard->panelNoADs = cover;
}

}  // namespace content
