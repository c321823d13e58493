/*
 * Turns the canvases' object trees into one list of coloured, textured triangles in pixels, split
 * into draws that share their texture and state. Begin comes first, as it empties the lists and
 * sets the viewport the conversions use. Visit walks a tree parents first, so children are painted
 * over them, and hands opacity, scroll offset and clip down by value. The image and text paths end
 * in Push, which reads the current clip and depth from members, so both must be set before the
 * triangles they apply to are added.
 */
#include "app/render/UiDrawer.h"

#include <algorithm>
#include <cmath>

#include "app/render/Fonts.h"
#include "app/render/TextCache.h"
#include "platform/core/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/input/Input.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Slider.h"

namespace {

constexpr float kPi = 3.14159265f;

bool Drawn(const Canvas* c) {
    return c->gameObject()->activeInHierarchy() && c->enabled() && c->renderMode != Canvas::RenderMode::WorldSpace;
}

// The overlap of two rectangles; empty (max = min) when they do not meet.
Rect Intersect(const Rect& a, const Rect& b) {
    // Taking the larger of lo and the upper corner keeps the size from going negative: spans 0..10
    // and 20..30 give 20..20.
    const glm::vec2 lo = glm::max(a.min, b.min);
    return {lo, glm::max(lo, glm::min(a.max, b.max))};
}

}  // namespace

void UiDrawer::Begin(const CanvasViewport& viewport) {
    vp_ = viewport;
    vertices.clear();
    draws.clear();
    clipOn_ = false;
    depth = UiDraw::kNoDepth;
}

void UiDrawer::CollectCanvases() {
    Canvas::InDrawingOrder(Drawn, canvases_);
    for (Canvas* c : canvases_) Visit(c->gameObject(), State{}, true);
    // The walk leaves the last object's clip behind; without this, things added afterwards would
    // be cut by it.
    SetClip(false, {});
}

void UiDrawer::Visit(const SceneObject* obj, State s, bool isRoot) {
    if (!obj->activeInHierarchy()) return;
    if (!isRoot && obj->GetComponent<Canvas>()) return;  // drawn as a canvas of its own
    // The offset is added on reaching the content object itself, so the scroll view's other
    // children stay in place while the content and what lies under it move.
    if (obj == s.scrollContent) s.offset += s.scrollOffset;
    const RectTransform* rt = obj->GetComponent<RectTransform>();
    // Group alpha is gathered in a pass of its own, so a CanvasGroup listed after an Image on the
    // same object still fades that image.
    for (const auto& comp : obj->components()) {
        Component* c = comp.get();
        if (!c->enabled()) continue;
        if (auto* g = dynamic_cast<CanvasGroup*>(c)) s.alpha *= g->alpha;
    }
    if (s.alpha <= 0) return;
    Rect r = rt ? rt->CanvasRect() : Rect{{0, 0}, {Canvas::kWidth, Canvas::kHeight}};
    r.min += s.offset;
    r.max += s.offset;
    // A sibling visited earlier may have left another clip set. A ScrollRect found below changes s
    // alone, so its clip reaches the children but not the graphics on its own object.
    SetClip(s.clip, s.clipRect);
    bool pictured = false;  // a model picture drawn: its stand-in children are left out
    for (const auto& comp : obj->components()) {
        Component* c = comp.get();
        if (!c->enabled()) continue;
        if (auto* img = dynamic_cast<Image*>(c)) {
            if (img->sprite.starts_with(Image::kModelPrefix)) {
                // When the picture cannot be drawn, the image itself shows nothing and the
                // children are visited in its place.
                pictured = DrawModelPicture(*img, r, img->color.vec() * glm::vec4(1, 1, 1, s.alpha));
                continue;
            }
            Rect shown = r;
            // The value comes from the last Slider met on the way down, and the object is picked
            // by its name. A value of 0.25 on a 200 wide rectangle leaves the left 50.
            if (s.sliderFill >= 0 && obj->name == "Fill") shown.max.x = shown.min.x + (r.max.x - r.min.x) * s.sliderFill;
            DrawImage(*img, shown, img->color.vec() * glm::vec4(1, 1, 1, s.alpha));
        } else if (auto* txt = dynamic_cast<Text*>(c)) {
            if (txt->richText && txt->text.find('<') != std::string::npos) {
                StripRichText(txt->text, scratch_);
                AddText(r, scratch_, txt->DrawnFontSize(), txt->color.vec() * glm::vec4(1, 1, 1, s.alpha),
                        txt->alignment);
            } else {
                AddText(r, txt->text, txt->DrawnFontSize(), txt->color.vec() * glm::vec4(1, 1, 1, s.alpha),
                        txt->alignment);
            }
        } else if (auto* sr = dynamic_cast<ScrollRect*>(c)) {
            Rect view = r;
            if (RectTransform* v = sr->viewport.get()) {
                // CanvasRect knows nothing of scrolling, so an enclosing scroll view's offset is
                // added here as it was to r.
                view = v->CanvasRect();
                view.min += s.offset;
                view.max += s.offset;
            }
            // A scroll view inside another can narrow the clip but not widen it.
            s.clipRect = s.clip ? Intersect(s.clipRect, view) : view;
            s.clip = true;
            if (RectTransform* content = sr->content.get()) {
                const Rect cr = content->CanvasRect();
                // How far the content outgrows the view, or 0 where it fits. Content 1000 high in
                // a view of 400 gives 600: position 1 shifts it by 0 and shows its top, position 0
                // lifts it by 600 and shows its bottom.
                const glm::vec2 over = glm::max(glm::vec2(0), cr.size() - view.size());
                const glm::vec2 p = sr->normalizedPosition();
                s.scrollContent = content->gameObject();
                s.scrollOffset = {sr->horizontal ? -p.x * over.x : 0, sr->vertical ? (1 - p.y) * over.y : 0};
            }
        } else if (auto* sl = dynamic_cast<Slider*>(c)) {
            s.sliderFill = sl->normalizedValue();
        }
    }
    if (pictured) return;
    for (Transform* child : obj->transform.children()) Visit(child->gameObject(), s, false);
}

