#include "content/BossContent.h"

#include <string>

#include "content/UiBuild.h"
#include "flow/GameStateController.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "runner/BossData.h"
#include "runner/ChallengeManager.h"
#include "runner/ChallengeModeButton.h"
#include "runner/ChallengeModeData.h"
#include "runner/ChallengeModeSelectionState.h"
#include "runner/ChallengeSelectionButton.h"
#include "runner/CharacterWarrior.h"
#include "runner/Player.h"
#include "runner/Projectile.h"
#include "runner/TargetPoint.h"
#include "screens/ToggleTextContent_CN_WW.h"

namespace content {
namespace {

// Bosses are on their own layer; the projectiles look for them there.
constexpr int kBossLayer = 12;

World& W() { return World::Get(); }

SceneObject* Panel(const std::string& name, SceneObject* parent, glm::vec2 pos, glm::vec2 size, Color c) {
    SceneObject* o = Ui(name, parent, pos, size);
    o->AddComponent<Image>()->color = c;
    return o;
}

// A text with its Chinese edition's words (none for numbers).
Text* Label(const std::string& name, SceneObject* parent, const std::string& s, const char* chinese, glm::vec2 pos,
            float fontSize, glm::vec2 size) {
    auto* t = Ui(name, parent, pos, size)->AddComponent<Text>();
    t->text = s;
    t->fontSize = fontSize;
    if (chinese) {
        SceneObject* switches = W().Find("EditionSwitches");
        if (!switches) switches = W().CreateObject("EditionSwitches");
        auto* toggle = switches->AddComponent<ToggleTextContent_CN_WW>();
        toggle->TextToToggle = t;
        toggle->wordsEnglish = s;
        toggle->wordsChinese = chinese;
    }
    return t;
}

Button* MakeButton(const std::string& name, SceneObject* parent, const std::string& caption, const char* chinese,
                   glm::vec2 pos, glm::vec2 size, float fontSize = 54) {
    SceneObject* o = Panel(name, parent, pos, size, Color(0.2f, 0.6f, 1.0f));
    auto* b = o->AddComponent<Button>();
    Label("Text", o, caption, chinese, size * 0.5f, fontSize, size);
    return b;
}

void OpenChallenges() {
    if (auto* c = GameStateController::instance()) c->SwitchState("ChallengeSelection");
}

// The shooter rides on the character; it fires once a boss fight starts its target search.
void BuildShooter() {
    Player* player = FindObjectOfType<Player>(true);
    if (!player) return;
    SceneObject* po = player->gameObject();
    po->AddComponent<TargetPoint>()->targetTransform = po;
    auto* warrior = po->AddComponent<CharacterWarrior>();
    warrior->projectile = [](Transform* parent) {
        SceneObject* o = World::Get().CreateObject("Projectile", parent);
        o->tag = "Projectile";
        o->AddComponent<Projectile>()->BossMask = 1 << kBossLayer;
        return o;
    };
}

ChallengeModeSelectionState* BuildSelection(SceneObject* stateObj) {
    auto* state = stateObj->AddComponent<ChallengeModeSelectionState>();
    SceneObject* canvas = W().CreateObject("CanvasChallengeSelection");
    canvas->AddComponent<RectTransform>()->StretchFull();
    canvas->AddComponent<Canvas>()->sortingOrder = 25;
    state->graphicRaycaster = canvas->AddComponent<GraphicRaycaster>();
    Panel("Panel", canvas, {540, 960}, {1080, 1920}, Color(0, 0, 0, 0.85f));
    Label("Title", canvas, "CHALLENGES", "挑战", {540, 1650}, 80, {900, 120});

    SceneObject* root = Ui("ChallengeButtons", canvas, {540, 1050}, {900, 800});
    auto* manager = canvas->AddComponent<ChallengeManager>();
    manager->buttonsRoot = root;
    for (int i = 0; i < kChallengeButtons; ++i) {
        const glm::vec2 at{150.0f + 300.0f * static_cast<float>(i % 3), 700.0f - 200.0f * static_cast<float>(i / 3)};
        Button* b = MakeButton("Challenge" + std::to_string(i), root, std::to_string(i), nullptr, at, {240, 160});
        auto* c = b->gameObject()->AddComponent<ChallengeSelectionButton>();
        c->imageButton = b->GetComponent<Image>();
        c->numberLevel = b->gameObject()->GetComponentInChildren<Text>();
        c->colorUnlocked = Color(0.2f, 0.6f, 1.0f);
        c->colorlocked = Color(0.35f, 0.35f, 0.4f);
        c->skinLock = Panel("Lock", b->gameObject(), {200, 130}, {50, 50}, Color(0.95f, 0.8f, 0.2f));
        b->onClick.AddListener([m = Ref<ChallengeManager>(manager)] {
            if (m) m->ChooseLevelAndStart();
        });
    }
    MakeButton("CloseButton", canvas, "CLOSE", "关闭", {540, 400}, {420, 150})->onClick.AddListener([] {
        if (auto* c = GameStateController::instance()) c->SwitchState("Menu");
    });
    state->challengeManager = manager;
    state->challengeSelectionCanvas = canvas;
    state->directionsSwipe = W().Find("DirectionSwipe");
    canvas->SetActive(false);
    return state;
}

// The home screen's entry button, one copy per edition.
void BuildEntryButton() {
    SceneObject* menu = W().Find("CanvasMenu");
    if (!menu) return;
    auto* entry = W().CreateObject("ChallengeModeButton")->AddComponent<ChallengeModeButton>();
    Button* ww = MakeButton("ChallengeButton", menu, "CHALLENGES", nullptr, {140, 780}, {200, 120}, 34);
    Button* cn = MakeButton("ChallengeButtonCN", menu, "挑战", nullptr, {140, 780}, {200, 120});
    ww->onClick.AddListener(OpenChallenges);
    cn->onClick.AddListener(OpenChallenges);
    entry->challengeModeButton = ww->gameObject();
    entry->challengeModeButtonCN = cn->gameObject();
}

}  // namespace

void BuildBossAndChallenges() {
    W().CreateObject("BossData")->AddComponent<BossData>();
    W().CreateObject("ChallengeModeData")->AddComponent<ChallengeModeData>();
    BuildShooter();
    if (auto* controller = FindObjectOfType<GameStateController>(true)) {
        SceneObject* stateObj = W().CreateObject("ChallengeModeSelectionState", &controller->transform());
        controller->states.emplace_back(BuildSelection(stateObj));
    }
    BuildEntryButton();
}

}  // namespace content
