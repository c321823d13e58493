/*
 * Flattens the canvases on screen into a list of images and texts in drawing order, then runs the
 * layout, picture, wording and banner rules over it and over the live controls. An entry later in
 * the list lies over the earlier ones, which is how the rules tell what is covered. Check rebuilds
 * the list before its rules run, and TopCanvas rebuilds it for itself; Signature and
 * TappableButtons read the scene directly. The list holds plain pointers into the scene, so it
 * must not be used once the scene has changed.
 */
#include "ScreenAudit.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

#include "app/overlay/ServiceOverlay.h"
#include "app/render/Sprites.h"
#include "app/render/TextCache.h"
#include "flow/AState.h"
#include "flow/GameStateController.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/services/ServiceSim.h"
#include "platform/services/Services.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "screens/LevelText.h"
#include "screens/ToggleTextContent_CN_WW.h"
#include "screens/ToggleTextGO_CN_WW.h"

namespace {

constexpr float kSlack = 3;  // canvas units a layout may be off before a person notices

// Rectangles that do not touch give an empty one, never a negative size: 0 to 10 against 20 to 30
// starts at 20 and, through the outer max, also ends at 20.
Rect Intersect(const Rect& a, const Rect& b) {
    const glm::vec2 lo = glm::max(a.min, b.min);
    return {lo, glm::max(lo, glm::min(a.max, b.max))};
}

// The overlap must exceed the margin in both directions, so two captions that share a long strip 2
// units high do not meet at a margin of 3.
bool Meets(const Rect& a, const Rect& b, float by) {
    const Rect i = Intersect(a, b);
    return i.size().x > by && i.size().y > by;
}

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Decodes the three-byte UTF-8 sequences and looks for Chinese characters, their punctuation or
// full-width forms. The bytes E4 B8 AD give 0x4E2D, which is in range. Stepping by one byte does
// no harm, as a continuation byte never has the lead byte's top bits.
bool HasCjk(const std::string& s) {
    for (size_t i = 0; i < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        if ((c & 0xF0) == 0xE0 && i + 2 < s.size()) {
            const unsigned cp = ((c & 0x0F) << 12) | ((static_cast<unsigned char>(s[i + 1]) & 0x3F) << 6) |
                                (static_cast<unsigned char>(s[i + 2]) & 0x3F);
            if ((cp >= 0x3000 && cp <= 0x9FFF) || (cp >= 0xFF00 && cp <= 0xFFEF)) return true;
        }
    }
    return false;
}

// Words of Latin letters (digits and signs aside): what a reader takes for an English caption.
std::vector<std::string> LatinWords(const std::string& s) {
    // Anything but a letter ends a word, so "Lv.12 Go!" gives "Lv" and "Go".
    std::vector<std::string> out;
    std::string w;
    for (char ch : s) {
        if (std::isalpha(static_cast<unsigned char>(ch))) {
            w += ch;
        } else {
            if (!w.empty()) out.push_back(w);
            w.clear();
        }
    }
    // The last word has no separator after it and is added here.
    if (!w.empty()) out.push_back(w);
    return out;
}

// Words as the wrapper breaks them: runs between spaces and line breaks.
std::vector<std::string> Words(const std::string& s) {
    // Digits and signs stay in the word, unlike in LatinWords, because they take up width too.
    // Several spaces in a row give no empty words.
    std::vector<std::string> out;
    std::string w;
    for (char ch : s) {
        if (ch == ' ' || ch == '\n' || ch == '\t') {
            if (!w.empty()) out.push_back(w);
            w.clear();
        } else {
            w += ch;
        }
    }
    if (!w.empty()) out.push_back(w);
    return out;
}

// The text as a reader sees it, without markup, so that tags are neither measured nor taken for
// English words.
std::string Shown(const Text& t) {
    if (!t.richText || t.text.find('<') == std::string::npos) return t.text;
    std::string out;
    StripRichText(t.text, out);
    return out;
}

// The reward kind an icon's sprite stands for, or empty.
std::string RewardKind(const std::string& sprite) {
    const std::string s = Lower(sprite);
    // The first kind found wins, in the order of this list; the name's case does not matter.
    for (const char* k : {"coin", "diamond", "key", "puck"})
        if (s.find(k) != std::string::npos) return k;
    return "";
}

// A picture of an item: an image named for what it shows.
bool IsItemPicture(const SceneObject* obj, const Image& img) {
    const std::string n = Lower(obj->name);
    // These exclusions come before the search below, so "icon_glow" is not a picture although it
    // holds "icon". "bg" must be the whole name.
    if (n.find("background") != std::string::npos || n == "bg" || n.find("glow") != std::string::npos) return false;
    if (obj->GetComponent<Selectable>()) return false;  // a button's face, not a picture
    (void)img;
    for (const char* k : {"icon", "picture", "preview", "skinimage", "puckimage", "animalimage", "decorimage"})
        if (n.find(k) != std::string::npos) return true;
    return false;
}

// A picture drawn from parts (a figure of body, cap and eyes) shows its item through them.
bool HasDrawnParts(const SceneObject* obj) {
    for (Transform* child : obj->transform.children())
        if (child->gameObject()->activeInHierarchy() && child->gameObject()->GetComponentInChildren<Image>()) return true;
    return false;
}

std::string Name(const glm::vec4& c) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "(%.2f, %.2f, %.2f)", c.r, c.g, c.b);
    return buf;
}

}  // namespace

