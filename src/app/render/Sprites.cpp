/*
 * Decides how a named sprite looks and paints the textures for it in code, without image files.
 * LookOfSprite maps a name to a shape and a tint; SpriteTextures::Get turns a shape into a texture
 * on first request and keeps it until destruction. Discs and panels come from a distance formula,
 * icons from small functions that give the shade of a point and are sampled by IconTexels. The
 * texels are white or grey, which leaves the colour to the tint.
 */
#include "app/render/Sprites.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "app/render/GlRenderer.h"
#include "screens/IconNames.h"

namespace {

// Several names may share a shape and differ only in tint, as the panel buttons do, so they also
// share one texture.
struct IconEntry {
    const char* name;
    SpriteShape shape;
    glm::vec4 tint;
};

// The icons' looks: a shape a player tells apart at a glance, and a colour of its own.
const IconEntry kIcons[] = {
    {icon::coin, SpriteShape::Coin, {1.0f, 0.8f, 0.15f, 1}},
    {icon::diamond, SpriteShape::Diamond, {0.35f, 0.85f, 1.0f, 1}},
    {icon::key, SpriteShape::Key, {1.0f, 0.5f, 0.3f, 1}},
    {icon::puck, SpriteShape::Puck, {0.7f, 0.45f, 1.0f, 1}},
    {icon::video, SpriteShape::Video, {0.35f, 0.85f, 0.35f, 1}},
    {icon::animal, SpriteShape::Paw, {0.95f, 0.65f, 0.45f, 1}},
    {icon::level, SpriteShape::Star, {1.0f, 0.9f, 0.35f, 1}},
    {icon::skin, SpriteShape::Figure, {1.0f, 0.45f, 0.75f, 1}},
    {icon::chest, SpriteShape::Chest, {0.8f, 0.5f, 0.2f, 1}},
    {icon::noAds, SpriteShape::NoAds, {1.0f, 0.3f, 0.3f, 1}},
    {icon::lock, SpriteShape::Lock, {0.8f, 0.82f, 0.9f, 1}},
    {icon::check, SpriteShape::Check, {0.3f, 0.9f, 0.4f, 1}},
    {shape::disc, SpriteShape::Disc, {1, 1, 1, 1}},
    {shape::panel, SpriteShape::Panel, {1, 1, 1, 1}},
    {shape::puck, SpriteShape::Puck, {1, 1, 1, 1}},
    {shape::buyButton, SpriteShape::Panel, {0.2f, 0.75f, 0.3f, 1}},
    {shape::noAdsButton, SpriteShape::Panel, {1.0f, 0.55f, 0.2f, 1}},
};

}  // namespace

SpriteLook LookOfSprite(std::string_view name) {
    // An empty name gets the default look, not the hashed panel an unknown name would get.
    if (name.empty()) return {};
    // Known names must match exactly, case included; only the guess below ignores case.
    for (const IconEntry& e : kIcons)
        if (name == e.name) return {e.shape, e.tint};
    std::string lower(name);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    SpriteLook look;
    look.shape = SpriteShape::Panel;
    // A word counts anywhere inside the name. Without a hit the shape stays a panel.
    for (std::string_view word : {"circle", "round", "coin", "dot", "ball", "disc"})
        if (lower.find(word) != std::string::npos) look.shape = SpriteShape::Disc;
    // FNV-1a of the name gives a pastel tint.
    uint32_t h = 2166136261u;
    // Hashes the name as written, not its lower-case copy. The same name has the same tint in
    // every run.
    for (char c : name) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    // Three bytes of the hash become red, green and blue between 0.8 and 1: byte 0 gives 0.8, 51
    // gives 0.84 and 255 gives 1.
    look.tint = {0.8f + 0.2f * static_cast<float>(h & 0xff) / 255.0f,
                 0.8f + 0.2f * static_cast<float>((h >> 8) & 0xff) / 255.0f,
                 0.8f + 0.2f * static_cast<float>((h >> 16) & 0xff) / 255.0f, 1};
    return look;
}

