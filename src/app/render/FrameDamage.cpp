#include "app/render/FrameDamage.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// A hair of the view's numbers: a hundredth of a pixel of slide, a fifth of one of turn at the
// distances the game's camera looks.
constexpr float kHair = 2e-4f;
// Past this share of the screen a whole redraw costs no more than the rectangle.
constexpr float kWholeShare = 0.7f;
// Pixels added around every changed thing: filtered texture edges, rounding of the projection.
constexpr float kPad = 2.0f;

// World units and the view's own numbers are held to an absolute hair (a level's far end lies
// hundreds of units out, where a relative one would let the view creep by pixels); the fog's
// distances and the projection to a relative one.
bool Near(float a, float b) { return std::abs(a - b) <= kHair; }
bool NearShare(float a, float b) { return std::abs(a - b) <= kHair * std::max(1.0f, std::abs(a)); }

template <class Close>
bool NearMatrix(const glm::mat4& a, const glm::mat4& b, Close close) {
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            if (!close(a[c][r], b[c][r])) return false;
    return true;
}

bool SameLook(const CameraView& a, const CameraView& b) {
    return a.clearColor == b.clearColor && a.clearColorBuffer == b.clearColorBuffer && a.mirrored == b.mirrored &&
           a.skyTop == b.skyTop && a.skyBottom == b.skyBottom;
}

bool SameCamera(const CameraView& a, const CameraView& b) {
    return SameLook(a, b) && a.view == b.view && a.projection == b.projection && a.eye == b.eye &&
           a.fogStart == b.fogStart && a.fogEnd == b.fogEnd;
}

bool SameLight(const LightSetup& a, const LightSetup& b) {
    return a.direction == b.direction && a.color == b.color && a.ambient == b.ambient &&
           a.skyAmbient == b.skyAmbient && a.groundAmbient == b.groundAmbient && a.shadows == b.shadows &&
           a.shadowStrength == b.shadowStrength;
}

bool SameInstance(const MeshInstance& a, const MeshInstance& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

bool SameRun(const std::vector<UiVertex>& va, const UiDraw& a, const std::vector<UiVertex>& vb, const UiDraw& b) {
    if (a.texture != b.texture || a.count != b.count || a.clip != b.clip || a.depth != b.depth) return false;
    if (a.clip && a.scissor != b.scissor) return false;
    return a.count <= 0 ||
           std::memcmp(&va[static_cast<size_t>(a.first)], &vb[static_cast<size_t>(b.first)],
                       sizeof(UiVertex) * static_cast<size_t>(a.count)) == 0;
}

}  // namespace

CameraView FrameDamage::Steady(const CameraView& camera) const {
    if (!kept_ || !SameLook(camera, camera_) || !NearMatrix(camera.view, camera_.view, Near) ||
        !NearMatrix(camera.projection, camera_.projection, NearShare) || !NearShare(camera.fogStart, camera_.fogStart) ||
        !NearShare(camera.fogEnd, camera_.fogEnd))
        return camera;
    for (int i = 0; i < 3; ++i)
        if (!Near(camera.eye[i], camera_.eye[i])) return camera;
    return camera_;
}

void FrameDamage::Add(glm::vec2 lo, glm::vec2 hi) {
    lo = glm::max(lo - kPad, glm::vec2(0));
    hi = glm::min(hi + kPad, glm::vec2(static_cast<float>(width_), static_cast<float>(height_)));
    if (hi.x <= lo.x || hi.y <= lo.y) return;  // off the screen
    if (hi_.x <= lo_.x) {
        lo_ = lo;
        hi_ = hi;
    } else {
        lo_ = glm::min(lo_, lo);
        hi_ = glm::max(hi_, hi);
    }
}

