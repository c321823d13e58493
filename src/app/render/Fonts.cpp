/*
 * Loads a text face and a title face, renders texts with them in white, and uploads the inked part
 * of each picture as an OpenGL texture. Open has to succeed first: without a text face Render
 * returns an empty texture and the measuring methods give zero. A face carries its size from call
 * to call, so each method that renders or measures sets the size before it uses the face. Render
 * and Measure clamp and wrap alike, which keeps the measured size equal to the rendered one.
 */
#include "app/render/Fonts.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_ttf.h>

#include "app/render/GlRenderer.h"
#include "platform/core/Log.h"

// The faces are closed before TTF_Quit, since they belong to the library it shuts down.
Fonts::~Fonts() {
    if (font_) TTF_CloseFont(font_);
    if (display_) TTF_CloseFont(display_);
    if (ttfStarted_) TTF_Quit();
}

bool Fonts::Open(bool chinese, std::string& error) {
    if (!ttfStarted_) {
        if (TTF_Init() != 0) {
            error = TTF_GetError();
            return false;
        }
        ttfStarted_ = true;
    }
    const char* path = chinese ? kChinese : kLatin;
    font_ = TTF_OpenFont(path, 32);
    if (!font_) {
        error = std::string(path) + ": " + TTF_GetError();
        return false;
    }
    display_ = TTF_OpenFont(chinese ? kChinese : kDisplay, 32);
    if (display_ && chinese) TTF_SetFontStyle(display_, TTF_STYLE_BOLD);
    // A missing title face is no failure: Face then hands out font_ for titles too.
    if (!display_) Log::Warning("No title font (", kDisplay, "): titles take the text font");
    return true;
}

namespace {

struct InkBox {
    int x = 0, y = 0, width = 0, height = 0;
};

// The texels with some alpha and one more on each side where the picture has one: the linear filter
// of a stretched text reaches that far out of its ink.
InkBox FindInk(const unsigned char* rgba, int width, int height, int pitch) {
    // The box starts inside out, so x1 is still -1 after the scan when no texel had alpha.
    int x0 = width, y0 = height, x1 = -1, y1 = -1;
    for (int y = 0; y < height; ++y) {
        const unsigned char* row = rgba + static_cast<ptrdiff_t>(y) * pitch;
        for (int x = 0; x < width; ++x)
            if (row[x * 4 + 3]) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = y;
            }
    }
    if (x1 < 0) return {};
    // The extra texel is clamped to the picture: ink from x 0 to 40 in a width of 100 gives 0 to
    // 41, a box 42 wide.
    x0 = std::max(0, x0 - 1);
    y0 = std::max(0, y0 - 1);
    x1 = std::min(width - 1, x1 + 1);
    y1 = std::min(height - 1, y1 + 1);
    return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

}  // namespace

TextTexture Fonts::ToTexture(const unsigned char* rgba, int width, int height, int pitch) {
    const InkBox ink = FindInk(rgba, width, height, pitch);
    TextTexture t;
    t.width = width;
    t.height = height;
    // A blank text keeps its full size for layout but returns before a texture is created.
    if (ink.width <= 0) return t;
    t.inkX = ink.x;
    t.inkY = ink.y;
    t.inkWidth = ink.width;
    t.inkHeight = ink.height;
    // Rows are packed without gaps, as CreateTexture reads them, while the source rows lie pitch
    // bytes apart, which may be more than width * 4.
    std::vector<unsigned char> packed(static_cast<size_t>(ink.width * ink.height * 4));
    for (int y = 0; y < ink.height; ++y)
        std::copy_n(rgba + static_cast<ptrdiff_t>(ink.y + y) * pitch + ink.x * 4, ink.width * 4,
                    packed.data() + static_cast<ptrdiff_t>(y) * ink.width * 4);
    t.texture = GlRenderer::CreateTexture(ink.width, ink.height, packed.data());
    return t;
}

TextTexture Fonts::Render(const TextKey& key) {
    _TTF_Font* font = Face(key.display);
    if (!font || key.text.empty() || key.pixelSize <= 0) return {};
    TTF_SetFontSize(font, std::clamp(key.pixelSize, 4, 400));
    TTF_SetFontWrappedAlign(font, key.align == 1 ? TTF_WRAPPED_ALIGN_CENTER
                                   : key.align == 2 ? TTF_WRAPPED_ALIGN_RIGHT
                                                    : TTF_WRAPPED_ALIGN_LEFT);
    const std::string text(key.text);
    // A wrap width of 0 breaks lines at line breaks alone. The max keeps a negative width from
    // turning into a huge unsigned one.
    SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255},
                                                    static_cast<Uint32>(std::max(0, key.wrapWidth)));
    if (!s) return {};
    // Bytes R, G, B, A in memory, as the texture upload expects.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(s);
    if (!rgba) return {};
    const TextTexture t = ToTexture(static_cast<const unsigned char*>(rgba->pixels), rgba->w, rgba->h, rgba->pitch);
    SDL_FreeSurface(rgba);
    return t;
}

void Fonts::Measure(const TextKey& key, int& width, int& height) {
    width = height = 0;
    _TTF_Font* font = Face(key.display);
    if (!font || key.text.empty() || key.pixelSize <= 0) return;
    TTF_SetFontSize(font, std::clamp(key.pixelSize, 4, 400));
    const std::string text(key.text);
    if (SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255},
                                                        static_cast<Uint32>(std::max(0, key.wrapWidth)))) {
        width = s->w;
        height = s->h;
        SDL_FreeSurface(s);
    }
}

int Fonts::MissingGlyphs(const std::string& utf8) const {
    if (!font_) return static_cast<int>(utf8.size());
    int missing = 0;
    for (size_t i = 0; i < utf8.size();) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        // The lead byte gives the length of the sequence, and a stray byte counts as one
        // character. For the bytes C3 A9 the length is 2, the mask 0x1F leaves 3, and the next
        // byte's six bits make it 0xE9.
        const int len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
        Uint32 cp = len == 1 ? c : c & (0xFF >> (len + 1));
        for (int k = 1; k < len && i + static_cast<size_t>(k) < utf8.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + static_cast<size_t>(k)]) & 0x3F);
        i += static_cast<size_t>(len);
        if (cp == ' ' || cp == '\n') continue;
        if (!TTF_GlyphIsProvided32(font_, cp)) ++missing;
    }
    return missing;
}

int Fonts::WidestWord(const std::string& utf8, int pixelSize) {
    if (!font_ || pixelSize <= 0) return 0;
    TTF_SetFontSize(font_, std::clamp(pixelSize, 4, 400));
    int widest = 0;
    size_t start = 0;
    while (start <= utf8.size()) {
        // Without a further separator the end becomes the text's size, and start then passes it
        // and ends the loop. Two separators in a row give an empty word, which is skipped.
        const size_t end = std::min(utf8.find_first_of(" \n", start), utf8.size());
        if (end > start) {
            const std::string word = utf8.substr(start, end - start);
            int w = 0, h = 0;
            if (TTF_SizeUTF8(font_, word.c_str(), &w, &h) == 0) widest = std::max(widest, w);
        }
        start = end + 1;
    }
    return widest;
}
