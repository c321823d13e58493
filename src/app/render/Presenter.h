#pragma once
// Draws one frame into the current OpenGL context: the scene, the UI canvases over it, then the
// service overlay on top.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "app/render/Fonts.h"
#include "app/render/FrameDamage.h"
#include "app/render/GlRenderer.h"
#include "app/render/ModelPreview.h"
#include "app/render/SceneDrawer.h"
#include "app/render/Sprites.h"
#include "app/render/TextCache.h"
#include "app/render/UiDrawer.h"
#include "app/render/UiLayout.h"

class ServiceOverlay;

class Presenter {
public:
    Presenter();
    // Needs a current OpenGL 3.3 context. A missing font only leaves texts out.
    bool Init(bool chinese, std::string& error);
    void Draw(int width, int height, const ServiceOverlay* overlay);
    void SetQuality(const RenderQuality& q) { gl_.SetQuality(q); }
    // Frames redraw only what changed since the frame before, over what the framebuffer kept of it
    // (only for a framebuffer that keeps its pixels from frame to frame; frames with shadows are
    // always drawn whole, as a moving thing's shadow falls elsewhere).
    void SetPartialRedraw(bool on) {
        partial_ = on;
        damage_.Forget();
    }
    // The next frame is drawn whole: what the framebuffer held is lost or in doubt.
    void RedrawWhole() { damage_.Invalidate(); }
    // What the last Draw redrew.
    const FrameDamage::Region& redrawn() const { return redrawn_; }

    const SceneDrawer& scene() const { return scene_; }
    const GlRenderer& renderer() const { return gl_; }

private:
    void DrawWorldTexts(const CanvasViewport& vp, float height);
    void CollectUi(const CanvasViewport& vp, float height, const ServiceOverlay* overlay);
    // A model picture's texture, or 0 and a request drawn before the frame's scene.
    unsigned ModelPicture(std::string_view model, glm::vec3 color);
    // A turning picture's texture (0 the first time) and a request to draw it at `turn`.
    unsigned TurningPicture(std::string_view model, glm::vec3 color, float turn);
    void RenderRequestedPictures();

    Fonts fonts_;
    GlRenderer gl_;
    SpriteTextures sprites_;
    TextCache texts_;
    SceneDrawer scene_;
    UiDrawer ui_;
    ModelPreview previews_{gl_};
    struct Request {
        uint64_t key;
        std::string model;
        glm::vec3 color;
        float turn = 0;
    };
    std::map<uint64_t, unsigned> pictures_;  // by model and colour; 0: no such model
    std::map<uint64_t, unsigned> turning_;   // the turning pictures, by model and colour
    std::vector<Request> requests_, turns_;
    bool partial_ = false;
    FrameDamage damage_;
    FrameDamage::Region redrawn_;
    std::vector<unsigned> drawnInto_;  // the picture textures drawn this frame
};
