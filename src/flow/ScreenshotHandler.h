#pragma once
// The developer's pattern pictures: each pattern template in turn is copied at the origin and the
// next drawn frame is written as "NNNN_<pattern>.png" into the data directory.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/World.h"

class ScreenshotHandler : public Component {
public:
    static inline Ref<ScreenshotHandler> instance;
    std::vector<Template> AllPatterns;
    std::string actualPatternName;
    bool takeScreenshotOnNextFrame = false;
    int screenshotIDNumber = 1;

    void Awake() override;
    void Update() override;
    void TakeThemAll();
    static void TakeScreenshot_Static(int width, int height);
    void TakeScreenshot(int width, int height);
    // The file the next picture goes to, under the data directory.
    std::string FileName() const;

private:
    Routine TakeThemAllRoutine();
};
