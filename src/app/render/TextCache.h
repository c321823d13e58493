#pragma once
// Rendered texts kept as textures, found again by text, pixel size, wrap width and alignment.
// Colours are applied when drawing (a tint), so a fading or recoloured text reuses its texture.
// An entry not used for kKeepFrames frames is released.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <tuple>

struct TextTexture {
    unsigned texture = 0;  // 0: nothing to draw (empty text, or the font failed)
    int width = 0, height = 0;  // the laid-out text's box in pixels: what its alignment places
    // The part of that box the texture holds (inkWidth 0: all of it). A wrapped text is laid out as
    // wide as its label, mostly blank: the texture keeps only the inked pixels and a blank texel
    // round them, so the blank rest costs no drawing and a stretched text still fades out at its
    // edges as it would have.
    int inkX = 0, inkY = 0, inkWidth = 0, inkHeight = 0;
};

struct TextKey {
    std::string_view text;
    int pixelSize = 0;
    int wrapWidth = 0;  // pixels; 0: break at newlines only
    int align = 0;      // 0 left, 1 centre, 2 right
    bool display = false;  // a title: the bold rounded display face
};

class TextCache {
public:
    static constexpr int kKeepFrames = 120;
    using Rasterize = std::function<TextTexture(const TextKey&)>;
    using Release = std::function<void(unsigned texture)>;

    TextCache(Rasterize rasterize, Release release) : rasterize_(std::move(rasterize)), release_(std::move(release)) {}
    ~TextCache() { Clear(); }
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    const TextTexture& Get(const TextKey& key);
    // Ends a frame: releases what was not used lately.
    void EndFrame();
    void Clear();
    size_t size() const { return entries_.size(); }

private:
    struct Key {
        std::string text;
        int pixelSize, wrapWidth, align;
        bool display;
    };
    struct Less {
        using is_transparent = void;
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            return std::tie(a.text, a.pixelSize, a.wrapWidth, a.align, a.display) <
                   std::tie(b.text, b.pixelSize, b.wrapWidth, b.align, b.display);
        }
    };
    struct Entry {
        TextTexture tex;
        int64_t lastUsed = 0;
    };
    Rasterize rasterize_;
    Release release_;
    std::map<Key, Entry, Less> entries_;
    int64_t frame_ = 0;
};

// The shown text of a rich text: the string without its markup tags (<b>, <i>, <color=…>, <size=…>),
// written into `out` (its storage is reused).
void StripRichText(std::string_view text, std::string& out);
