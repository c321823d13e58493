#pragma once
// Shared variables: data assets that several components reference by identity and that outlive
// scene loads (level number, coins, unlocked-skin flags, ...). Each is found by its asset name; a
// fresh app run (Statics::ResetAll) puts every value back to its start value.
#include <memory>
#include <string>
#include <vector>

class SceneObject;

template <class T>
struct SharedValue {
    std::string name;
    T value{};
    T initial{};
};

struct SharedInt : SharedValue<int> {
    static SharedInt& Get(const std::string& name, int initial = 0);
};

struct SharedFloat : SharedValue<float> {
    static SharedFloat& Get(const std::string& name, float initial = 0);
};

struct SharedFlagList {
    std::string name;
    std::vector<bool> flags;
    std::vector<bool> initial;
    static SharedFlagList& Get(const std::string& name, std::vector<bool> initial = {});
};

// A list of scene objects or template names; the objects are held by name so the asset survives loads.
struct SharedObjectList {
    std::string name;
    std::vector<std::string> items;
    std::vector<std::string> initial;
    static SharedObjectList& Get(const std::string& name, std::vector<std::string> initial = {});
};