namespace {

// White texels whose alpha covers the shape, with a one-texel soft edge.
std::vector<uint8_t> PanelTexels(int size, float corner) {
    // Colour and alpha start at 255, and the loop below changes alpha alone.
    std::vector<uint8_t> px(static_cast<size_t>(size * size) * 4, 255);
    const float half = static_cast<float>(size) * 0.5f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Distance outside a rounded box (corner radius `corner`) centred in the texture.
            const float qx = std::abs(static_cast<float>(x) + 0.5f - half) - (half - corner);
            const float qy = std::abs(static_cast<float>(y) + 0.5f - half) - (half - corner);
            // Distance from the inner box that is left when the corner radius is taken off each
            // side; it is negative within that box.
            const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f);
            // On a straight side the outermost texel's centre lies half a texel inside the border,
            // so its alpha is 0.5, stored as 127. The next texel inwards is already full.
            const float a = std::clamp(corner - outside, 0.0f, 1.0f);
            px[static_cast<size_t>(y * size + x) * 4 + 3] = static_cast<uint8_t>(a * 255);
        }
    return px;
}

// ---- icon shapes: each gives the shade (0..1) of a point (x right, y up, both -1..1), or a
// negative value outside the shape ---------------------------------------------------------------

using Pt = glm::vec2;

bool InCircle(Pt p, Pt c, float r) {
    return glm::dot(p - c, p - c) <= r * r;
}
// Scales the ellipse to a unit circle, so neither radius may be zero.
bool InEllipse(Pt p, Pt c, float rx, float ry) {
    const float dx = (p.x - c.x) / rx, dy = (p.y - c.y) / ry;
    return dx * dx + dy * dy <= 1;
}
bool InBox(Pt p, float x0, float y0, float x1, float y1) {
    return p.x >= x0 && p.x <= x1 && p.y >= y0 && p.y <= y1;
}
// Even-odd rule: counts the edges crossed by a ray going right from p. It works for either winding
// and for hollow outlines such as the star's.
bool InPolygon(Pt p, const Pt* v, int n) {
    bool in = false;
    // j trails i by one, starting at the last corner, so the closing edge is tested too. Level
    // edges fail the first test, which keeps the division below from a zero height.
    for (int i = 0, j = n - 1; i < n; j = i++)
        if ((v[i].y > p.y) != (v[j].y > p.y) &&
            p.x < (v[j].x - v[i].x) * (p.y - v[i].y) / (v[j].y - v[i].y) + v[i].x)
            in = !in;
    return in;
}
float SegmentDistance(Pt p, Pt a, Pt b) {
    const Pt ab = b - a;
    // Clamping to 0..1 makes the ends count as points, so a line drawn by this distance has round
    // caps. The ends a and b must differ.
    const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
    return glm::length(p - (a + ab * t));
}

float Coin(Pt p) {
    const float r = glm::length(p);
    // The tests run from the outside in, and the first that holds decides the shade.
    if (r > 0.95f) return -1;
    if (r > 0.74f) return 0.75f;                           // the rim
    if (InBox(p, -0.12f, -0.42f, 0.12f, 0.42f)) return 0.78f;  // the stamped mark
    return 1;
}

float Diamond(Pt p) {
    const Pt gem[] = {{-0.55f, 0.6f}, {0.55f, 0.6f}, {0.95f, 0.2f}, {0, -0.9f}, {-0.95f, 0.2f}};
    if (!InPolygon(p, gem, 5)) return -1;
    if (p.y > 0.2f) return std::abs(p.x) < 0.3f ? 1.0f : 0.88f;  // the table and the crown
    return p.x < 0 ? 0.8f : 0.62f;                               // the pavilion, lit from the left
}

float Key(Pt p) {
    const Pt bow{-0.5f, 0.1f};
    const float r = glm::length(p - bow);
    // The ring comes before the shaft, which overlaps it slightly, so the bow stays whole.
    if (r <= 0.42f && r >= 0.2f) return 1;
    if (InBox(p, -0.12f, 0.0f, 0.95f, 0.2f)) return 0.9f;  // the shaft
    // Two teeth of different length hang from the shaft.
    if (InBox(p, 0.5f, -0.35f, 0.66f, 0.0f) || InBox(p, 0.78f, -0.28f, 0.95f, 0.0f)) return 0.8f;
    return -1;
}

