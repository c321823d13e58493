#include "runner/PatternsLoader.h"

#include <map>

#include "platform/core/Log.h"
#include "platform/resources/Resources.h"
#include "runner/PatternFactory.h"
#include "runner/PatternFile.h"

const std::vector<Template>& PatternsLoader::LoadFolder(const std::string& folder) {
    // The folders do not change while the game runs: each is read and parsed once per process (and
    // a damaged file reported once), then shared by every scene load. A template holds only its
    // parsed asset, so it outlives the scene.
    static std::map<std::string, std::vector<Template>> cache;
    const std::string key = Resources::root() + "|" + folder;
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    std::vector<Template>& out = cache[key];
    for (TextAsset& a : Resources::LoadFolder("patterns/" + folder, ".pattern")) {
        PatternParse p = PatternFile::Parse(a.text, a.path, a.name);
        if (!p.ok) {
            for (const auto& e : p.errors) Log::Error(e);
            continue;
        }
        out.push_back(PatternFactory::MakeTemplate(std::move(p.asset)));
    }
    if (out.empty()) Log::Error("PatternsLoader: no pattern in \"", folder, "\"");
    return out;
}

void PatternsLoader::Awake() {
    if (instance && instance.get() != this) {
        Destroy(gameObject());
        return;
    }
    instance = this;
    allPatternsTuto = LoadFolder("_Levels_01_Tutorial");
    allPatternsMain = LoadFolder("_Levels_02_Main");
    allPatternsNew = LoadFolder("_Levels_03_New");
    allPatternsLoseTiles = LoadFolder("_Levels_04_LoseTiles");
    allPatternsHard = LoadFolder("_Levels_05_Hard");
}
