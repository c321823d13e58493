#pragma once
// Draws one frame into the current OpenGL context: the scene, the UI canvases over it, then the
// service overlay on top.
#include <string>

#include "app/render/Fonts.h"
#include "app/render/GlRenderer.h"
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

    const SceneDrawer& scene() const { return scene_; }

private:
    void DrawWorldTexts(const CanvasViewport& vp, float height);

    Fonts fonts_;
    GlRenderer gl_;
    SpriteTextures sprites_;
    TextCache texts_;
    SceneDrawer scene_;
    UiDrawer ui_;
};
