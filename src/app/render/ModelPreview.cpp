/*
 * Draws a single library model into an offscreen texture, to show as a picture or read back as
 * pixels. Texture and Turning look up a target by a text key and have Render fill it, while Pixels
 * uses a target of its own and frees it afterwards. Render creates a target's GL objects on first
 * use. All of this needs a current OpenGL context, the destructor included.
 */
#include "app/render/ModelPreview.h"

#include <algorithm>
#include <cstdio>

#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>
#include <glm/gtc/matrix_transform.hpp>

#include "app/render/GlRenderer.h"
#include "app/render/Models.h"

ModelPreview::~ModelPreview() {
    for (auto& [key, t] : cache_) {
        glDeleteFramebuffers(1, &t.fbo);
        glDeleteTextures(1, &t.texture);
    }
    for (auto& [size, depth] : depths_) glDeleteRenderbuffers(1, &depth);
}

// Targets of one size share a depth buffer, which works because Render clears the depth before
// each drawing. It outlives the targets and is freed in the destructor.
unsigned ModelPreview::DepthBuffer(int size) {
    auto [it, fresh] = depths_.try_emplace(size, 0u);
    if (fresh) {
        glGenRenderbuffers(1, &it->second);
        glBindRenderbuffer(GL_RENDERBUFFER, it->second);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size, size);
    }
    return it->second;
}

// Returns false for an unknown model before any GL call, so callers can drop a new target without
// freeing anything.
bool ModelPreview::Render(const std::string& model, glm::vec4 color, Target& t, float turn) {
    const ModelLibrary& lib = ModelLibrary::Get();
    const int index = lib.Find(model);
    if (index < 0) return false;
    // The caller's framebuffer and viewport, put back at the end (read before ours is bound).
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    if (!t.fbo) {
        glGenFramebuffers(1, &t.fbo);
        glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
        glGenTextures(1, &t.texture);
        glBindTexture(GL_TEXTURE_2D, t.texture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.size, t.size, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        // The default minifying filter wants mipmaps; with level 0 alone the texture would be
        // incomplete.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.texture, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, DepthBuffer(t.size));
    }
    glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);

    // The model at its authored size (the unit mesh times the scale it undoes), framed by its bounds.
    const ModelDef& def = lib.def(static_cast<size_t>(index));
    const glm::vec3 center = (def.boundsMin + def.boundsMax) * 0.5f;
    // Half the bounds' diagonal, so the model fits the view at every turn; the floor keeps the
    // projection from collapsing when the bounds are a point.
    const float radius = std::max(glm::length(def.boundsMax - def.boundsMin) * 0.5f, 1e-3f);
    CameraView cam;
    const glm::vec3 from = glm::vec3(glm::rotate(glm::mat4(1), glm::radians(def.view), glm::vec3(0, 1, 0)) *
                                     glm::vec4(glm::normalize(glm::vec3(0.45f, 0.5f, 1.0f)), 0));
    // The projection is orthographic, so distance only has to keep the model between its planes:
    // with radius 2 the eye is 8 away, the model spans depths 6 to 10 and the planes lie at 2 and
    // 16.
    const glm::vec3 eye = center + from * radius * 4.0f;
    cam.view = glm::lookAt(eye, center, {0, 1, 0});
    // Drawn upside down, so the texture's first row is the picture's top, as the UI's textures are;
    // the flip turns the triangles' winding round.
    cam.projection = glm::scale(glm::mat4(1), glm::vec3(1, -1, 1)) *
                     glm::ortho(-radius, radius, -radius, radius, radius, radius * 8);
    cam.clearColor = glm::vec4(0);
    cam.mirrored = true;
    LightSetup light;
    light.direction = glm::normalize(glm::vec3(-0.4f, -1.0f, -0.6f));
    MeshBatches opaque(kPrimitiveMeshes + lib.size()), transparent(opaque.size());
    // Turned about the upright line through the middle of its bounds, so it spins in place.
    const glm::vec3 axis(center.x, 0, center.z);
    const glm::mat4 m = glm::translate(glm::mat4(1), axis) * glm::rotate(glm::mat4(1), glm::radians(turn), {0, 1, 0}) *
                        glm::translate(glm::mat4(1), -axis) * glm::scale(glm::mat4(1), def.unscale);
    // The inverse transpose keeps normals perpendicular to their surfaces when the scale differs
    // by axis. Alpha is forced to 1, so the cache keys can leave it out.
    opaque[kPrimitiveMeshes + static_cast<size_t>(index)].push_back(
        {m, glm::transpose(glm::inverse(glm::mat3(m))), glm::vec4(glm::vec3(color), 1)});
    gl_.BeginFrame(t.size, t.size, cam);
    // Alpha 0 leaves the background around the model transparent.
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    gl_.DrawMeshes(opaque, transparent, cam, light);

    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<unsigned>(previous));
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    return true;
}

unsigned ModelPreview::Texture(const std::string& model, glm::vec4 color, int size) {
    char key[96];
    // Colours equal to three decimals share a picture. The key holds the size as asked, so 8 and
    // 16 get separate entries though both are drawn at 16 pixels.
    std::snprintf(key, sizeof key, "|%.3f,%.3f,%.3f|%d", color.r, color.g, color.b, size);
    auto [it, fresh] = cache_.try_emplace(model + key);
    Target& t = it->second;
    if (fresh) {
        t.size = std::clamp(size, 16, 1024);
        if (!Render(model, color, t, 0)) {
            cache_.erase(it);
            return 0;
        }
    }
    return t.texture;
}

unsigned ModelPreview::Turning(const std::string& model, glm::vec4 color, float turn, int size) {
    char key[96];
    // The suffix keeps the turning picture apart from the still one. A new angle redraws this
    // entry in place, so the texture stays the same.
    std::snprintf(key, sizeof key, "|%.3f,%.3f,%.3f|%d|turning", color.r, color.g, color.b, size);
    auto [it, fresh] = cache_.try_emplace(model + key);
    Target& t = it->second;
    if (fresh) t.size = std::clamp(size, 16, 1024);
    if (fresh || t.turn != turn) {
        if (!Render(model, color, t, turn)) {
            if (fresh) cache_.erase(it);
            return 0;
        }
        t.turn = turn;
    }
    return t.texture;
}

std::vector<uint8_t> ModelPreview::Pixels(const std::string& model, glm::vec4 color, int size, float turn) {
    Target t;
    t.size = std::clamp(size, 16, 2048);
    std::vector<uint8_t> px;
    if (Render(model, color, t, turn)) {
        GLint previous = 0;
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
        glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
        px.resize(static_cast<size_t>(t.size) * static_cast<size_t>(t.size) * 4);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        // Reading starts at the bottom row, which holds the picture's top because of the flip in
        // Render, so the rows come out top first.
        glReadPixels(0, 0, t.size, t.size, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<unsigned>(previous));
    }
    if (t.fbo) {
        glDeleteFramebuffers(1, &t.fbo);
        glDeleteTextures(1, &t.texture);
    }
    return px;
}