float Puck(Pt p) {
    // The top face is tested first, so it covers the upper part of the side wall; the inner
    // ellipse only brightens its middle.
    if (InEllipse(p, {0, 0.25f}, 0.92f, 0.38f)) return InEllipse(p, {0, 0.25f}, 0.6f, 0.22f) ? 1.0f : 0.9f;
    // A box with the lower ellipse's curve under it makes the side of the cylinder.
    if (InBox(p, -0.92f, -0.3f, 0.92f, 0.25f) || InEllipse(p, {0, -0.3f}, 0.92f, 0.38f)) return 0.62f;
    return -1;
}

float Video(Pt p) {
    const Pt play[] = {{-0.3f, 0.42f}, {-0.3f, -0.42f}, {0.42f, 0}};
    if (InPolygon(p, play, 3)) return 1;
    // Box half sizes 0.7 and 0.45 plus the 0.25 radius reach 0.95 across and 0.7 up. The triangle
    // was tested before, so it lies on top.
    const float qx = std::abs(p.x) - 0.7f, qy = std::abs(p.y) - 0.45f;  // a rounded screen
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside <= 0.25f ? 0.6f : -1;
}

float Paw(Pt p) {
    if (InEllipse(p, {0, -0.35f}, 0.52f, 0.42f)) return 1;
    const Pt toes[] = {{-0.64f, 0.12f}, {-0.24f, 0.52f}, {0.24f, 0.52f}, {0.64f, 0.12f}};
    for (Pt t : toes)
        if (InCircle(p, t, 0.21f)) return 0.9f;
    return -1;
}

float Star(Pt p) {
    Pt v[10];
    for (int i = 0; i < 10; ++i) {
        // Starts straight up and steps 36 degrees, alternating between the outer radius 0.97 and
        // the inner 0.42, which gives five points.
        const float a = 1.5707963f + static_cast<float>(i) * 0.6283185f;
        const float r = i % 2 ? 0.42f : 0.97f;
        v[i] = {r * std::cos(a), r * std::sin(a) - 0.05f};
    }
    if (!InPolygon(p, v, 10)) return -1;
    return p.x < 0 ? 1.0f : 0.85f;
}

float Figure(Pt p) {
    if (InCircle(p, {0, 0.52f}, 0.32f)) return 1;
    // The ellipse would reach down to -1.13; the cut at -0.95 gives the shoulders a flat base
    // inside the texture.
    if (p.y > -0.95f && InEllipse(p, {0, -0.55f}, 0.68f, 0.58f)) return 0.82f;
    return -1;
}

float Chest(Pt p) {
    // The plate comes first because it lies within the box, which would otherwise claim its
    // points.
    if (InBox(p, -0.12f, -0.3f, 0.12f, 0.05f)) return 0.5f;  // the lock plate
    if (InBox(p, -0.9f, -0.75f, 0.9f, 0.05f)) return 0.75f;  // the box
    if (InBox(p, -0.9f, 0.05f, 0.9f, 0.15f)) return 0.55f;   // the band
    if (p.y >= 0.15f && InEllipse(p, {0, 0.15f}, 0.9f, 0.55f)) return 1;  // the lid
    return -1;
}

float NoAds(Pt p) {
    const float r = glm::length(p);
    if (r > 0.95f) return -1;
    if (r >= 0.72f) return 1;
    // |x + y| * 0.7071 is the distance from the line y = -x, so the stroke runs from upper left to
    // lower right, 0.28 wide. The rest of the inside stays clear.
    if (std::abs(p.x + p.y) * 0.7071f < 0.14f) return 1;  // the stroke through
    return -1;
}

float Lock(Pt p) {
    const float r = glm::length(p - Pt{0, 0.2f});
    if (p.y >= 0.2f && r >= 0.3f && r <= 0.5f) return 0.85f;  // the shackle
    // The legs carry the half ring's ends, 0.3 to 0.5 from the middle, down into the body.
    if (InBox(p, -0.5f, 0.0f, -0.3f, 0.2f) || InBox(p, 0.3f, 0.0f, 0.5f, 0.2f)) return 0.85f;
    if (InBox(p, -0.72f, -0.9f, 0.72f, 0.05f)) return InCircle(p, {0, -0.38f}, 0.13f) ? 0.4f : 1.0f;
    return -1;
}

