#include "content/FeedbackContent.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "content/Content.h"
#include "content/EffectLooks.h"
#include "content/TriggerMarkers.h"
#include "content/UiBuild.h"
#include "platform/anim/Animation.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TextMesh.h"
#include "platform/resources/Resources.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "runner/BigTreasure.h"
#include "runner/GobackBabyBoy.h"
#include "runner/LookAtCamera.h"
#include "runner/ObjectPooler.h"
#include "runner/PauseSlomo.h"
#include "runner/PerfectEnd.h"
#include "runner/PerfectText.h"
#include "runner/TriggerConfetti.h"
#include "screens/ClearText.h"
#include "screens/PercentageSuccess.h"
#include "screens/PointAdded.h"

namespace content {
namespace {

World& W() {
    return World::Get();
}

using WordList = std::vector<std::string>;

// One list of words per edition, chosen while the scene is built (before any component wakes,
// so the edition comes from the content's switch, not from the scene's VersionConstants).
const WordList& Pick(const WordList& worldwide, const WordList& chinese) {
    return chineseEdition() ? chinese : worldwide;
}

const WordList kCouldBeBetter{"COULD BE BETTER", "KEEP TRYING!"},
    kCouldBeBetterCn{"还可以更好", "继续努力！"};
const WordList kGood{"GOOD!", "NICE!"}, kGoodCn{"不错！", "很好！"};
const WordList kExcellent{"EXCELLENT!", "GREAT!"}, kExcellentCn{"太棒了！", "优秀！"};
const WordList kPerfect{"PERFECT!", "FLAWLESS!"}, kPerfectCn{"完美！", "无懈可击！"};
const WordList kPraise{"PERFECT!", "AMAZING!", "WONDERFUL!"}, kPraiseCn{"完美！", "惊人！", "精彩！"};

constexpr int kPointPoolSize = 5;
constexpr float kPopLength = 1.0f;  // the "clear" and go-back texts
constexpr float kPointLength = 1.0f;

// The run's texts share one box, wide across the middle of the screen.
constexpr glm::vec2 kTextSize{900, 140};

// A text shown while its object's clip plays: the clip's pose shows it, grows it in and out, and
// hides it again at the clip's end.
SceneObject* PopText(const std::string& name, SceneObject* canvas, const std::string& words,
                     const char* chinese, const std::string& clipName) {
    SceneObject* o = W().CreateObject(name, &canvas->transform);
    Text* t = Label("Text", o, words, chinese, {540, 1250}, 96, kTextSize);
    t->gameObject()->SetActive(false);
    auto* anim = o->AddComponent<Animation>();
    anim->playAutomatically = false;
    anim->clip = clipName;
    anim->AddClip(
        {clipName, kPopLength, false, [text = Ref<SceneObject>(t->gameObject())](Transform&, float f) {
             if (!text) return;
             text->SetActive(f < 1);
             const float s = 1.2f * std::sin(std::numbers::pi_v<float> * std::clamp(f, 0.0f, 1.0f));
             text->transform.SetLocalScale(glm::vec3(s));
         }});
    return o;
}

// The grading of the final line: the percentage filled and the congratulation, both hidden until used.
void BuildGrading(SceneObject* canvas) {
    SceneObject* o = W().CreateObject("PercentageSuccess", &canvas->transform);
    auto* grading = o->AddComponent<PercentageSuccess>();
    Text* percent = Label("PercentageText", o, "0 %", nullptr, {540, 1500}, 90, kTextSize);
    percent->gameObject()->SetActive(false);
    Text* congratulation = Label("CongratulationText", o, "", nullptr, {540, 1380}, 72, kTextSize);
    congratulation->gameObject()->SetActive(false);
    grading->percentage = percent;
    grading->congratulationText = congratulation;
    grading->congratulationTextsCouldBeBetter = Pick(kCouldBeBetter, kCouldBeBetterCn);
    grading->congratulationTextsGood = Pick(kGood, kGoodCn);
    grading->congratulationTextsExcellent = Pick(kExcellent, kExcellentCn);
    grading->congratulationTextsPerfect = Pick(kPerfect, kPerfectCn);
}

// A floating "+points" text of the pool: it lives on the run screen and hides at the end of its state.
SceneObject* MakePointAdded(Ref<SceneObject> canvas) {
    if (!canvas) return nullptr;
    Text* t = Label("PointAdded", canvas.get(), "+1", nullptr, {540, 1000}, 60, kTextSize);
    SceneObject* o = t->gameObject();
    auto* point = o->AddComponent<PointAdded>();
    point->textAddedText = t;
    auto* animator = o->AddComponent<Animator>();
    animator->SetStateLength("MoveFadeAnim", kPointLength);
    animator->AddEvent("MoveFadeAnim", kPointLength, [p = Ref<PointAdded>(point)] {
        if (p) p->SetInactive();
    });
    point->animator = animator;
    return o;
}

void BuildPointPool(SceneObject* canvas) {
    auto* pooler = W().CreateObject("ObjectPooler")->AddComponent<ObjectPooler>();
    pooler->pools.push_back({"PointAdded",
                             [c = Ref<SceneObject>(canvas)](Transform*) { return MakePointAdded(c); },
                             kPointPoolSize});
}

// ---- the chest room's props ---------------------------------------------------------------------

SceneObject* Body(const std::string& name, const char* model, Transform* parent, glm::vec3 center, glm::vec3 size,
                  Color color) {
    SceneObject* o = W().CreateObject(name, parent);
    auto* r = o->AddComponent<MeshRenderer>();
    r->UseModel(model);
    r->meshCenter = center;
    r->meshSize = size;
    auto m = Material::Shared("Treasure_" + name);
    m->color = color;
    r->SetSharedMaterial(m);
    return o;
}

SceneObject* Burst(const std::string& name, Transform* parent, glm::vec3 at, const ParticleLook& look) {
    SceneObject* o = W().CreateObject(name, parent);
    o->transform.SetLocalPosition(at);
    ApplyLook(*o->AddComponent<ParticleSystem>(), look);
    o->SetActive(false);
    return o;
}

// A box trigger the character passes through; on the layer rays ignore, so no slide sees it.
BoxCollider* Trigger(const std::string& name, Transform* parent, glm::vec3 at, glm::vec3 size) {
    SceneObject* o = W().CreateObject(name, parent);
    o->layer = Physics::IgnoreRaycastLayer;
    o->transform.SetLocalPosition(at);
    auto* box = o->AddComponent<BoxCollider>();
    box->SetSize(size);
    box->isTrigger = true;
    MarkTrigger(o, {0, 0, 0}, size);
    return box;
}

// The treasure: a chest whose lid swings open with its clip, the explosion that follows, and the
// praise over it.
void MakeTreasure(Transform* room) {
    SceneObject* chest = W().CreateObject("BigTreasure", room);
    chest->transform.SetLocalPosition({0, 0, 4.8f});
    Body("Base", "ChestBase", &chest->transform, {0, 0.4f, 0}, {1.6f, 0.8f, 1.0f}, Color(0.55f, 0.35f, 0.15f));
    SceneObject* lid = Body("Lid", "ChestLid", &chest->transform, {0, 0.15f, 0.5f}, {1.6f, 0.3f, 1.0f},
                            Color(0.9f, 0.7f, 0.1f));
    lid->transform.SetLocalPosition({0, 0.8f, -0.5f});
    auto* anim = chest->AddComponent<Animation>();
    anim->playAutomatically = false;
    anim->clip = "OpenChest";
    anim->AddClip({"OpenChest", 0.6f, false, [l = Ref<SceneObject>(lid)](Transform&, float f) {
                       if (l) l->transform.SetLocalEulerAngles({-110.0f * std::clamp(f, 0.0f, 1.0f), 0, 0});
                   }});
    auto* treasure = chest->AddComponent<BigTreasure>();
    treasure->BigExplosionTreasure =
        Burst("BigExplosionTreasure", &chest->transform, {0, 1, 0}, looks::kTreasure);
    // A key the chest drops appears over its open lid.
    SceneObject* keyDrop = W().CreateObject("PositionKey", &chest->transform);
    keyDrop->transform.SetLocalPosition({0, 1.6f, 0});
    treasure->positionKey = keyDrop;
    if (Resources::HasTemplate("Key")) treasure->key = Resources::Load("Key");

    // The praise bursts out with the treasure, so only a perfect end shows it: seen from the line's
    // earlier rooms it would stand far off at the top of the screen, over the run's title. It floats
    // low over the lid, a little toward the camera, where the end's camera shows it between the
    // run's grading and the chest, and between the victory screen's multiplier and its mini game.
    SceneObject* praise = W().CreateObject("PerfectText", &treasure->BigExplosionTreasure->transform);
    praise->transform.SetLocalPosition({0, 0.6f, -0.3f});
    auto* praiseText = praise->AddComponent<TextMesh>();
    praiseText->text = Pick(kPraise, kPraiseCn).front();
    praiseText->characterSize = 0.6f;
    praise->AddComponent<PerfectText>()->differentTextPerfect = Pick(kPraise, kPraiseCn);
    praise->AddComponent<LookAtCamera>();
}

// Entering the room fires two confetti bursts with their sound; the perfect-end check rides along.
void MakeEntryTriggers(Transform* room) {
    BoxCollider* entry = Trigger("ConfettiTrigger", room, {0, 0.5f, 0.5f}, {1, 3, 1});
    auto* confetti = entry->gameObject()->AddComponent<TriggerConfetti>();
    confetti->confetti1 = Burst("Confetti1", room, {-1.5f, 1, 1.5f}, looks::kConfetti);
    confetti->confetti2 = Burst("Confetti2", room, {1.5f, 1, 1.5f}, looks::kConfetti);
    entry->gameObject()->AddComponent<AudioSource>()->clip = AudioClip::Get("ConfettiBurst", 0.6f);
    Trigger("PerfectEnd", room, {0, 0.5f, 1.5f}, {1, 3, 1})->gameObject()->AddComponent<PerfectEnd>();
}

}  // namespace

void BuildFeedback() {
    SceneObject* canvas = W().Find("CanvasGame");
    if (!canvas) return;
    BuildGrading(canvas);

    PopText("ClearText", canvas, "CLEAR!", "清空！", "Clear")->AddComponent<ClearText>();
    PopText("GoBackWarning", canvas, "GO BACK!", "往回走！", "GoBack")->AddComponent<GobackBabyBoy>();

    BuildPointPool(canvas);
    W().CreateObject("PauseSlomo")->AddComponent<PauseSlomo>();
}

std::vector<std::string> FeedbackWords(bool chinese) {
    const WordList* lists[] = {&kCouldBeBetter, &kGood, &kExcellent, &kPerfect, &kPraise};
    const WordList* listsCn[] = {&kCouldBeBetterCn, &kGoodCn, &kExcellentCn, &kPerfectCn, &kPraiseCn};
    std::vector<std::string> out;
    for (const WordList* w : chinese ? listsCn : lists) out.insert(out.end(), w->begin(), w->end());
    return out;
}

Template WithTreasure(Template room) {
    if (!room) return {};
    return [room](Transform* parent) {
        SceneObject* o = room(parent);
        if (!o) return o;
        MakeTreasure(&o->transform);
        MakeEntryTriggers(&o->transform);
        return o;
    };
}

}  // namespace content