// Climbs to the root and puts each parent's name in front, giving "Panel/Row/Icon". Siblings with
// the same name share a path, so a path is not a unique key.
std::string PathOf(const SceneObject* obj) {
    std::string p;
    for (const Transform* t = &obj->transform; t; t = t->parent())
        p = p.empty() ? t->gameObject()->name : t->gameObject()->name + "/" + p;
    return p;
}

// Builds a text that stays equal while the same screen shows: the top state's name, then the
// screen canvases with their open popups and, if asked, the controls a tap can reach.
std::string ScreenAudit::Signature(bool withButtons) {
    std::string s;
    GameStateController* c = GameStateController::instance();
    AState* top = c ? c->topState() : nullptr;
    s = top ? top->GetName() : "-";
    std::vector<std::string> canvases;
    for (Canvas* cv : World::Get().FindObjectsOfType<Canvas>()) {
        if (!cv->enabled() || cv->renderMode == Canvas::RenderMode::WorldSpace) continue;
        std::string one = cv->gameObject()->name;
        // Popups live as children of a canvas: the active ones with a drawn face tell screens apart.
        for (Transform* child : cv->transform().children()) {
            const SceneObject* o = child->gameObject();
            // A child counts as a popup when it is active, has an image, is not itself a control
            // and holds at least two children, which leaves out plain decoration.
            if (o->activeInHierarchy() && o->GetComponent<Image>() && !o->GetComponent<Selectable>() &&
                child->children().size() > 1)
                one += "+" + o->name;
        }
        canvases.push_back(one);
    }
    // Sorted so that the order in which the world lists its canvases cannot change the signature.
    std::sort(canvases.begin(), canvases.end());
    for (const std::string& n : canvases) s += " " + n;
    if (!withButtons) return s;
    // What a tap can reach tells screens apart too (the victory panel's continue shows after its
    // count-up); the cells of a grid count as one.
    std::set<std::string> offered;
    for (SceneObject* b : TappableButtons()) {
        std::string p = PathOf(b);
        // Drops the digits at the end, so "Grid/Cell1" and "Grid/Cell12" both become "Grid/Cell"
        // and enter the set once. A grid that gains cells thus keeps its signature.
        p.erase(p.find_last_not_of("0123456789") + 1);
        offered.insert(p);
    }
    s += " |";
    for (const std::string& p : offered) s += " " + p;
    return s;
}

// A control is tappable when a tap at its centre reaches that very control; one covered there by
// something else is left out. Objects without a RectTransform have no centre to test and are
// skipped, so callers may rely on the returned ones having it.
std::vector<SceneObject*> ScreenAudit::TappableButtons() {
    std::vector<Selectable*> offered;
    std::vector<glm::vec2> centres;
    for (Selectable* s : World::Get().FindObjectsOfType<Selectable>()) {
        if (!s->isActiveAndEnabled() || s->BlockReason()) continue;
        const RectTransform* rt = s->gameObject()->GetComponent<RectTransform>();
        if (!rt) continue;
        offered.push_back(s);
        centres.push_back(rt->CanvasRect().center());
    }
    // One walk over the canvases for every centre: the walk's settling asks this every few frames.
    const std::vector<Selectable*> hits = EventSystem::HitTestAll(centres);
    std::vector<SceneObject*> out;
    // The two lists run in step: hit i answers for centre i, which belongs to control i.
    for (size_t i = 0; i < offered.size(); ++i)
        if (hits[i] == offered[i]) out.push_back(offered[i]->gameObject());
    // Hierarchy order, so runs are repeatable.
    std::sort(out.begin(), out.end(), [](const SceneObject* a, const SceneObject* b) { return PathOf(a) < PathOf(b); });
    return out;
}

