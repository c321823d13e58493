/*
 * Hands out shared values by name from one static table for each kind of asset. The Get functions
 * all go through one template, which finds the entry or makes it with its start value. Entries are
 * not removed, so a returned reference stays good while the table grows, and a reset changes
 * values in place.
 */
#include "platform/assets/SharedVariables.h"

#include <map>

#include "platform/core/Statics.h"

namespace {

// One table per kind; the first Get of a name creates the asset with its start value.
template <class A, class V>
A& GetOrMake(const std::string& name, V initial) {
    // Belongs to one instance of the template, so an int and a float asset may share a name
    // without meeting.
    static std::map<std::string, std::unique_ptr<A>> table;
    static bool registered = false;
    // The first Get of a kind registers one reset for its whole table, including the entries added
    // later.
    if (!registered) {
        registered = true;
        Statics::Register([] {
            for (auto& [n, a] : table) a->value_reset();
        });
    }
    auto it = table.find(name);
    // The start value passed is ignored for an existing asset: after a first Get with 0, a Get
    // with 5 still resets to 0.
    if (it != table.end()) return *it->second;
    auto a = std::make_unique<A>();
    a->name = name;
    a->initial = initial;
    a->value_reset();
    return *table.emplace(name, std::move(a)).first->second;
}

}  // namespace

// Small adaptors so the table above can reset every kind alike.
struct SharedIntAsset : SharedInt {
    // The table holds this exact type, so the reset needs no virtual function, while callers see
    // only the base.
    void value_reset() { value = initial; }
};
struct SharedFloatAsset : SharedFloat {
    void value_reset() { value = initial; }
};
struct SharedFlagListAsset : SharedFlagList {
    void value_reset() { flags = initial; }
};
struct SharedObjectListAsset : SharedObjectList {
    void value_reset() { items = initial; }
};

SharedInt& SharedInt::Get(const std::string& name, int initial) {
    return GetOrMake<SharedIntAsset>(name, initial);
}
SharedFloat& SharedFloat::Get(const std::string& name, float initial) {
    return GetOrMake<SharedFloatAsset>(name, initial);
}
SharedFlagList& SharedFlagList::Get(const std::string& name, std::vector<bool> initial) {
    return GetOrMake<SharedFlagListAsset>(name, std::move(initial));
}
SharedObjectList& SharedObjectList::Get(const std::string& name, std::vector<std::string> initial) {
    return GetOrMake<SharedObjectListAsset>(name, std::move(initial));
}
