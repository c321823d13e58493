#pragma once
// PatternsLoader: the five pattern lists, read from their resource folders when it wakes.
// The position of a pattern in its list is the index the generator selects it by.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/World.h"

class PatternsLoader : public Component {
public:
    static inline Ref<PatternsLoader> instance;

    std::vector<Template> allPatternsTuto, allPatternsMain, allPatternsNew, allPatternsLoseTiles, allPatternsHard;

    void Awake() override;
    // Every pattern file of a folder that reads; a file that does not is reported and left out.
    // Read once per asset root and folder, the same list for every later call.
    static const std::vector<Template>& LoadFolder(const std::string& folder);
};
