#include "LinkAudit.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "ScreenAudit.h"
#include "platform/core/Links.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "flow/DefeatState.h"
#include "flow/GameState.h"
#include "flow/SettingsState.h"
#include "runner/CamMover.h"
#include "runner/CharacterParent_FollowStack.h"
#include "runner/EndOfRun.h"
#include "runner/FollowStackMiddle.h"
#include "runner/Player.h"
#include "runner/TimeAttackManager.h"
#include "runner/TimeAttackPopUpState.h"
#include "screens/MenuState.h"
#include "screens/VictoryState.h"
#include "zoo/DecorsManager.h"
#include "zoo/MapExtensions.h"
#include "zoo/PopUpZooMapState.h"
#include "zoo/ZooHabitat.h"
#include "zoo/ZooMap.h"
#include "zoo/ZooMapManager.h"
#include "zoo/ZooMapState.h"

namespace {

std::string TypeName(const Component& c) {
    int status = 0;
    char* name = abi::__cxa_demangle(typeid(c).name(), nullptr, nullptr, &status);
    std::string s = status == 0 && name ? name : typeid(c).name();
    std::free(name);
    return s;
}

// The components that declare their links (a DeclareLinks member beside their fields).
template <class T>
bool Ask(const Component& c, LinkList& l) {
    const auto* t = dynamic_cast<const T*>(&c);
    if (t) t->DeclareLinks(l);
    return t != nullptr;
}
using Asker = bool (*)(const Component&, LinkList&);
constexpr Asker kDeclaring[] = {
    Ask<Player>, Ask<CamMover>, Ask<CharacterParent_FollowStack>, Ask<FollowStackMiddle>, Ask<EndOfRun>,
    Ask<TimeAttackManager>, Ask<TimeAttackPopUpState>, Ask<MenuState>, Ask<GameState>, Ask<VictoryState>,
    Ask<DefeatState>, Ask<SettingsState>, Ask<ZooMapState>, Ask<PopUpZooMapState>, Ask<ZooMap>,
    Ask<ZooMapManager>, Ask<MapExtensions>, Ask<ZooHabitat>, Ask<DecorsState>};

void Visit(const SceneObject* obj, const std::function<void(const SceneObject*, const Component&)>& fn) {
    for (const auto& c : obj->components()) fn(obj, *c);
    for (Transform* child : obj->transform.children()) Visit(child->gameObject(), fn);
}

}  // namespace

void LinkAudit::Check(const std::function<void(Violation)>& report) {
    for (Transform* root : World::Get().RootTransforms()) {
        Visit(root->gameObject(), [&](const SceneObject* obj, const Component& c) {
            LinkList links;
            for (Asker ask : kDeclaring)
                if (ask(c, links)) break;
            if (links.links.empty()) return;
            const std::string type = TypeName(c);
            const std::string path = PathOf(obj);
            declaring_.insert(type + "@" + path);
            for (const LinkList::Link& l : links.links) {
                if (l.set || l.whyOptional) continue;
                const std::string object = path + ":" + type + "." + l.name;
                if (!reported_.insert(object).second) continue;
                report({"link-unset", save_, "*", object,
                        "the scene leaves this link of " + type + " empty"});
            }
        });
    }
}
