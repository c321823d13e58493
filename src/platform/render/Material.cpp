#include "platform/render/Material.h"

#include <map>

#include "platform/core/Statics.h"

std::shared_ptr<Material> Material::Create(std::string name, Color color) {
    auto m = std::make_shared<Material>();
    m->name = std::move(name);
    m->color = color;
    return m;
}

std::shared_ptr<Material> Material::Shared(const std::string& name) {
    static std::map<std::string, std::shared_ptr<Material>, std::less<>>* registry = [] {
        auto* r = new std::map<std::string, std::shared_ptr<Material>, std::less<>>();
        Statics::Register([r] { r->clear(); });
        return r;
    }();
    auto& m = (*registry)[name];
    if (!m) m = Create(name);
    return m;
}
