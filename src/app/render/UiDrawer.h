#pragma once
// Turns the UI model into triangles: screen-space canvases in sort order, and within one canvas the
// objects in hierarchy order (later on top). Images draw their sprite's shape and fill; texts come
// from the text cache; canvas groups fade their subtree; scroll views clip and shift their content;
// a slider's "Fill" image follows its value; a model picture (see Image) shows the texture the
// `modelPicture` source gives it, or, while it has none, the image's children. The overlays draw
// with the same primitives.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/render/GlRenderer.h"
#include "app/render/Sprites.h"
#include "app/render/UiLayout.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

class Canvas;
class Image;
class SceneObject;
class Selectable;
class TextCache;
struct TextTexture;

class UiDrawer {
public:
    UiDrawer(TextCache& texts, SpriteTextures& sprites) : texts_(texts), sprites_(sprites) {}

    void Begin(const CanvasViewport& viewport);
    void CollectCanvases();

    // In canvas units.
    void AddRect(const Rect& r, const glm::vec4& color, SpriteShape shape = SpriteShape::Flat);
    void AddText(const Rect& r, std::string_view text, float fontSize, const glm::vec4& color,
                 Text::Alignment alignment);
    // A text whose size changes from frame to frame (a world text as the camera moves): rasterised
    // at the nearest of a few fixed sizes, at most kLargestScaledText pixels, and stretched to its
    // size, so it does not make a new texture every frame nor a giant one up close.
    void AddScaledText(const Rect& r, std::string_view text, float fontSize, const glm::vec4& color);
    static constexpr int kLargestScaledText = 192;
    static constexpr float kPanelCorner = 28;  // canvas units of a panel's rounded corner

    std::vector<UiVertex> vertices;
    std::vector<UiDraw> draws;
    // The window depth the next triangles are tested at against the scene (a world text's), or none.
    float depth = UiDraw::kNoDepth;
    // The texture of a model's picture in a colour, or 0 while there is none (yet).
    std::function<unsigned(std::string_view model, glm::vec3 color)> modelPicture;
    // The same for a picture turned some degrees about the model's upright axis.
    std::function<unsigned(std::string_view model, glm::vec3 color, float turn)> turningPicture;

private:
    struct State {
        float alpha = 1;
        glm::vec2 offset{0};
        bool clip = false;
        Rect clipRect;
        const SceneObject* scrollContent = nullptr;
        glm::vec2 scrollOffset{0};
        float sliderFill = -1;  // a slider's normalized value for its "Fill" image; < 0: none
    };
    void Visit(const SceneObject* obj, State state, bool isRoot);
    void DrawImage(const Image& img, Rect r, const glm::vec4& color);
    // Draws a model picture; false when it has no texture, so its children stand in.
    bool DrawModelPicture(const Image& img, const Rect& r, const glm::vec4& color);
    void DrawButton(const Selectable& button, const Rect& r, glm::vec4 color);
    void DrawPanel(const Rect& r, const glm::vec4& color);
    void AddQuad(glm::vec2 pixMin, glm::vec2 pixMax, glm::vec2 uvMin, glm::vec2 uvMax, const glm::vec4& color,
                 unsigned texture);
    // A text's texture with the top-left corner of its laid-out box at `at`, scaled by `stretch`.
    void AddTextQuad(const TextTexture& t, glm::vec2 at, float stretch, const glm::vec4& color);
    void AddRadial(const Rect& r, float fill, int method, bool clockwise, const glm::vec4& color, unsigned texture);
    void Push(unsigned texture, const UiVertex* v, int n);
    void SetClip(bool on, const Rect& r);

    TextCache& texts_;
    SpriteTextures& sprites_;
    CanvasViewport vp_;
    bool clipOn_ = false;
    glm::ivec4 scissor_{0};
    std::vector<Canvas*> canvases_;
    std::string scratch_;
};
