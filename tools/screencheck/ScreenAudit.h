#pragma once
// The checks of one screen as the player sees it: what is drawn where (in the drawer's order), what
// a tap at each button's centre reaches, how each text lays out in its box, whether each item
// picture shows its item, and whether the Chinese edition shows its words.
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "KnownList.h"
#include "platform/ui/RectTransform.h"

class SceneObject;

// Text sizes as the renderer lays them out, in canvas units.
class TextMeasure {
public:
    virtual ~TextMeasure() = default;
    // The size of the text drawn at fontSize, wrapped at wrapWidth (0: at newlines only).
    virtual glm::vec2 Size(const std::string& text, float fontSize, float wrapWidth) = 0;
    // The width of one word on one line.
    virtual float WordWidth(const std::string& word, float fontSize) = 0;
};

// The object's path from its root, as World::Find takes it.
std::string PathOf(const SceneObject* obj);

class ScreenAudit {
public:
    ScreenAudit(TextMeasure& measure, bool chinese) : measure_(measure), chinese_(chinese) {}

    // Every rule on the screen shown now; the findings are given to `report` with the screen's name.
    void Check(const std::string& screen, const std::function<void(Violation)>& report);
    // The buttons a tap at their centre reaches: the ways on from this screen.
    static std::vector<SceneObject*> TappableButtons();
    // A signature of what is shown: the top state, the active canvases with their active panels,
    // and (costlier: a hit test per button) what a tap can reach.
    static std::string Signature(bool withButtons = true);
    // The canvas of the topmost thing drawn: the screen a person looks at.
    std::string TopCanvas();

private:
    struct Drawn {
        const SceneObject* obj;
        const class Text* text;    // or
        const class Image* image;
        Rect box;   // the element's rectangle
        Rect ink;   // what it covers: for a text, its laid-out lines
        glm::vec4 color;
        int canvas;  // index of its canvas in draw order
    };
    void Collect();
    void Visit(const SceneObject* obj, float alpha, bool clip, Rect clipRect, int canvas, bool isRoot);
    bool Hidden(size_t index) const;  // covered by an opaque image drawn after it

    void CheckButtons();
    void CheckTexts();
    void CheckPictures();
    void CheckEdition();
    void CheckBanner();

    void Report(const std::string& rule, const SceneObject* obj, const std::string& object, const std::string& detail);

    TextMeasure& measure_;
    bool chinese_;
    std::string screen_;
    const std::function<void(Violation)>* report_ = nullptr;
    std::vector<Drawn> drawn_;
    std::vector<const class Canvas*> canvases_;
};