float Check(Pt p) {
    // The two strokes share the corner (-0.22, -0.5), and taking the nearer distance joins them
    // without a gap.
    const float d = std::min(SegmentDistance(p, {-0.72f, 0.02f}, {-0.22f, -0.5f}),
                             SegmentDistance(p, {-0.22f, -0.5f}, {0.78f, 0.6f}));
    return d <= 0.17f ? 1.0f : -1.0f;
}

// Four by four samples a texel: the share inside the shape is its alpha, their mean shade its grey.
std::vector<uint8_t> IconTexels(int size, float (*shade)(Pt)) {
    std::vector<uint8_t> px(static_cast<size_t>(size * size) * 4, 0);
    constexpr int kSub = 4;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            int inside = 0;
            float sum = 0;
            for (int sy = 0; sy < kSub; ++sy)
                for (int sx = 0; sx < kSub; ++sx) {
                    // Samples lie at the centres of the sub-cells and are mapped to -1..1. Texture
                    // rows run downwards while the shapes have y up, hence the 1 - on the second
                    // coordinate.
                    const Pt p{(static_cast<float>(x * kSub + sx) + 0.5f) / static_cast<float>(size * kSub) * 2 - 1,
                               1 - (static_cast<float>(y * kSub + sy) + 0.5f) / static_cast<float>(size * kSub) * 2};
                    const float s = shade(p);
                    if (s < 0) continue;
                    ++inside;
                    sum += s;
                }
            uint8_t* t = &px[static_cast<size_t>(y * size + x) * 4];
            // Only samples inside are averaged, so edges fade in alpha without darkening. With 8
            // of 16 inside at shade 0.8, grey is 204 and alpha 128. A texel wholly outside is
            // white with alpha 0.
            const auto grey = static_cast<uint8_t>(inside ? std::lround(255 * sum / static_cast<float>(inside)) : 255);
            t[0] = t[1] = t[2] = grey;
            t[3] = static_cast<uint8_t>(std::lround(255.0f * static_cast<float>(inside) / (kSub * kSub)));
        }
    return px;
}

// Shapes without a shade function give null. IconTexels calls the result untested, so a new icon
// shape needs a case here, unless Get paints it in a branch of its own.
float (*IconShade(SpriteShape shape))(Pt) {
    switch (shape) {
        case SpriteShape::Coin: return Coin;
        case SpriteShape::Diamond: return Diamond;
        case SpriteShape::Key: return Key;
        case SpriteShape::Puck: return Puck;
        case SpriteShape::Video: return Video;
        case SpriteShape::Paw: return Paw;
        case SpriteShape::Star: return Star;
        case SpriteShape::Figure: return Figure;
        case SpriteShape::Chest: return Chest;
        case SpriteShape::NoAds: return NoAds;
        case SpriteShape::Lock: return Lock;
        case SpriteShape::Check: return Check;
        default: return nullptr;
    }
}

}  // namespace

SpriteTextures::SpriteTextures() : SpriteTextures(GlRenderer::CreateTexture, GlRenderer::DeleteTexture) {}

// Takes the texture functions from the caller, so the class can work without OpenGL.
SpriteTextures::SpriteTextures(CreateFn create, DeleteFn destroy)
    : create_(std::move(create)), delete_(std::move(destroy)) {}

SpriteTextures::~SpriteTextures() {
    // 0 marks a shape that was never asked for and has nothing to delete.
    for (unsigned t : textures_)
        if (t) delete_(t);
}

unsigned SpriteTextures::Get(SpriteShape shape) {
    // Flat is drawn without a texture, and values from Count on would index past the array; both
    // give 0.
    if (shape == SpriteShape::Flat || shape >= SpriteShape::Count) return 0;
    // A reference into the table, so the assignment at the end is what stores the texture. Should
    // creation give 0, the next call tries again.
    unsigned& t = textures_[static_cast<size_t>(shape)];
    if (t) return t;
    std::vector<uint8_t> px;
    int size = kIconSize;
    if (shape == SpriteShape::Disc) {
        size = 128;
        // A corner radius of half the size leaves no straight sides, which makes the rounded box a
        // circle.
        px = PanelTexels(size, 64);
    } else if (shape == SpriteShape::Panel) {
        size = kPanelSize;
        px = PanelTexels(size, kPanelCorner);
    } else {
        px = IconTexels(size, IconShade(shape));
    }
    t = create_(size, size, px.data());
    return t;
}
