#include "app/render/Presenter.h"

#include <algorithm>

#include "app/overlay/ServiceOverlay.h"
#include "app/render/WorldTextPlacement.h"
#include "platform/render/ScreenCapture.h"
#include "platform/render/TextMesh.h"
#include "platform/core/Log.h"

Presenter::Presenter()
    : texts_([this](const TextKey& k) { return fonts_.Render(k); }, [](unsigned t) { GlRenderer::DeleteTexture(t); }),
      ui_(texts_, sprites_) {
    ui_.modelPicture = [this](std::string_view model, glm::vec3 color) { return ModelPicture(model, color); };
    ui_.turningPicture = [this](std::string_view model, glm::vec3 color, float turn) {
        return TurningPicture(model, color, turn);
    };
}

namespace {
constexpr int kPictureSize = 128;  // texels of a model picture (a shop cell is about that on a phone)

uint64_t PictureKey(std::string_view model, glm::vec3 color) {
    uint64_t h = 1469598103934665603ull;
    for (char c : model) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    for (float v : {color.r, color.g, color.b}) h = (h ^ static_cast<uint64_t>(v * 255.0f + 0.5f)) * 1099511628211ull;
    return h;
}
}  // namespace

unsigned Presenter::ModelPicture(std::string_view model, glm::vec3 color) {
    const uint64_t key = PictureKey(model, color);
    if (auto it = pictures_.find(key); it != pictures_.end()) return it->second;
    for (const Request& r : requests_)
        if (r.key == key) return 0;
    requests_.push_back({key, std::string(model), color});
    return 0;
}

unsigned Presenter::TurningPicture(std::string_view model, glm::vec3 color, float turn) {
    const uint64_t key = PictureKey(model, color);
    const auto it = turning_.find(key);
    // Drawn again at this turn before the frame; the texture stays the same.
    turns_.push_back({key, std::string(model), color, turn});
    return it != turning_.end() ? it->second : 0;
}

// Drawn into textures of their own before the frame begins, so the frame's state is untouched.
void Presenter::RenderRequestedPictures() {
    for (const Request& r : requests_) {
        pictures_[r.key] = previews_.Texture(r.model, glm::vec4(r.color, 1), kPictureSize);
        drawnInto_.push_back(pictures_[r.key]);
    }
    requests_.clear();
    for (const Request& r : turns_) {
        turning_[r.key] = previews_.Turning(r.model, glm::vec4(r.color, 1), r.turn, kPictureSize);
        drawnInto_.push_back(turning_[r.key]);
    }
    turns_.clear();
}

bool Presenter::Init(bool chinese, std::string& error) {
    if (!gl_.Init()) {
        error = "the shaders did not build";
        return false;
    }
    std::string why;
    if (!fonts_.Open(chinese, why)) Log::Warning("No UI font (", why, "): texts are not drawn");
    return true;
}

// A world text shows at its object's place, as tall as its character size makes it at that distance,
// facing the screen; what stands in front of it in the scene hides it, and the screens lie over it.
void Presenter::DrawWorldTexts(const CanvasViewport& vp, float height) {
    const glm::mat4 viewProj = scene_.camera.projection * scene_.camera.view;
    for (const SceneDrawer::WorldText& w : scene_.texts) {
        const std::optional<WorldTextPlacement> p = PlaceWorldText(scene_.camera, w.position, *w.text, vp, height);
        if (!p) continue;
        // The text faces the screen, but what it is written on does not: tested a line's height
        // nearer the eye than its place, a sign it stands on hides none of it.
        const glm::vec3 toEye = scene_.camera.eye - w.position;
        const glm::vec3 front = w.position + (glm::length(toEye) > p->lineHeight ? glm::normalize(toEye) * p->lineHeight : toEye);
        const glm::vec4 nearer = viewProj * glm::vec4(front, 1);
        ui_.depth = nearer.w > 1e-4f ? std::clamp(nearer.z / nearer.w * 0.5f + 0.5f, 0.0f, 1.0f) : 0.0f;
        ui_.AddScaledText(p->rect, w.text->text, p->size, w.text->color.vec());
    }
    ui_.depth = UiDraw::kNoDepth;
}

void Presenter::CollectUi(const CanvasViewport& vp, float height, const ServiceOverlay* overlay) {
    ui_.Begin(vp);
    if (scene_.hasCamera) DrawWorldTexts(vp, height);
    // A picture of the scene alone (the developer's pattern pictures) leaves the screens out.
    if (!ScreenCapture::sceneOnly()) {
        ui_.CollectCanvases();
        if (overlay) overlay->Draw(ui_);
    }
}

void Presenter::Draw(int width, int height, const ServiceOverlay* overlay) {
    if (width <= 0 || height <= 0) return;
    scene_.Collect(static_cast<float>(width) / static_cast<float>(height));
    if (partial_) scene_.camera = damage_.Steady(scene_.camera);
    drawnInto_.clear();
    const CanvasViewport vp = CanvasViewport::Fit(width, height);
    CollectUi(vp, static_cast<float>(height), overlay);
    // Item pictures seen for the first time are drawn now and the screens collected again with them;
    // turning pictures met before are drawn again at their new turn into the textures already used.
    bool fresh = !requests_.empty();
    for (const Request& r : turns_) fresh = fresh || !turning_.count(r.key);
    RenderRequestedPictures();
    if (fresh) {
        CollectUi(vp, static_cast<float>(height), overlay);
        RenderRequestedPictures();
    }
    redrawn_ = {};
    if (partial_ && (!scene_.light.shadows || gl_.quality().shadowMapSize <= 0)) {
        FrameDamage::Frame f;
        f.width = width;
        f.height = height;
        f.camera = &scene_.camera;
        f.light = &scene_.light;
        f.batches = {&scene_.opaque, &scene_.uncast, &scene_.stacked, &scene_.transparent};
        f.vertices = &ui_.vertices;
        f.draws = &ui_.draws;
        f.changedTextures = &drawnInto_;
        redrawn_ = damage_.Take(f, gl_);
    } else {
        damage_.Forget();
    }
    if (!redrawn_.none()) {  // else the framebuffer shows this frame already
        gl_.BeginFrame(width, height, scene_.camera, redrawn_.whole ? nullptr : &redrawn_.rect);
        if (scene_.hasCamera)
            gl_.DrawMeshes(scene_.opaque, scene_.transparent, scene_.camera, scene_.light, &scene_.uncast,
                           &scene_.stacked);
        gl_.DrawUi(ui_.vertices, ui_.draws);
        gl_.EndFrame();
    }
    texts_.EndFrame();
}
