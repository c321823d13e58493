#pragma once
// The loading cover of the game scene. It stays up until the level is built and the publisher
// SDK has reported ready, waits a short settling time, raises `OnProgressBarProgressionComplete`
// (the scene's one signal that play may start), shows the cross-promotion and hides itself.
#include <functional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/render/Color.h"
#include "platform/core/Links.h"

class Image;
class SceneObject;

class PanelProtectionLag : public Component {
public:
    static inline Event<> OnProgressBarProgressionComplete;

    Ref<Image> BG;
    Ref<SceneObject> logo_WW_In, logo_WW_Out;
    Ref<SceneObject> logo_CN_In, logo_CN_Out;
    Ref<SceneObject> crossPromo;
    std::vector<Color> colorsLogo;
    std::vector<Color> colorsBG;
    std::vector<Ref<SceneObject>> BG_Images;
    std::vector<Ref<Image>> BG_ImgFill;  // same order as BG_Images
    int activeImg = 0;
    float timer = 0;
    bool levelBuilderComplete = false;

    // Bound by the scene: the current level (Data.GetCurrentLevel) and the region
    // (VersionConstants.chineseVersion). The level builder's completion event is heard while the
    // cover is enabled; `levelBuilt`, when bound, is polled as well.
    std::function<bool()> levelBuilt;
    std::function<int()> currentLevel;
    std::function<bool()> chineseVersion;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

    // Handler of the level builder's completion.
    void OnLevelBuilderComplete() { levelBuilderComplete = true; }
    Routine TestCanIHideThePanel();
    Routine ProgressBarreAntiLag();

private:
    bool SdkReady() const;
public:
    void DeclareLinks(LinkList& l) const override {
        l.Required("BG", BG);
        l.Required("logo_WW_In", logo_WW_In);
        l.Required("logo_WW_Out", logo_WW_Out);
        l.Required("logo_CN_In", logo_CN_In);
        l.Required("logo_CN_Out", logo_CN_Out);
        l.Required("crossPromo", crossPromo);
        l.Required("BG_Images", BG_Images);
        l.Required("BG_ImgFill", BG_ImgFill);
    }
};
