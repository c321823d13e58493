#pragma once
// The first-launch cover: the region's logo fills over about three seconds. It gates nothing and
// never hides itself.
#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Links.h"

class Image;
class SceneObject;

class CanvasProtectionFirstTime : public Component {
public:
    Ref<Image> imageProgression, imageProgression1, imageProgression2;
    std::string CN_Logo_Out, CN_Logo_In, WW_Logo_Out, WW_Logo_In;  // sprite names
    // VersionConstants.chineseVersion, bound by the scene until it exists.
    std::function<bool()> chineseVersion;
    // Where the inner logo's random tint is drawn from (a value in [min, max)); unset, the engine's
    // random stream. A scene gives it a stream of its own so the level's draws stay as they are.
    std::function<float(float, float)> tintRange;
    float time = 0;

    void Start() override;
    Routine Fill();
    void DeclareLinks(LinkList& l) const override {
        l.Required("imageProgression", imageProgression);
        l.Required("imageProgression1", imageProgression1);
        l.Required("imageProgression2", imageProgression2);
    }
};