// Adds the screen and edition to a finding. It needs the callback that Check sets, so it may be
// called from the rules but not outside a check.
void ScreenAudit::Report(const std::string& rule, const SceneObject*, const std::string& object,
                         const std::string& detail) {
    (*report_)(Violation{rule, screen_, chinese_ ? "chinese" : "worldwide", object, detail});
}

// The callback is kept by address for the length of this call and cleared at the end, since it
// belongs to the caller. Collect must come first: the rules would otherwise judge the screen of an
// earlier call.
void ScreenAudit::Check(const std::string& screen, const std::function<void(Violation)>& report) {
    screen_ = screen;
    report_ = &report;
    Collect();
    CheckButtons();
    CheckTexts();
    CheckPictures();
    CheckEdition();
    CheckBanner();
    report_ = nullptr;
}

// ---- what is drawn, in the drawer's order ---------------------------------------------------

std::string ScreenAudit::TopCanvas() {
    Collect();
    // Searches from the last thing drawn back to the first. Nearly transparent entries and those
    // no more than a unit wide or high are passed over, so a faded remnant does not count as the
    // top canvas.
    for (auto it = drawn_.rbegin(); it != drawn_.rend(); ++it)
        if (it->color.a > 0.05f && it->ink.size().x > 1 && it->ink.size().y > 1)
            return canvases_[static_cast<size_t>(it->canvas)]->gameObject()->name;
    return "";
}

// Finds the canvases in hierarchy order, then sorts them by sorting order. The sort is stable, so
// canvases of equal order keep their hierarchy order and the later one lies on top.
void ScreenAudit::Collect() {
    drawn_.clear();
    std::vector<Canvas*> canvases;
    std::function<void(const SceneObject*)> find = [&](const SceneObject* o) {
        if (!o->activeInHierarchy()) return;
        if (auto* c = o->GetComponent<Canvas>(); c && c->enabled() && c->renderMode != Canvas::RenderMode::WorldSpace)
            canvases.push_back(c);
        for (Transform* child : o->transform.children()) find(child->gameObject());
    };
    for (Transform* root : World::Get().RootTransforms()) find(root->gameObject());
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    canvases_.assign(canvases.begin(), canvases.end());
    // Each canvas starts its own walk with full alpha and no clipping, nested ones too. The index
    // passed along lets an entry name its canvas later.
    for (size_t i = 0; i < canvases.size(); ++i)
        Visit(canvases[i]->gameObject(), 1, false, {}, static_cast<int>(i), true);
}

