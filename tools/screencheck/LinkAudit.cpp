/*
 * Walks the whole scene from its roots, asks each component for its links and reports those that
 * are empty without a stated reason. What was reported and which components declared links are
 * remembered in the object, so repeated checks of changing screens neither repeat a finding nor
 * count a component twice.
 */
#include "LinkAudit.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "ScreenAudit.h"
#include "platform/core/Links.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"

namespace {

// The demangled name is allocated by the C++ runtime and must be freed here; when demangling
// fails, the raw type name serves.
std::string TypeName(const Component& c) {
    int status = 0;
    char* name = abi::__cxa_demangle(typeid(c).name(), nullptr, nullptr, &status);
    std::string s = status == 0 && name ? name : typeid(c).name();
    std::free(name);
    return s;
}

void Visit(const SceneObject* obj, const std::function<void(const SceneObject*, const Component&)>& fn) {
    for (const auto& c : obj->components()) fn(obj, *c);
    for (Transform* child : obj->transform.children()) Visit(child->gameObject(), fn);
}

}  // namespace

void LinkAudit::Check(const std::function<void(Violation)>& report) {
    for (Transform* root : World::Get().RootTransforms()) {
        Visit(root->gameObject(), [&](const SceneObject* obj, const Component& c) {
            LinkList links;
            c.DeclareLinks(links);
            if (links.links.empty()) return;
            const std::string type = TypeName(c);
            const std::string path = PathOf(obj);
            // Components without links are not counted, and two of one type at the same path count
            // as one.
            declaring_.insert(type + "@" + path);
            for (const LinkList::Link& l : links.links) {
                if (l.set || l.whyOptional) continue;
                // A link left empty on many copies (tiles, pucks, cells) is one finding: the first
                // copy met names it.
                if (!reported_.insert(type + "." + l.name).second) continue;
                report({"link-unset", save_, "*", path + ":" + type + "." + l.name,
                        "the scene leaves this link of " + type + " empty"});
            }
        });
    }
}