bool UiDrawer::DrawModelPicture(const Image& img, const Rect& r, const glm::vec4& color) {
    if (!modelPicture || color.a <= 0) return false;
    // "model:NAME:RRGGBB"
    const std::string_view spec = std::string_view(img.sprite).substr(Image::kModelPrefix.size());
    const size_t colon = spec.rfind(':');
    // The colon and six digits make 7 characters: in "CUBE:ff8000" the colon is at 4 and the size
    // is 11. Searching from the end lets the name hold colons of its own.
    if (colon == std::string_view::npos || spec.size() - colon != 7) return false;
    unsigned rgb = 0;
    for (char ch : spec.substr(colon + 1)) {
        // Letters count in lower case only; another character makes the method return false, and
        // Visit goes on to the children.
        const int d = ch >= '0' && ch <= '9' ? ch - '0' : ch >= 'a' && ch <= 'f' ? ch - 'a' + 10 : -1;
        if (d < 0) return false;
        rgb = rgb * 16 + static_cast<unsigned>(d);
    }
    const glm::vec3 tint(static_cast<float>((rgb >> 16) & 255) / 255, static_cast<float>((rgb >> 8) & 255) / 255,
                         static_cast<float>(rgb & 255) / 255);
    const unsigned tex = img.modelTurn != 0 && turningPicture ? turningPicture(spec.substr(0, colon), tint, img.modelTurn)
                                                              : modelPicture(spec.substr(0, colon), tint);
    if (!tex) return false;
    // Square, in the middle of its rectangle.
    const float side = std::min(r.size().x, r.size().y);
    const glm::vec2 c = r.center();
    // Canvas y grows upwards and pixel y downwards, so the top left pixel corner comes from the
    // smallest x and the largest y. AddQuad drops a quad whose corners are swapped.
    const glm::vec2 a = vp_.ToPixels({c.x - side * 0.5f, c.y + side * 0.5f});
    const glm::vec2 b = vp_.ToPixels({c.x + side * 0.5f, c.y - side * 0.5f});
    AddQuad(a, b, {0, 0}, {1, 1}, color, tex);
    return true;
}

