#pragma once
// The UI fonts through SDL2_ttf: DejaVu Sans for texts and Comfortaa Bold, a bold rounded face, for
// titles (texts of kDisplayFrom canvas units and more); the Chinese edition draws both with
// WenQuanYi Micro Hei, its titles emboldened. Renders a text in white into a texture; the UI tints it.
#include <string>

#include "app/render/TextCache.h"

struct _TTF_Font;

class Fonts {
public:
    static constexpr const char* kLatin = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kChinese = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
    static constexpr const char* kDisplay = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf";
    static constexpr float kDisplayFrom = 72;  // canvas units of font size from which a text is a title

    ~Fonts();
    bool Open(bool chinese, std::string& error);
    TextTexture Render(const TextKey& key);
    // The texture of a rendered text's RGBA pixels (`pitch` bytes a row), kept to their inked part
    // (see TextTexture); none when nothing is inked.
    static TextTexture ToTexture(const unsigned char* rgba, int width, int height, int pitch);
    // The pixel size Render gives the text, without drawing it (no OpenGL needed).
    void Measure(const TextKey& key, int& width, int& height);
    // Characters of a UTF-8 text (spaces and line breaks aside) the open font has no glyph for.
    int MissingGlyphs(const std::string& utf8) const;
    // Width in pixels of the text's widest word (words split at spaces and line breaks) at that
    // size: wider than its box, a word would be broken by the wrap.
    int WidestWord(const std::string& utf8, int pixelSize);

private:
    _TTF_Font* Face(bool display) const { return display && display_ ? display_ : font_; }
    _TTF_Font* font_ = nullptr;
    _TTF_Font* display_ = nullptr;  // without it, titles take the text face
    bool ttfStarted_ = false;
};
