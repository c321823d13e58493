/*
 * Creates materials and keeps the named ones in a registry, so equal names share one object.
 * Default passes through Shared once and then keeps its own pointer to the result. Resetting the
 * registry drops both, while materials held elsewhere live on.
 */
#include "platform/render/Material.h"

#include <functional>
#include <unordered_map>

#include "platform/core/Statics.h"

namespace {

struct Hash {
    using is_transparent = void;
    // Together with std::equal_to<>, is_transparent lets find take a string_view without building
    // a string.
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

// The named materials of this app run, looked up by view so that asking costs no string.
struct Registry {
    std::unordered_map<std::string, std::shared_ptr<Material>, Hash, std::equal_to<>> byName;
    std::shared_ptr<Material> fallback;  // "Default-Material", once asked for
};

Registry& Materials() {
    // The registry is never deleted, so the pointer captured by the reset callback stays valid.
    static Registry* r = [] {
        auto* reg = new Registry();
        Statics::Register([reg] {
            reg->byName.clear();
            reg->fallback = nullptr;
        });
        return reg;
    }();
    return *r;
}

}  // namespace

std::shared_ptr<Material> Material::Create(std::string name, Color color) {
    auto m = std::make_shared<Material>();
    m->name = std::move(name);
    m->color = color;
    return m;
}

std::shared_ptr<Material> Material::Shared(std::string_view name) {
    auto& byName = Materials().byName;
    auto it = byName.find(name);
    if (it == byName.end()) it = byName.emplace(std::string(name), Create(std::string(name))).first;
    return it->second;
}

// The reference is to the registry's own slot, which a reset empties; copy the pointer to keep the
// material.
const std::shared_ptr<Material>& Material::Default() {
    Registry& r = Materials();
    if (!r.fallback) r.fallback = Shared("Default-Material");
    return r.fallback;
}
