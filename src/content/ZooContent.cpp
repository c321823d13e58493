#include "content/ZooContent.h"

#include <string>
#include <vector>

#include "ads/RVManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "zoo/Animal.h"
#include "zoo/AnimalMotion.h"
#include "zoo/AnimalVariation.h"
#include "zoo/AnimalsCage.h"
#include "zoo/HabitatDecorationsData.h"
#include "zoo/Lock.h"
#include "zoo/MapExtensionsData.h"
#include "zoo/TimerData.h"
#include "zoo/ZooCentralIslandData.h"

namespace content {
namespace {

World& W() {
    return World::Get();
}

// The species in the cage's order of choice: the first three are those met on the first animal
// levels, the first five those of levels up to 20, 3 to 7 those of levels 21 to 40.
struct Species {
    AnimalType type;
    float height;  // where the NEW badge floats over it
    Color color;
};
const Species kSpecies[] = {
    {AnimalType::Cow, 2.0f, Color(0.95f, 0.95f, 0.9f)},
    {AnimalType::Pig, 1.6f, Color(1.0f, 0.7f, 0.75f)},
    {AnimalType::Rabbit, 1.3f, Color(0.85f, 0.8f, 0.75f)},
    {AnimalType::Goat, 1.8f, Color(0.8f, 0.75f, 0.6f)},
    {AnimalType::Horse, 2.4f, Color(0.55f, 0.35f, 0.2f)},
    {AnimalType::Alpaca, 2.4f, Color(0.95f, 0.9f, 0.8f)},
    {AnimalType::Flamingo, 2.2f, Color(1.0f, 0.5f, 0.6f)},
    {AnimalType::Kangaroo, 2.2f, Color(0.75f, 0.5f, 0.3f)},
    {AnimalType::Turtle, 1.2f, Color(0.35f, 0.6f, 0.3f)},
    {AnimalType::Giraffe, 3.4f, Color(0.95f, 0.75f, 0.3f)},
    {AnimalType::Gorilla, 2.3f, Color(0.25f, 0.25f, 0.28f)},
    {AnimalType::Tiger, 2.0f, Color(1.0f, 0.55f, 0.1f)},
};

// The looks of every species: two common ones, a rare and an epic one, with more locks the rarer.
struct Look {
    const char* suffix;
    AnimalRarity rarity;
    int locks;
    float tint;  // how far the look's colour moves towards gold
};
const Look kLooks[] = {
    {"Plain", AnimalRarity::common, 1, 0.0f},
    {"Spotted", AnimalRarity::common, 2, 0.15f},
    {"Golden", AnimalRarity::rare, 3, 0.6f},
    {"Crystal", AnimalRarity::epic, 4, 0.9f},
};
constexpr int kLockCount = 4;  // the largest lock count above

const std::vector<std::string> kHabitatDecorations = {"Flowers", "Rocks", "Trees", "Pond"};

Color Mix(Color a, Color b, float t) {
    return Color(a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1);
}

SceneObject* Body(const std::string& name, Transform* parent, PrimitiveType shape, glm::vec3 center,
                  glm::vec3 size, const std::string& material, Color color) {
    SceneObject* o = W().CreateObject(name, parent);
    auto* r = o->AddComponent<MeshRenderer>();
    r->primitive = shape;
    r->meshCenter = center;
    r->meshSize = size;
    auto m = Material::Shared(material);
    m->color = color;
    r->SetSharedMaterial(m);
    return o;
}

// One species model, hidden until the cage chooses it; each look is a child it shows or hides.
SceneObject* SpeciesModel(const Species& s, Transform* parent) {
    const std::string species = ToString(s.type);
    SceneObject* model = W().CreateObject(species, parent);
    auto* animal = model->AddComponent<Animal>();
    animal->animalType = s.type;
    animal->animalHeight = s.height;
    for (const Look& look : kLooks) {
        const std::string name = species + "_" + look.suffix;
        const float h = s.height * 0.5f;
        SceneObject* v =
            Body(name, &model->transform, PrimitiveType::Capsule, {0, h * 0.5f, 0}, {0.6f, h * 0.5f, 0.8f},
                 "Animal_" + name, Mix(s.color, Color(1.0f, 0.85f, 0.2f), look.tint));
        // Drawn by the species' model for the look, in its own size, feet on the cage floor.
        auto* drawn = v->GetComponent<MeshRenderer>();
        drawn->meshCenter = glm::vec3(0);
        drawn->meshSize = glm::vec3(1);
        drawn->UseModel("Animal_" + species + (look.rarity == AnimalRarity::common && look.locks == 1 ? "" : std::string("_") + look.suffix));
        v->AddComponent<AnimalVariation>(s.type, look.rarity, name, look.locks);
        animal->allAnimalsVariations.emplace_back(v);
        auto& byRarity = look.rarity == AnimalRarity::common ? animal->commonsVariations
                         : look.rarity == AnimalRarity::rare ? animal->rareVariations
                                                             : animal->epicVariations;
        byRarity.emplace_back(v);
    }
    // One animator for the species, whichever look shows; its motion poses the looks from it.
    auto* animator = model->AddComponent<Animator>();
    animator->defaultState = "Idle";
    animator->SetStateLength("JumpOnce", AnimalMotion::kJumpSeconds);
    animal->animalAnimator = animator;
    auto* motion = model->AddComponent<AnimalMotion>();
    motion->animator = animator;
    motion->looks = animal->allAnimalsVariations;
    model->SetActive(false);
    return model;
}

// A short burst where a lock opened.
SceneObject* LockBurst(Transform* parent) {
    SceneObject* o = W().CreateObject("LockExplosion", parent);
    auto* p = o->AddComponent<ParticleSystem>();
    p->loop = false;
    p->duration = 0.6f;
    p->startColor = Color(1.0f, 0.85f, 0.2f);
    Destroy(o, 1.0f);
    return o;
}

}  // namespace

void AddZooSaves(SceneObject* kept) {
    kept->AddComponent<MapExtensionsData>();
    kept->AddComponent<ZooCentralIslandData>();
    kept->AddComponent<HabitatDecorationsData>()->allDecorationsNames = kHabitatDecorations;
    kept->AddComponent<TimerData>();
}

// A part of the cage drawn by its model (assets/models/zoomap.model, in world units).
SceneObject* CagePart(const std::string& name, Transform* parent, const char* model) {
    SceneObject* o = W().CreateObject(name, parent);
    auto* r = o->AddComponent<MeshRenderer>();
    r->UseModel(model);
    auto m = Material::Shared("CageModels");
    m->color = Color(1, 1, 1);
    r->SetSharedMaterial(m);
    return o;
}

SceneObject* MakeAnimalsCage(Transform* parent) {
    SceneObject* root = W().CreateObject("AnimalsCage", parent);
    CagePart("Bars", &root->transform, "AnimalCageFrame");
    SceneObject* door = CagePart("Door", &root->transform, "AnimalCageDoor");
    // The "OpenCage" reward reaches the cage through the rewarded videos' event.
    auto* cage = root->AddComponent<AnimalsCage>();
    cage->openCageDirectlyReward = &RVManager::OnOpenCageDirectly;
    auto* animator = root->AddComponent<Animator>();
    animator->defaultState = "Closed";
    animator->SetStateLength("OpenDoor", 1.0f);
    animator->AddEvent("OpenDoor", 0.3f, [d = Ref<SceneObject>(door)] {
        if (d) d->SetActive(false);
    });
    cage->animator = animator;

    SceneObject* animals = W().CreateObject("Animals", &root->transform);
    for (const Species& s : kSpecies) cage->allAnimals.emplace_back(SpeciesModel(s, &animals->transform));

    for (int i = 0; i < kLockCount; ++i) {
        SceneObject* l = CagePart("Lock" + std::to_string(i), &door->transform, "CageLock");
        l->transform.SetLocalPosition({-0.75f + 0.5f * static_cast<float>(i), 1.4f, -1.2f});
        l->AddComponent<Lock>()->explosionLock = LockBurst;
        cage->allLocks.emplace_back(l);
    }
    return root;
}

std::vector<AnimalType> ZooSpecies() {
    std::vector<AnimalType> out;
    for (const Species& s : kSpecies) out.push_back(s.type);
    return out;
}

Template SpeciesTemplate(AnimalType type) {
    for (const Species& s : kSpecies)
        if (s.type == type) return [s](Transform* parent) { return SpeciesModel(s, parent); };
    return {};
}

const std::vector<std::string>& HabitatDecorationNames() {
    return kHabitatDecorations;
}

Template WithCage(Template room) {
    if (!room) return {};
    return [room](Transform* parent) {
        SceneObject* o = room(parent);
        if (!o) return o;
        // Beyond the far wall, facing the character that stops on the end hole.
        SceneObject* cage = MakeAnimalsCage(&o->transform);
        cage->transform.SetLocalPosition({0, 0, 4.8f});
        return o;
    };
}

}  // namespace content
