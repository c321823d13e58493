/*
 * Dresses the loading cover for the current level and region, then polls until both the level and
 * the ads SDK are ready. The build can be reported by event or by the polled levelBuilt; both end
 * in the same flag, which the routine started in Start reads.
 */
#include "screens/PanelProtectionLag.h"

#include "ads/AdsManager.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"
#include "runner/LevelBuilder.h"

namespace {
// L mod n, never negative (a damaged level number must not index outside the arrays).
size_t Cycle(int level, size_t n) {
    // n must not be zero, so callers test for an empty list first. With n = 5, level 7 gives 2,
    // and level -1 gives -1, then 4.
    const long long m = static_cast<long long>(n);
    return static_cast<size_t>(((level % m) + m) % m);
}

void Tint(const Ref<SceneObject>& obj, const Color& c) {
    if (!obj) return;
    if (auto* img = obj->GetComponent<Image>()) img->color = c;
}

void Show(const Ref<SceneObject>& obj, bool on) {
    if (obj) obj->SetActive(on);
}
}  // namespace

void PanelProtectionLag::Awake() {
    levelBuilderComplete = false;
    gameObject()->SetActive(true);
}

void PanelProtectionLag::OnEnable() {
    LevelBuilder::OnLevelBuilderComplete.Add([this] { OnLevelBuilderComplete(); }, this);
}

void PanelProtectionLag::OnDisable() { LevelBuilder::OnLevelBuilderComplete.RemoveOwner(this); }

void PanelProtectionLag::Start() {
    // An unbound level counts as 0, and an unbound region shows the WW logos.
    const int level = currentLevel ? currentLevel() : 0;
    const bool cn = chineseVersion && chineseVersion();
    Show(logo_CN_In, cn);
    Show(logo_CN_Out, cn);
    Show(logo_WW_In, !cn);
    Show(logo_WW_Out, !cn);
    if (!colorsLogo.empty()) {
        const Color& c = colorsLogo[Cycle(level, colorsLogo.size())];
        Tint(logo_WW_In, c);
        Tint(logo_CN_In, c);
    }
    if (!colorsBG.empty() && BG) BG->color = colorsBG[Cycle(level, colorsBG.size())];
    if (BG_Images.empty()) {
        Log::Error("PanelProtectionLag: no background pictures");
    } else {
        activeImg = static_cast<int>(Cycle(level, BG_Images.size()));
        Show(BG_Images[static_cast<size_t>(activeImg)], true);
    }
    timer = 0;
    StartRoutine(TestCanIHideThePanel());
}

void PanelProtectionLag::Update() {
    const size_t i = static_cast<size_t>(activeImg);
    if (i < BG_ImgFill.size() && BG_ImgFill[i]) BG_ImgFill[i]->SetFillAmount(timer);
    // The bar follows time, not loading progress: at twice the elapsed time it reaches 1 after
    // half a second.
    timer += 2 * Time::deltaTime;
}

bool PanelProtectionLag::SdkReady() const { return AdsManager::instance && AdsManager::instance->CXAdsReady; }

Routine PanelProtectionLag::TestCanIHideThePanel() {
    // Sampled once before the wait: an SDK that was not ready at this point adds 0.25 seconds to
    // the settling time, 0.75 in all.
    const bool ready = SdkReady();
    for (;;) {
        // Polling also catches a level that was finished before this cover began to listen for the
        // event.
        if (!levelBuilderComplete && levelBuilt && levelBuilt()) levelBuilderComplete = true;
        if (levelBuilderComplete && SdkReady()) break;
        co_await WaitForSeconds(0.04);
    }
    co_await WaitForSeconds(0.5);
    if (!ready) co_await WaitForSeconds(0.25);
    if (OnProgressBarProgressionComplete.HasListeners()) OnProgressBarProgressionComplete.Raise();
    Show(crossPromo, true);
    gameObject()->SetActive(false);
    levelBuilderComplete = false;
}

Routine PanelProtectionLag::ProgressBarreAntiLag() {
    co_await NextFrame();
    StartRoutine(TestCanIHideThePanel());
}