// Adds an object's own images and texts before those of its children, so children lie over their
// parent. Alpha and clipping are passed by value: what an object changes reaches its descendants
// but not its siblings.
void ScreenAudit::Visit(const SceneObject* obj, float alpha, bool clip, Rect clipRect, int canvas, bool isRoot) {
    if (!obj->activeInHierarchy()) return;
    // A nested canvas is in Collect's list and gets a walk of its own; going on here would enter
    // its contents twice.
    if (!isRoot && obj->GetComponent<Canvas>()) return;
    // The groups are applied before any component is looked at, so their order on the object does
    // not matter. Alphas multiply down the tree: 0.5 inside 0.5 leaves 0.25.
    for (const auto& comp : obj->components())
        if (auto* g = dynamic_cast<CanvasGroup*>(comp.get()); g && g->enabled()) alpha *= g->alpha;
    if (alpha <= 0.01f) return;
    const RectTransform* rt = obj->GetComponent<RectTransform>();
    // An object without a rectangle of its own is taken to span the whole canvas.
    const Rect r = rt ? rt->CanvasRect() : Rect{{0, 0}, {Canvas::kWidth, Canvas::kHeight}};
    for (const auto& comp : obj->components()) {
        Component* c = comp.get();
        if (!c->enabled()) continue;
        if (auto* img = dynamic_cast<Image*>(c)) {
            // The colour is the one seen on screen: the image's own, times the sprite's tint,
            // times the alpha gathered on the way down. The reward icons are later compared by it.
            const glm::vec4 col = img->color.vec() * LookOfSprite(img->sprite).tint * glm::vec4(1, 1, 1, alpha);
            if (col.a <= 0.01f || (img->type == Image::Type::Filled && img->fillAmount() <= 0)) continue;
            const Rect shown = clip ? Intersect(r, clipRect) : r;
            drawn_.push_back({obj, nullptr, img, r, shown, col, canvas});
        } else if (auto* txt = dynamic_cast<Text*>(c)) {
            const std::string s = Shown(*txt);
            const glm::vec4 col = txt->color.vec() * glm::vec4(1, 1, 1, alpha);
            if (s.find_first_not_of(" \n") == std::string::npos || col.a <= 0.01f) continue;
            // The box's width is the width to wrap at, so the size is that of the wrapped lines.
            const glm::vec2 size = measure_.Size(s, txt->DrawnFontSize(), std::max(0.0f, r.size().x));
            const int a = static_cast<int>(txt->alignment);
            // The alignment counts through a grid of three columns and three rows from the top
            // left: 5 gives column 2 and row 1, so right-aligned at middle height.
            const int colA = a % 3, row = a / 3;
            Rect ink;
            // Places the text's own extent in the box. In a box from 0 to 200, a centred text 80
            // wide starts at (0 + 200 - 80) / 2 = 60 and ends at 140. Y grows upwards, so the top
            // row hangs from max.y. A text larger than its box sticks out of it here, which lets
            // the overlap rule see it.
            ink.min.x = colA == 0 ? r.min.x : colA == 1 ? (r.min.x + r.max.x - size.x) * 0.5f : r.max.x - size.x;
            ink.max.y = row == 0 ? r.max.y : row == 1 ? (r.min.y + r.max.y + size.y) * 0.5f : r.min.y + size.y;
            ink.max.x = ink.min.x + size.x;
            ink.min.y = ink.max.y - size.y;
            if (clip) ink = Intersect(ink, clipRect);
            drawn_.push_back({obj, txt, nullptr, r, ink, col, canvas});
        } else if (auto* sr = dynamic_cast<ScrollRect*>(c)) {
            // From here on the contents are cut to the view, or to what two nested views have in
            // common. An entry scrolled out of view stays in the list with an empty ink, which
            // Hidden and the button rule recognise.
            Rect view = r;
            if (RectTransform* v = sr->viewport.get()) view = v->CanvasRect();
            clipRect = clip ? Intersect(clipRect, view) : view;
            clip = true;
        }
    }
    for (Transform* child : obj->transform.children()) Visit(child->gameObject(), alpha, clip, clipRect, canvas, false);
}

// Judges by the centre alone: an entry is hidden when a later, nearly opaque image covers that
// point. A text whose edge is covered still counts as seen, and later texts hide nothing.
bool ScreenAudit::Hidden(size_t i) const {
    const Rect& ink = drawn_[i].ink;
    if (ink.size().x <= 0 || ink.size().y <= 0) return true;
    for (size_t j = i + 1; j < drawn_.size(); ++j) {
        const Drawn& d = drawn_[j];
        if (!d.image || d.color.a < 0.9f) continue;
        if (d.ink.min.x <= ink.center().x && d.ink.max.x >= ink.center().x && d.ink.min.y <= ink.center().y &&
            d.ink.max.y >= ink.center().y)
            return true;
    }
    return false;
}

// ---- the rules ------------------------------------------------------------------------------