// A button without a sprite of its own: a rounded face standing on a darker lip, lit from above; held
// under the finger it sinks onto its lip; a button that cannot be pressed is greyed.
void UiDrawer::DrawButton(const Selectable& button, const Rect& r, glm::vec4 col) {
    // The lip is 14% of the height up to 14 units: 7 for a button 50 high, 14 from a height of
    // 100.
    const float lip = std::min(14.0f, r.size().y * 0.14f);
    if (!button.IsInteractable()) {
        const float grey = (col.r + col.g + col.b) / 3.0f;
        // Moves the colour 70% of the way to its own average, then darkens it; alpha is kept. (1,
        // 0.5, 0) becomes (0.65, 0.5, 0.35) and then (0.52, 0.4, 0.28).
        col = glm::vec4(glm::mix(glm::vec3(col), glm::vec3(grey), 0.7f) * 0.8f, col.a);
    }
    const glm::vec2 finger = Input::mousePosition();
    // Held is judged by where the finger is now, not where it went down, so sliding off raises the
    // button again. The position is compared with r directly, in canvas units and with scrolling
    // included.
    const bool held = Input::GetMouseButton(0) && button.IsInteractable() && finger.x >= r.min.x &&
                      finger.x <= r.max.x && finger.y >= r.min.y && finger.y <= r.max.y;
    const glm::vec4 dark(glm::vec3(col) * 0.62f, col.a);
    AddRect(r, dark, SpriteShape::Panel);
    Rect face = r;
    if (held) {
        // Both edges drop by the same amount relative to the raised face, so its height stays the
        // same. With a lip of 10, the top sinks by 8 and the bottom rests 2 above the base instead
        // of 10.
        face.max.y -= lip * 0.8f;
        face.min.y += lip * 0.2f;
    } else {
        face.min.y += lip;
    }
    const glm::vec4 faceColor = held ? glm::vec4(glm::vec3(col) * 0.9f, col.a) : col;
    AddRect(face, faceColor, SpriteShape::Panel);
    // The upper half catches the light.
    Rect shine = face;
    shine.min.y = face.center().y;
    // The inset keeps the lit patch off the face's sides and top edge.
    shine.min.x += lip * 0.5f;
    shine.max.x -= lip * 0.5f;
    shine.max.y -= lip * 0.35f;
    AddRect(shine, glm::vec4(1, 1, 1, 0.16f * col.a), SpriteShape::Panel);
}

// A window or panel without a sprite of its own: a rounded card on a soft shadow, a lighter rim
// along its top edge and a sheen over its upper part, so popups and panels stand off the screen.
void UiDrawer::DrawPanel(const Rect& r, const glm::vec4& col) {
    // Sets the scale of the whole card: 6% of the shorter side, at most 18. A 160 by 120 panel
    // gets 7.2, and the cap is reached at 300.
    const float d = std::min(18.0f, std::min(r.size().x, r.size().y) * 0.06f);
    Rect shadow = r;
    // Shifts the shadow right and down: it shows by d below the card and by 0.3 d at its right,
    // while its top edge hides behind the card.
    shadow.min += glm::vec2(d * 0.3f, -d);
    shadow.max += glm::vec2(d * 0.3f, -d * 0.2f);
    AddRect(shadow, glm::vec4(0, 0, 0, 0.28f * col.a), SpriteShape::Panel);
    AddRect(r, glm::vec4(glm::vec3(col) * 0.72f, col.a), SpriteShape::Panel);  // the rim's dark side
    Rect face = r;
    // The face is inset more at the bottom than at the top, so the darker card behind shows as a
    // thicker edge below.
    face.min += glm::vec2(d * 0.35f, d * 0.5f);
    face.max -= glm::vec2(d * 0.35f, d * 0.2f);
    AddRect(face, col, SpriteShape::Panel);
    Rect sheen = face;
    sheen.min.y = face.max.y - std::min(face.size().y * 0.35f, 160.0f);
    sheen.min.x += d * 0.5f;
    sheen.max.x -= d * 0.5f;
    sheen.max.y -= d * 0.3f;
    AddRect(sheen, glm::vec4(1, 1, 1, 0.07f * col.a), SpriteShape::Panel);
}

