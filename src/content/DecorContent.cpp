#include "content/DecorContent.h"

#include <string>
#include <vector>

#include "ads/PurchaseGrants.h"
#include "flow/LevelManager.h"
#include "platform/core/World.h"
#include "platform/resources/Resources.h"
#include "runner/LevelBuilder.h"
#include "runner/LevelLinks.h"
#include "runner/Themes.h"
#include "zoo/DecorData.h"
#include "zoo/DecorsManager.h"

namespace content {
namespace {

// Name, price, how it is sold, and the tint of its ground and walls.
struct DecorRow {
    const char* name;
    int price;
    DecorUnlockType type;
    Color ground, walls;
};

// Decoration 10 comes with the seasonal pack, so it is sold as part of the bundle.
const DecorRow kDecors[] = {
    {"Meadow", 0, DecorUnlockType::normal, {0.45f, 0.75f, 0.35f}, {0.95f, 0.95f, 0.9f}},
    {"Desert", 500, DecorUnlockType::normal, {0.9f, 0.78f, 0.5f}, {0.75f, 0.45f, 0.3f}},
    {"Lagoon", 750, DecorUnlockType::normal, {0.35f, 0.7f, 0.85f}, {0.95f, 0.9f, 0.7f}},
    {"Autumn", 1000, DecorUnlockType::normal, {0.85f, 0.5f, 0.25f}, {0.45f, 0.3f, 0.2f}},
    {"Glacier", 1250, DecorUnlockType::normal, {0.85f, 0.92f, 0.98f}, {0.45f, 0.6f, 0.8f}},
    {"Canyon", 1500, DecorUnlockType::normal, {0.7f, 0.35f, 0.25f}, {0.9f, 0.7f, 0.5f}},
    {"Orchard", 1750, DecorUnlockType::normal, {0.55f, 0.8f, 0.4f}, {0.9f, 0.4f, 0.45f}},
    {"Volcano", 2000, DecorUnlockType::normal, {0.3f, 0.25f, 0.25f}, {0.95f, 0.45f, 0.15f}},
    {"Marsh", 2250, DecorUnlockType::normal, {0.4f, 0.5f, 0.35f}, {0.7f, 0.75f, 0.55f}},
    {"Night", 2500, DecorUnlockType::normal, {0.15f, 0.18f, 0.35f}, {0.85f, 0.85f, 0.4f}},
    {"Winter", 3000, DecorUnlockType::bundle, {0.95f, 0.97f, 1.0f}, {0.8f, 0.15f, 0.2f}},
    {"Blossom", 3500, DecorUnlockType::normal, {0.95f, 0.8f, 0.88f}, {0.55f, 0.75f, 0.45f}},
};

std::vector<Template> DecorTemplates() {
    return {Resources::Load("Decor_Ground"), Resources::Load("Decor_Trees"), Resources::Load("Decor_Rocks"),
            Resources::Load("Decor_Water")};
}

LevelBuilder* ActiveBuilder() {
    for (LevelBuilder* b : World::Get().FindObjectsOfType<LevelBuilder>())
        if (b->gameObject()->activeInHierarchy()) return b;
    return nullptr;
}

}  // namespace

void AddDecorSave(SceneObject* kept) {
    kept->AddComponent<DecorData>();
}

void BuildDecorContent() {
    auto* manager = World::Get().CreateObject("DecorsManager")->AddComponent<DecorsManager>();
    const std::vector<Template> objects = DecorTemplates();
    for (size_t i = 0; i < std::size(kDecors); ++i) {
        SO_Decors d;
        d.name = kDecors[i].name;
        d.price = kDecors[i].price;
        d.imageButton = std::string("Decor_") + kDecors[i].name;
        d.objectsInDecor = objects;
        d.decorUnlockType = kDecors[i].type;
        d.idDecor = static_cast<int>(i);
        manager->decors.push_back(d);
        manager->decorsInShop.push_back(d);
    }
    const Ref<DecorsManager> ref(manager);
    LevelLinks& links = LevelLinks::Get();
    links.decorObjects = [ref] {
        if (!ref) return DecorTemplates();
        // The builder that runs is chosen when the scene starts; it is the one that is active.
        if (!ref->levelBuilder) ref->levelBuilder = ActiveBuilder();
        return ref->WhatDecorToLoad();
    };
    // The colours follow the decoration the level was built in, a trial one included.
    links.selectedDecor = [ref] { return ref ? ref->LastLoadedDecor() : 0; };
    links.decorColorPatterns = [](int decor) -> std::vector<Themes> {
        if (decor < 0 || decor >= static_cast<int>(std::size(kDecors))) return {};
        const DecorRow& r = kDecors[static_cast<size_t>(decor)];
        return {Themes{r.ground, r.walls, Color::white(), r.walls, r.walls}};
    };
    // A trial decoration lasts for one level build.
    links.levelPlaced = [] {
        if (DecorData::instance) DecorData::instance->testLevelOn = false;
    };
    PurchaseGrants::unlockDecorDirectly.value = [ref](int id) {
        if (ref) ref->UnlockDecorDirectly(id);
    };
    if (auto* levels = World::Get().FindObjectOfType<LevelManager>()) {
        levels->setUpTestDecor = [ref] {
            if (ref && DecorData::instance) DecorData::instance->SetUpTesLevel(ref->GetNextDecorToTestPopupIndex());
        };
    }
}

}  // namespace content
