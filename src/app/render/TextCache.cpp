/*
 * Finds rendered texts by key, rasterizing on a miss, and drops those left unused; a separate
 * helper strips markup from a string. Get stamps an entry with the current frame number, and
 * EndFrame advances that number before measuring ages against the stamps. Entries therefore age by
 * calls to EndFrame, not by time.
 */
#include "app/render/TextCache.h"

#include <tuple>

const TextTexture& TextCache::Get(const TextKey& key) {
    auto it = entries_.find(key);
    if (it == entries_.end())
        it = entries_.emplace(Key{std::string(key.text), key.pixelSize, key.wrapWidth, key.align, key.display},
                              Entry{rasterize_(key), frame_}).first;
    it->second.lastUsed = frame_;
    return it->second.tex;
}

void TextCache::EndFrame() {
    ++frame_;
    for (auto it = entries_.begin(); it != entries_.end();) {
        // With kKeepFrames at 120, an entry last used in frame 10 goes when frame_ reaches 131.
        if (frame_ - it->second.lastUsed > kKeepFrames) {
            if (it->second.tex.texture) release_(it->second.tex.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

void TextCache::Clear() {
    for (auto& [key, e] : entries_)
        if (e.tex.texture) release_(e.tex.texture);
    entries_.clear();
}

void StripRichText(std::string_view text, std::string& out) {
    static constexpr std::string_view kTags[] = {"b>", "i>", "color=", "size=", "/b>", "/i>", "/color>", "/size>"};
    out.clear();
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '<') {
            const std::string_view rest = text.substr(i + 1);
            const size_t close = rest.find('>');
            bool tag = false;
            for (std::string_view t : kTags) tag = tag || (close != std::string_view::npos && rest.starts_with(t));
            if (tag) {
                // For "<b>hi", close is 1 and i becomes 2, the '>' itself; the loop's ++i then
                // steps past it.
                i += close + 1;
                continue;
            }
        }
        out += text[i];
    }
}