void UiDrawer::DrawImage(const Image& img, Rect r, const glm::vec4& color) {
    const SpriteLook look = LookOfSprite(img.sprite);
    const glm::vec4 col = color * look.tint;
    if (col.a <= 0) return;
    // Images without a sprite get a generated button or card only from 40 units each way; smaller
    // ones fall through to the plain shape.
    if (!img.hasSprite() && img.type != Image::Type::Filled && r.size().x >= 40 && r.size().y >= 40) {
        // A backdrop over the whole screen is drawn flat, even one whose tap closes its screen.
        const bool backdrop = r.size().x >= Canvas::kWidth * 0.95f && r.size().y >= Canvas::kHeight * 0.9f;
        // Tested before the panel sizes, so a large button is drawn as a button and not as a card.
        if (const auto* button = img.gameObject()->GetComponent<Selectable>(); button && !backdrop) {
            DrawButton(*button, r, col);
            return;
        }
        // Panels: opaque, big enough to hold something, and not a backdrop.
        if (col.a >= 0.9f && r.size().x >= 160 && r.size().y >= 120 && !backdrop) {
            DrawPanel(r, col);
            return;
        }
    }
    const unsigned tex = sprites_.Get(look.shape);
    if (img.type == Image::Type::Filled) {
        const float f = img.fillAmount();
        if (f <= 0) return;
        switch (img.fillMethod) {
            case Image::FillMethod::Horizontal: {
                const glm::vec2 a = vp_.ToPixels({r.min.x, r.max.y});
                const glm::vec2 b = vp_.ToPixels({r.min.x + r.size().x * f, r.min.y});
                // The texture is cut by the same fraction as the rectangle, so filling uncovers
                // the picture instead of squeezing it. At 0.25 the left quarter shows u from 0 to
                // 0.25.
                AddQuad(a, b, {0, 0}, {f, 1}, col, tex);
                return;
            }
            case Image::FillMethod::Vertical: {
                // Fills from the bottom. Texture v runs downwards, so a fill of 0.3 shows v from
                // 0.7 to 1.
                const glm::vec2 a = vp_.ToPixels({r.min.x, r.min.y + r.size().y * f});
                const glm::vec2 b = vp_.ToPixels({r.max.x, r.min.y});
                AddQuad(a, b, {0, 1 - f}, {1, 1}, col, tex);
                return;
            }
            default:
                // A full radial fill needs no fan and leaves the switch for the plain AddRect at
                // the end.
                if (f < 1) {
                    AddRadial(r, f, static_cast<int>(img.fillMethod), img.fillClockwise, col, tex);
                    return;
                }
        }
    }
    AddRect(r, col, look.shape);
}