// The screen box of the cube around the instance's bounding sphere; all of the screen when the
// sphere reaches behind the eye.
void FrameDamage::AddWorld(const MeshInstance& it, const glm::vec4& sphere) {
    const float scale = std::max({glm::length(glm::vec3(it.model[0])), glm::length(glm::vec3(it.model[1])),
                                  glm::length(glm::vec3(it.model[2]))});
    const glm::vec3 centre(it.model * glm::vec4(glm::vec3(sphere), 1));
    const float r = sphere.w * scale;
    glm::vec2 lo(1e30f), hi(-1e30f);
    for (int k = 0; k < 8; ++k) {
        const glm::vec3 corner = centre + r * glm::vec3(k & 1 ? 1 : -1, k & 2 ? 1 : -1, k & 4 ? 1 : -1);
        const glm::vec4 clip = viewProj_ * glm::vec4(corner, 1);
        if (clip.w < 1e-3f) {
            whole_ = true;
            return;
        }
        const glm::vec2 ndc = glm::vec2(clip) / clip.w;
        lo = glm::min(lo, ndc);
        hi = glm::max(hi, ndc);
    }
    const glm::vec2 size(static_cast<float>(width_), static_cast<float>(height_));
    Add((lo + 1.0f) * 0.5f * size, (hi + 1.0f) * 0.5f * size);
}

// UI vertices are in pixels from the top-left corner.
void FrameDamage::AddUi(const std::vector<UiVertex>& vertices, const UiDraw& d) {
    if (d.count <= 0) return;
    glm::vec2 lo(1e30f), hi(-1e30f);
    for (int i = d.first; i < d.first + d.count; ++i) {
        lo = glm::min(lo, vertices[static_cast<size_t>(i)].pos);
        hi = glm::max(hi, vertices[static_cast<size_t>(i)].pos);
    }
    const float h = static_cast<float>(height_);
    Add({lo.x, h - hi.y}, {hi.x, h - lo.y});
}

FrameDamage::Region FrameDamage::Take(const Frame& f, const GlRenderer& gl) {
    whole_ = !kept_ || invalid_ || f.width != width_ || f.height != height_ || !SameCamera(*f.camera, camera_) ||
             !SameLight(*f.light, light_);
    for (size_t k = 0; k < f.batches.size() && !whole_; ++k) whole_ = f.batches[k]->size() != batches_[k].size();
    width_ = f.width;
    height_ = f.height;
    viewProj_ = f.camera->projection * f.camera->view;
    lo_ = hi_ = glm::vec2(0);
    // What moved shows in both places: where it was drawn and where it is now.
    for (size_t k = 0; k < f.batches.size() && !whole_; ++k)
        for (size_t m = 0; m < batches_[k].size() && !whole_; ++m) {
            const std::vector<MeshInstance>& now = (*f.batches[k])[m];
            const std::vector<MeshInstance>& was = batches_[k][m];
            const glm::vec4 sphere = gl.MeshSphere(m);
            for (size_t i = 0; i < std::max(now.size(), was.size()) && !whole_; ++i) {
                if (i < now.size() && i < was.size() && SameInstance(now[i], was[i])) continue;
                if (i < now.size()) AddWorld(now[i], sphere);
                if (i < was.size()) AddWorld(was[i], sphere);
            }
        }
    const std::vector<UiVertex>& vertices = *f.vertices;
    const std::vector<UiDraw>& draws = *f.draws;
    for (size_t i = 0; i < std::max(draws.size(), draws_.size()) && !whole_; ++i) {
        const bool changed =
            i < draws.size() && f.changedTextures &&
            std::find(f.changedTextures->begin(), f.changedTextures->end(), draws[i].texture) != f.changedTextures->end();
        if (!changed && i < draws.size() && i < draws_.size() && SameRun(vertices, draws[i], vertices_, draws_[i]))
            continue;
        if (i < draws.size()) AddUi(vertices, draws[i]);
        if (i < draws_.size()) AddUi(vertices_, draws_[i]);
    }
    // Kept for the next frame's comparison.
    kept_ = true;
    invalid_ = false;
    camera_ = *f.camera;
    light_ = *f.light;
    for (size_t k = 0; k < f.batches.size(); ++k) {
        batches_[k].resize(f.batches[k]->size());
        for (size_t m = 0; m < batches_[k].size(); ++m) batches_[k][m].assign((*f.batches[k])[m].begin(), (*f.batches[k])[m].end());
    }
    vertices_.assign(vertices.begin(), vertices.end());
    draws_.assign(draws.begin(), draws.end());

    Region region;
    if (whole_) return region;
    const glm::ivec2 lo(glm::floor(lo_)), hi(glm::ceil(hi_));
    region.whole = static_cast<float>((hi.x - lo.x) * (hi.y - lo.y)) >
                   kWholeShare * static_cast<float>(width_) * static_cast<float>(height_);
    region.rect = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    return region;
}
