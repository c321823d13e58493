/*
 * Keeps one record of values per template name and stamps those values onto each copy of the
 * model. Register supplies the model factory and starting values, other code can change the record
 * through Of, and MakeCopy reads whatever the record holds at that moment.
 */
#include "retention/ItemTemplate.h"

#include <map>

#include "platform/core/SceneObject.h"
#include "platform/core/Statics.h"
#include "platform/resources/Resources.h"
#include "retention/Price.h"
#include "retention/Skin.h"
#include "runner/Puck.h"

namespace {
std::map<std::string, ItemTemplate>& Registry() {
    static std::map<std::string, ItemTemplate> r;
    // Static initialisation runs once, so the clearing callback is registered once however often
    // the registry is used.
    static const int token = Statics::Register([] { r.clear(); });
    (void)token;
    return r;
}
}  // namespace

ItemTemplate& ItemTemplate::Of(const std::string& name) {
    auto [it, made] = Registry().try_emplace(name);
    if (made) it->second.name = name;
    return it->second;
}

void ItemTemplate::Register(const std::string& name, Template make, UnlockType type, int price,
                            bool hasItem) {
    if (!Resources::HasTemplate(name)) Resources::RegisterTemplate(name, std::move(make));
    // A record that Of has already made counts too, and keeps its values.
    if (Registry().count(name)) return;
    ItemTemplate& t = Of(name);
    t.type = type;
    t.price = price;
    t.hasItem = hasItem;
}

SceneObject* ItemTemplate::MakeCopy(const glm::vec3& position, const glm::quat& rotation,
                                    Transform* parent) const {
    Template make = Resources::Load(name);
    if (!make) return nullptr;
    SceneObject* copy = Instantiate(make, position, rotation, parent);
    if (!copy) return nullptr;
    if (auto* skin = copy->GetComponent<Skin>()) {
        skin->newIndex = newIndex;
        skin->isAlreadyUnlocked = isAlreadyUnlocked;
        skin->wasShadowButRejected = wasShadowButRejected;
        skin->skinType = type;
    }
    if (auto* puck = copy->GetComponent<Puck>()) {
        puck->newIndex = newIndex;
        puck->isAlreadyUnlocked = isAlreadyUnlocked;
        puck->puckUnlockType = static_cast<int>(type);
    }
    // A model without a Price gets one, so every copy returned carries the template's price.
    Price* p = copy->GetComponent<Price>();
    if (!p) p = copy->AddComponent<Price>();
    p->price = price;
    return copy;
}
