#include "app/render/Presenter.h"

#include "app/overlay/ServiceOverlay.h"
#include "platform/core/Log.h"

Presenter::Presenter()
    : texts_([this](const TextKey& k) { return fonts_.Render(k); }, [](unsigned t) { GlRenderer::DeleteTexture(t); }),
      ui_(texts_, sprites_) {}

bool Presenter::Init(bool chinese, std::string& error) {
    if (!gl_.Init()) {
        error = "the shaders did not build";
        return false;
    }
    std::string why;
    if (!fonts_.Open(chinese, why)) Log::Warning("No UI font (", why, "): texts are not drawn");
    return true;
}

void Presenter::Draw(int width, int height, const ServiceOverlay* overlay) {
    if (width <= 0 || height <= 0) return;
    scene_.Collect(static_cast<float>(width) / static_cast<float>(height));
    gl_.BeginFrame(width, height, scene_.camera);
    if (scene_.hasCamera) gl_.DrawMeshes(scene_.opaque, scene_.transparent, scene_.camera, scene_.light);
    ui_.Begin(CanvasViewport::Fit(width, height));
    ui_.CollectCanvases();
    if (overlay) overlay->Draw(ui_);
    gl_.DrawUi(ui_.vertices, ui_.draws);
    texts_.EndFrame();
}