void ScreenAudit::CheckButtons() {
    // A control passes when a tap at its centre reaches it. Otherwise the rule works out what took
    // the tap, and stays silent if that is a popup or window lying over the control.
    for (Selectable* s : World::Get().FindObjectsOfType<Selectable>()) {
        if (!s->isActiveAndEnabled() || !s->IsInteractable()) continue;
        const RectTransform* rt = s->gameObject()->GetComponent<RectTransform>();
        if (!rt) continue;
        const Rect r = rt->CanvasRect();
        const glm::vec2 c = r.center();
        // Only what is drawn counts: a faded-out button, a button shrunk to nothing while it waits
        // to show, or a cell scrolled out of its view, is not offered.
        const bool shown = std::any_of(drawn_.begin(), drawn_.end(), [&](const Drawn& d) {
            if (d.ink.size().x <= 0 || d.ink.size().y <= 0 || !d.ink.Contains(c)) return false;
            // The drawn thing may be the control's own image or belong to any of its descendants,
            // so a button without a face counts as shown through its caption.
            for (const Transform* t = &d.obj->transform; t; t = t->parent())
                if (t->gameObject() == s->gameObject()) return true;
            return false;
        });
        if (!shown) continue;
        const std::string path = PathOf(s->gameObject());
        // This comes before the hit test, as a point outside the screen would otherwise be
        // reported as covered.
        if (c.x < 0 || c.y < 0 || c.x > Canvas::kWidth || c.y > Canvas::kHeight) {
            Report("button-offscreen", s->gameObject(), path, "its centre lies outside the screen");
            continue;
        }
        Selectable* hit = EventSystem::HitTest(c);
        if (hit == s) continue;
        // A popup over the button (over the whole button, or over a good part of the screen): the
        // button is simply not offered while it is open.
        const auto popup = [&r](const SceneObject* o) {
            const RectTransform* prt = o ? o->GetComponent<RectTransform>() : nullptr;
            if (!prt) return false;
            const Rect gr = prt->CanvasRect();
            // Large means a quarter of the canvas area: a panel of half its width and half its
            // height just reaches it.
            return (gr.min.x <= r.min.x && gr.min.y <= r.min.y && gr.max.x >= r.max.x && gr.max.y >= r.max.y) ||
                   gr.size().x * gr.size().y >= 0.25f * Canvas::kWidth * Canvas::kHeight;
        };
        // A window drawn over it, whose own control or words took the tap (a shop's buy window over
        // the grid, a page over the page under it): a face of the window's, not shared with the
        // button, drawn over the whole button or a good part of the screen.
        const auto window = [&](const SceneObject* o) {
            for (const Transform* t = o ? &o->transform : nullptr; t; t = t->parent()) {
                const SceneObject* w = t->gameObject();
                bool shared = false;
                for (const Transform* u = &s->gameObject()->transform; u && !shared; u = u->parent())
                    shared = u == t;
                // Climbing from what was hit, the first ancestor shared with the button ends the
                // search: it and everything above it hold both, so they cannot be a window over
                // the button.
                if (shared) return false;
                const Image* face = w->GetComponent<Image>();
                // The face must be at least half opaque as well as large, so a faint tint does not
                // excuse a covered button.
                if (face && face->enabled() && face->color.a >= 0.5f && popup(w)) return true;
            }
            return false;
        };
        if (hit && (popup(hit->gameObject()) || window(hit->gameObject()))) continue;
        if (hit) {
            Report("button-covered", s->gameObject(), path, "a tap at its centre reaches " + PathOf(hit->gameObject()));
        } else {
            // No control was reached, so this asks which graphic, if any, stopped the tap. The
            // answer decides between an excusing popup, a named culprit and a tap that reaches
            // nothing.
            Graphic* g = EventSystem::RaycastTop(c);
            // A popup or its backdrop over the button (a panel over the whole button, or over a
            // good part of the screen): the button is simply not offered while it is open.
            const RectTransform* grt = g ? g->gameObject()->GetComponent<RectTransform>() : nullptr;
            if (grt) {
                const Rect gr = grt->CanvasRect();
                if (gr.min.x <= r.min.x && gr.min.y <= r.min.y && gr.max.x >= r.max.x && gr.max.y >= r.max.y) continue;
                if (gr.size().x * gr.size().y >= 0.25f * Canvas::kWidth * Canvas::kHeight) continue;
            }
            if (g && window(g->gameObject())) continue;
            Report("button-covered", s->gameObject(), path,
                   g ? "a tap at its centre is taken by " + PathOf(g->gameObject()) : "a tap at its centre reaches nothing");
        }
    }
}

