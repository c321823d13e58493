#include "runner/PatternsLoader.h"

#include "platform/core/Log.h"
#include "platform/resources/Resources.h"
#include "runner/PatternFactory.h"
#include "runner/PatternFile.h"

std::vector<Template> PatternsLoader::LoadFolder(const std::string& folder) {
    std::vector<Template> out;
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
