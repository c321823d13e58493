#pragma once
// A model drawn alone into a texture of its own: the item pictures of the shop cells, buy windows
// and offer popups, and the model viewer's PNGs. Needs a current OpenGL context and the renderer
// whose meshes it draws.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <glm/glm.hpp>

class GlRenderer;

class ModelPreview {
public:
    explicit ModelPreview(GlRenderer& gl) : gl_(gl) {}
    ~ModelPreview();
    ModelPreview(const ModelPreview&) = delete;
    ModelPreview& operator=(const ModelPreview&) = delete;

    // The texture (RGBA, transparent around the model, top row first when read) of `model` in
    // `color`, seen from the front and a little above; kept and reused for the same name and colour.
    // 0 when no model has that name.
    unsigned Texture(const std::string& model, glm::vec4 color, int size = 256);
    // The texture of a turning picture of `model` in `color`, turned `turn` degrees about its
    // upright axis: one texture per name and colour, drawn again whenever the turn changes.
    unsigned Turning(const std::string& model, glm::vec4 color, float turn, int size = 256);
    // Draws once more and reads the pixels back (top row first).
    std::vector<uint8_t> Pixels(const std::string& model, glm::vec4 color, int size, float turn = 0);

private:
    struct Target {
        unsigned fbo = 0, texture = 0;
        int size = 0;
        float turn = 0;  // of the picture last drawn
    };
    bool Render(const std::string& model, glm::vec4 color, Target& t, float turn);
    // One depth buffer for every picture of a size: a picture needs it only while it is drawn.
    unsigned DepthBuffer(int size);

    GlRenderer& gl_;
    std::map<std::string, Target> cache_;
    std::map<int, unsigned> depths_;  // by size
};