void UiDrawer::AddRect(const Rect& r, const glm::vec4& color, SpriteShape shape) {
    const glm::vec2 a = vp_.ToPixels({r.min.x, r.max.y}), b = vp_.ToPixels({r.max.x, r.min.y});
    const unsigned tex = sprites_.Get(shape);
    if (shape != SpriteShape::Panel) {
        AddQuad(a, b, {0, 0}, {1, 1}, color, tex);
        return;
    }
    // Nine slices: the corners keep their size, the edges and the middle stretch.
    const float c = std::min({kPanelCorner * vp_.scale, (b.x - a.x) * 0.5f, (b.y - a.y) * 0.5f});
    const float u = static_cast<float>(SpriteTextures::kPanelCorner) / SpriteTextures::kPanelSize;
    const float xs[4] = {a.x, a.x + c, b.x - c, b.x}, ys[4] = {a.y, a.y + c, b.y - c, b.y};
    const float us[4] = {0, u, 1 - u, 1};
    // The texture is opaque white but for its rounded corners and its outermost texels: only the
    // corners and a thin band along each edge (whose pixels reach those texels through the linear
    // filter) are drawn from it; the rest, the same colour, is drawn flat.
    constexpr int kBandTexels = SpriteTextures::kPanelSoftEdge + 1;
    // The band is 2 of the corner's 20 texels, scaled like the corner: a corner of 30 pixels gives
    // a band of 3, and bu is 2/64.
    const float band = c * kBandTexels / SpriteTextures::kPanelCorner;
    const float bu = static_cast<float>(kBandTexels) / SpriteTextures::kPanelSize;
    const float xi[2] = {a.x + band, b.x - band}, yi[2] = {a.y + band, b.y - band};
    // Indices 0 and 2 pick the outer intervals, which gives the four corners.
    for (int i : {0, 2})
        for (int j : {0, 2})
            AddQuad({xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, {us[i], us[j]}, {us[i + 1], us[j + 1]}, color, tex);
    // The bands along the top, bottom, left and right edges, between the corners.
    AddQuad({xs[1], ys[0]}, {xs[2], yi[0]}, {u, 0}, {1 - u, bu}, color, tex);
    AddQuad({xs[1], yi[1]}, {xs[2], ys[3]}, {u, 1 - bu}, {1 - u, 1}, color, tex);
    AddQuad({xs[0], ys[1]}, {xi[0], ys[2]}, {0, u}, {bu, 1 - u}, color, tex);
    AddQuad({xi[1], ys[1]}, {xs[3], ys[2]}, {1 - bu, u}, {1, 1 - u}, color, tex);
    // The middle column between the bands, then the strips left and right of it. The pieces meet
    // without overlapping; an overlap would show as a denser patch in a translucent colour.
    // Texture 0 lets Push mark them opaque when the alpha is full.
    AddQuad({xs[1], yi[0]}, {xs[2], yi[1]}, {0, 0}, {1, 1}, color, 0);
    AddQuad({xi[0], ys[1]}, {xs[1], ys[2]}, {0, 0}, {1, 1}, color, 0);
    AddQuad({xs[2], ys[1]}, {xi[1], ys[2]}, {0, 0}, {1, 1}, color, 0);
}

void UiDrawer::AddText(const Rect& r, std::string_view text, float fontSize, const glm::vec4& color,
                       Text::Alignment alignment) {
    if (text.empty() || color.a <= 0) return;
    const int a = static_cast<int>(alignment);
    // The alignments run three to a row: 5 gives column 2 and row 1, right and middle.
    const int col = a % 3, row = a / 3;  // 0 left/upper, 1 centre/middle, 2 right/lower
    const glm::vec2 tl = vp_.ToPixels({r.min.x, r.max.y}), br = vp_.ToPixels({r.max.x, r.min.y});
    // The text is rasterized at its size on screen and drawn unstretched, so a change of viewport
    // scale leads to a new cache entry.
    const int px = static_cast<int>(std::lround(fontSize * vp_.scale));
    const int wrap = std::max(0, static_cast<int>(std::lround(br.x - tl.x)));
    const TextTexture& t = texts_.Get({text, px, wrap, col, fontSize >= Fonts::kDisplayFrom});
    if (!t.texture) return;
    const glm::vec2 size(static_cast<float>(t.width), static_cast<float>(t.height));
    glm::vec2 at;
    // Placed by the laid-out box, not its inked part, which AddTextQuad offsets itself. A centred
    // text wider than r sticks out equally on both sides.
    at.x = col == 0 ? tl.x : col == 1 ? (tl.x + br.x - size.x) * 0.5f : br.x - size.x;
    at.y = row == 0 ? tl.y : row == 1 ? (tl.y + br.y - size.y) * 0.5f : br.y - size.y;
    at = glm::round(at);  // whole pixels keep glyphs sharp
    AddTextQuad(t, at, 1, color);
}

void UiDrawer::AddScaledText(const Rect& r, std::string_view text, float fontSize, const glm::vec4& color) {
    const float wanted = fontSize * vp_.scale;
    if (text.empty() || color.a <= 0 || wanted < 1) return;
    // Eight sizes an octave: a step is under 10%, too little to see softening.
    constexpr float kSteps = 8;
    // Snapping the size lets a text that grows or shrinks smoothly share a few cached textures
    // instead of filling the cache with one for each pixel size. A wanted 50 has a log2 of 5.644,
    // which snaps to 5.625 and gives 49.35, so px is 49.
    const float stepped = std::exp2(std::round(std::log2(wanted) * kSteps) / kSteps);
    const int px = std::clamp(static_cast<int>(std::lround(stepped)), 1, kLargestScaledText);
    // Taken from the final px, after rounding and clamping, so the drawn size is still the wanted
    // one: 50/49 here. Above kLargestScaledText the texture stops growing and the stretch makes up
    // the rest.
    const float stretch = wanted / static_cast<float>(px);
    const TextTexture& t = texts_.Get({text, px, 0, 1, fontSize >= Fonts::kDisplayFrom});
    if (!t.texture) return;
    const glm::vec2 size = glm::vec2(static_cast<float>(t.width), static_cast<float>(t.height)) * stretch;
    // The position is not rounded as in AddText, so a moving text glides instead of jumping from
    // pixel to pixel.
    const glm::vec2 centre = (vp_.ToPixels({r.min.x, r.max.y}) + vp_.ToPixels({r.max.x, r.min.y})) * 0.5f;
    AddTextQuad(t, centre - size * 0.5f, stretch, color);
}

void UiDrawer::AddTextQuad(const TextTexture& t, glm::vec2 at, float stretch, const glm::vec4& color) {
    if (t.inkWidth <= 0) {
        AddQuad(at, at + glm::vec2(static_cast<float>(t.width), static_cast<float>(t.height)) * stretch, {0, 0},
                {1, 1}, color, t.texture);
        return;
    }
    // The ink offset is stretched with the box. With the box at x 20, ink starting at 150 and 100
    // wide, and a stretch of 1, the quad spans 170 to 270.
    const glm::vec2 lo = at + glm::vec2(static_cast<float>(t.inkX), static_cast<float>(t.inkY)) * stretch;
    const glm::vec2 hi = lo + glm::vec2(static_cast<float>(t.inkWidth), static_cast<float>(t.inkHeight)) * stretch;
    AddQuad(lo, hi, {0, 0}, {1, 1}, color, t.texture);
}

// Radial fills: 360 from the top, 180 from the left around the bottom middle, 90 from the top
// around the bottom-left corner; the fan is cut by the rectangle.
void UiDrawer::AddRadial(const Rect& r, float fill, int method, bool clockwise, const glm::vec4& color,
                         unsigned texture) {
    const auto m = static_cast<Image::FillMethod>(method);
    glm::vec2 c = r.center();
    // Angles are in canvas space, counterclockwise from the right, so pi/2 points up. A clockwise
    // fill gets a negative sweep below.
    float start = kPi / 2, sweep = 2 * kPi;
    if (m == Image::FillMethod::Radial180) {
        c = {r.center().x, r.min.y};
        start = clockwise ? kPi : 0;
        sweep = kPi;
    } else if (m == Image::FillMethod::Radial90) {
        c = r.min;
        start = clockwise ? kPi / 2 : 0;
        sweep = kPi / 2;
    }
    sweep *= fill * (clockwise ? -1.0f : 1.0f);
    // A slice spans about 3 degrees, so a quarter of a full circle takes some 30; small fills
    // still get two.
    const int steps = std::max(2, static_cast<int>(std::ceil(std::abs(sweep) / (kPi / 60))));
    // Follows a ray from the centre to the nearest side of the rectangle. The 1e-6 limits matter
    // where the centre lies on a side: at pi the computed sine is about -9e-8, and without them
    // the bottom side, at distance 0, would pull the point back onto the centre.
    auto edge = [&](float ang) {
        const glm::vec2 d(std::cos(ang), std::sin(ang));
        float t = 1e9f;
        if (d.x > 1e-6f) t = std::min(t, (r.max.x - c.x) / d.x);
        if (d.x < -1e-6f) t = std::min(t, (r.min.x - c.x) / d.x);
        if (d.y > 1e-6f) t = std::min(t, (r.max.y - c.y) / d.y);
        if (d.y < -1e-6f) t = std::min(t, (r.min.y - c.y) / d.y);
        return c + d * std::max(t, 0.0f);
    };
    // Keeps the texture coordinates from dividing by zero when the rectangle has no width or
    // height.
    const glm::vec2 sz = glm::max(r.size(), glm::vec2(1e-6f));
    auto vert = [&](glm::vec2 p) {
        const glm::vec2 uv((p.x - r.min.x) / sz.x, 1 - (p.y - r.min.y) / sz.y);
        return UiVertex{vp_.ToPixels(p), uv, color};
    };
    glm::vec2 prev = edge(start);
    for (int i = 1; i <= steps; ++i) {
        const glm::vec2 next = edge(start + sweep * static_cast<float>(i) / static_cast<float>(steps));
        // Neighbouring slices share an edge point through prev, so the fan has no gaps.
        const UiVertex tri[3] = {vert(c), vert(prev), vert(next)};
        Push(texture, tri, 3);
        prev = next;
    }
}

void UiDrawer::AddQuad(glm::vec2 a, glm::vec2 b, glm::vec2 ua, glm::vec2 ub, const glm::vec4& color,
                       unsigned texture) {
    // Here a is the top left and b the bottom right in pixels. Callers rely on empty quads being
    // dropped: AddRect passes pieces of zero width when its corners meet.
    if (b.x <= a.x || b.y <= a.y || color.a <= 0) return;
    // Wholly off the screen (a world text far ahead), it would cover no pixel.
    if (vp_.size.x > 0 && (b.x <= 0 || b.y <= 0 || a.x >= vp_.size.x || a.y >= vp_.size.y)) return;
    const UiVertex v[6] = {{a, ua, color},
                           {{b.x, a.y}, {ub.x, ua.y}, color},
                           {b, ub, color},
                           {a, ua, color},
                           {b, ub, color},
                           {{a.x, b.y}, {ua.x, ub.y}, color}};
    Push(texture, v, 6);
}

void UiDrawer::SetClip(bool on, const Rect& r) {
    clipOn_ = on;
    if (!on) return;
    // Rounded outwards, so pixels partly inside the clip are kept: 10.4 to 20.2 becomes 10 with a
    // width of 11.
    const glm::vec2 a = glm::floor(vp_.ToPixels({r.min.x, r.max.y})), b = glm::ceil(vp_.ToPixels({r.max.x, r.min.y}));
    scissor_ = {static_cast<int>(a.x), static_cast<int>(a.y), std::max(0, static_cast<int>(b.x - a.x)),
                std::max(0, static_cast<int>(b.y - a.y))};
}

void UiDrawer::Push(unsigned texture, const UiVertex* v, int n) {
    // A draw counts as opaque only without a texture and with full alpha at each of the vertices
    // passed in.
    bool opaque = texture == 0;
    for (int i = 0; i < n && opaque; ++i) opaque = v[i].color.a >= 1;
    // Only the last draw can be extended; joining an earlier one would change the painting order.
    // The scissor is compared only while clipping, since SetClip leaves the old one in place when
    // it turns clipping off.
    const bool same = !draws.empty() && draws.back().texture == texture && draws.back().opaque == opaque &&
                      draws.back().clip == clipOn_ && (!clipOn_ || draws.back().scissor == scissor_) &&
                      draws.back().depth == depth;
    // Must run before the insert, because the current vertex count is the new draw's first index.
    // Its own count starts at 0 and grows below.
    if (!same) draws.push_back({texture, static_cast<int>(vertices.size()), 0, opaque, clipOn_, scissor_, depth});
    vertices.insert(vertices.end(), v, v + n);
    draws.back().count += n;
}