// Tests each visible text against its box, its longest words and the other visible texts. Hidden
// ones are dropped first, so words under an open popup are not compared with the popup's own.
void ScreenAudit::CheckTexts() {
    std::vector<size_t> texts;
    for (size_t i = 0; i < drawn_.size(); ++i)
        if (drawn_[i].text && !Hidden(i)) texts.push_back(i);
    for (size_t k = 0; k < texts.size(); ++k) {
        const Drawn& d = drawn_[texts[k]];
        const std::string s = Shown(*d.text);
        const std::string path = PathOf(d.obj);
        const glm::vec2 box = d.box.size();
        // Measured anew because the ink kept in the list may have been cut by a scroll view, which
        // would make an overflowing text seem to fit.
        const glm::vec2 size = measure_.Size(s, d.text->DrawnFontSize(), std::max(0.0f, box.x));
        // A box without width or height is not judged. With the slack of 3, a text 202 wide passes
        // in a box of 200 and one of 204 is reported.
        if (box.x > 0 && box.y > 0 && (size.x > box.x + kSlack || size.y > box.y + kSlack)) {
            char buf[96];
            std::snprintf(buf, sizeof buf, "needs %.0f x %.0f in a box of %.0f x %.0f", size.x, size.y, box.x, box.y);
            Report("text-overflow", d.obj, path, buf);
        }
        if (box.x > 0) {
            for (const std::string& w : Words(s)) {
                if (HasCjk(w)) continue;  // Chinese lines may break between any two characters
                // A word broken over two lines can still fit the box as a whole, so the size test
                // above does not catch it. The first such word is enough for a text.
                if (measure_.WordWidth(w, d.text->DrawnFontSize()) > box.x + kSlack) {
                    Report("word-broken", d.obj, path, "\"" + w + "\" is wider than its box and breaks inside");
                    break;
                }
            }
        }
        // Starts after k, so each pair is compared once and no text with itself. Texts of
        // different canvases are compared as well.
        for (size_t m = k + 1; m < texts.size(); ++m) {
            const Drawn& e = drawn_[texts[m]];
            if (!Meets(d.ink, e.ink, kSlack)) continue;
            Report("text-overlap", d.obj, path + " ~ " + PathOf(e.obj),
                   "\"" + s.substr(0, 24) + "\" and \"" + Shown(*e.text).substr(0, 24) + "\"");
        }
    }
}

// Looks for item pictures that are blank or drawn as a plain shape, and for two reward kinds whose
// icons can hardly be told apart. Kinds are compared with icons met earlier in the same check, so
// one kind alone on a screen gives no finding.
void ScreenAudit::CheckPictures() {
    std::map<std::string, std::pair<glm::vec4, std::string>> kinds;  // reward kind -> look, first icon
    std::set<std::string> told;
    for (size_t i = 0; i < drawn_.size(); ++i) {
        const Drawn& d = drawn_[i];
        if (!d.image || Hidden(i) || !IsItemPicture(d.obj, *d.image)) continue;
        if (!d.image->hasSprite() && HasDrawnParts(d.obj)) continue;  // the frame of a drawn figure
        const std::string path = PathOf(d.obj);
        if (!d.image->hasSprite() && !HasDrawnParts(d.obj)) {
            Report("picture-blank", d.obj, path, "no picture: a plain box of " + Name(d.color));
            continue;
        }
        // A sprite the drawer has no picture for is drawn as a generated disc or panel.
        const SpriteShape drawn = LookOfSprite(d.image->sprite).shape;
        if ((drawn == SpriteShape::Flat || drawn == SpriteShape::Disc || drawn == SpriteShape::Panel) &&
            !HasDrawnParts(d.obj))
            Report("picture-placeholder", d.obj, path, "sprite \"" + d.image->sprite + "\" is drawn as a plain shape");
        const std::string kind = RewardKind(d.image->sprite);
        if (kind.empty()) continue;
        const glm::vec4 look = d.color;
        // The shape travels in the alpha place of the stored look, which is why it is compared
        // with o.a below.
        const float shape = static_cast<float>(drawn);
        for (const auto& [other, seen] : kinds) {
            if (other == kind) continue;
            const glm::vec4 o = seen.first;
            const float diff = std::abs(look.r - o.r) + std::abs(look.g - o.g) + std::abs(look.b - o.b);
            // Alike means the same shape and colour differences that add up to less than 0.3:
            // (1.0, 0.8, 0.2) and (0.9, 0.75, 0.3) differ by 0.25 and are reported. The set keeps
            // a row of such icons from repeating the finding.
            if (diff < 0.3f && shape == o.a && told.insert(kind + other).second)
                Report("reward-icons-alike", d.obj, path,
                       kind + " looks like the " + other + " of " + seen.second + " " + Name(look));
        }
        // The first icon of a kind stays its example; emplace leaves an existing entry alone.
        kinds.emplace(kind, std::make_pair(glm::vec4(look.r, look.g, look.b, shape), path));
    }
}

// Applies to the Chinese edition alone. It looks for worldwide objects shown in place of Chinese
// ones, for texts that differ from the Chinese words set for them, and for remaining captions in
// Latin letters.
void ScreenAudit::CheckEdition() {
    if (!chinese_) return;
    std::map<const Text*, const ToggleTextContent_CN_WW*> words;
    // Maps each text to the component that switches its words, so the loop over the drawn texts
    // can find the expected ones directly.
    for (ToggleTextContent_CN_WW* w : World::Get().FindObjectsOfType<ToggleTextContent_CN_WW>(true))
        if (w->TextToToggle) words[w->TextToToggle.get()] = w;
    for (ToggleTextGO_CN_WW* g : World::Get().FindObjectsOfType<ToggleTextGO_CN_WW>(true))
        if (g->TextGO_WW && g->TextGO_WW->activeInHierarchy() && g->TextGO_CN)
            Report("caption-not-chinese", g->TextGO_WW.get(), PathOf(g->TextGO_WW.get()),
                   "the worldwide variant shows and " + PathOf(g->TextGO_CN.get()) + " is hidden");
    for (size_t i = 0; i < drawn_.size(); ++i) {
        const Drawn& d = drawn_[i];
        if (!d.text || Hidden(i)) continue;
        const std::string s = Shown(*d.text);
        const std::string path = PathOf(d.obj);
        // Compares the raw text, markup included, with the stored words. A text whose Chinese
        // words are empty falls through to the general caption test.
        if (auto it = words.find(d.text); it != words.end() && !it->second->wordsChinese.empty() &&
                                          d.text->text != it->second->wordsChinese) {
            Report("chinese-not-shown", d.obj, path,
                   "shows \"" + s.substr(0, 30) + "\" where the scene holds \"" + it->second->wordsChinese + "\"");
            // Without this the same text could be reported a second time below for lacking Chinese
            // characters.
            continue;
        }
        if (HasCjk(s)) continue;
        bool english = false;
        for (const std::string& w : LatinWords(s))
            if (w.size() >= 2 && Lower(w) != "vs") english = true;
        // The game's name and the level's title read the same in both editions.
        if (english && s != "SLIDESTACK" && !LevelText::IsTitle(s))
            Report("caption-not-chinese", d.obj, path, "\"" + s.substr(0, 30) + "\" has no Chinese words");
    }
}

void ScreenAudit::CheckBanner() {
    // The ad network's banner is drawn over the whole game, so what lies under its strip can be
    // neither read nor tapped.
    if (!Services::sim().ads.bannerVisible) return;
    const Rect banner = ServiceOverlay::Banner();
    std::set<const SceneObject*> covered;
    for (SceneObject* b : TappableButtons()) {
        // TappableButtons returns nothing without a RectTransform, so the component is there.
        const Rect r = b->GetComponent<RectTransform>()->CanvasRect();
        // A catcher over a good part of the screen (tap anywhere to go on) is still reached above.
        if (!Meets(r, banner, kSlack) || r.size().x * r.size().y >= 0.25f * Canvas::kWidth * Canvas::kHeight) continue;
        // Remembered so that the loop over the texts does not report the caption of the same
        // control again.
        covered.insert(b);
        Report("banner-covers", b, PathOf(b), "the banner's strip lies over the control");
    }
    for (size_t i = 0; i < drawn_.size(); ++i) {
        const Drawn& d = drawn_[i];
        if (!d.text || Hidden(i) || !Meets(d.ink, banner, kSlack)) continue;
        bool onButton = false;  // a caption of a control already named
        // Climbs from the text through its parents, as a caption may sit several levels below its
        // control.
        for (const Transform* t = &d.obj->transform; t && !onButton; t = t->parent()) onButton = covered.count(t->gameObject());
        if (!onButton) Report("banner-covers", d.obj, PathOf(d.obj), "\"" + Shown(*d.text).substr(0, 24) + "\" lies under the banner");
    }
}
