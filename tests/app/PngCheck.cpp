/*
 * Turns PNG bytes into rows of RGBA pixels and measures the colours in a rectangle of them.
 * Decoding walks the chunks, joins the IDAT data, unwraps the stored deflate blocks with Inflate,
 * then drops the filter byte that leads each row. A failed step puts its reason in `error` and
 * ends the decoding with no image. The two measuring functions work on a decoded image and take
 * the rectangle in the same form.
 */
#include "PngCheck.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <unordered_map>

namespace {

uint32_t Be32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 | static_cast<uint32_t>(p[2]) << 8 | p[3];
}

// The payload of a zlib stream made of stored deflate blocks.
bool Inflate(const std::vector<uint8_t>& z, std::vector<uint8_t>& out, std::string& error) {
    if (z.size() < 2 || (z[0] & 0x0f) != 8) {
        error = "not a deflate stream";
        return false;
    }
    size_t pos = 2;
    for (;;) {
        if (pos >= z.size()) {
            error = "deflate stream ends early";
            return false;
        }
        const uint8_t head = z[pos++];
        // Bits 1 and 2 of the block header give its type, 0 for stored. A stored block's length
        // starts at the next whole byte, so the rest of this byte is padding.
        if (((head >> 1) & 3) != 0) {
            error = "compressed deflate blocks are not read here";
            return false;
        }
        if (pos + 4 > z.size()) {
            error = "stored block header cut";
            return false;
        }
        const unsigned len = z[pos] | z[pos + 1] << 8, nlen = z[pos + 2] | z[pos + 3] << 8;
        pos += 4;
        // The length is followed by its complement: 5 comes as 0x0005 and then 0xfffa. The second
        // test keeps the copy below from reading past the end of z.
        if ((len ^ 0xffffu) != nlen || pos + len > z.size()) {
            error = "bad stored block length";
            return false;
        }
        out.insert(out.end(), z.begin() + static_cast<long>(pos), z.begin() + static_cast<long>(pos + len));
        pos += len;
        if (head & 1) return true;
    }
}

}  // namespace

uint32_t PngImage::At(int x, int y) const {
    const uint8_t* p = &rgba[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
    return static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 | static_cast<uint32_t>(p[2]) << 8 | p[3];
}

std::optional<PngImage> DecodePng(const std::vector<uint8_t>& b, std::string& error) {
    static const uint8_t kSig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (b.size() < 8 || std::memcmp(b.data(), kSig, 8) != 0) {
        error = "not a PNG file";
        return std::nullopt;
    }
    PngImage img;
    std::vector<uint8_t> z;
    for (size_t pos = 8; pos + 12 <= b.size();) {
        const uint32_t len = Be32(&b[pos]);
        // The loop condition keeps pos + 12 within the buffer, so this unsigned subtraction cannot
        // wrap.
        if (len > b.size() - pos - 12) {
            error = "chunk runs past the end";
            return std::nullopt;
        }
        const std::string type(reinterpret_cast<const char*>(&b[pos + 4]), 4);
        const uint8_t* data = &b[pos + 8];
        if (type == "IHDR") {
            if (len < 13 || data[8] != 8 || data[9] != 6) {
                error = "only 8-bit RGBA is read here";
                return std::nullopt;
            }
            img.width = static_cast<int>(Be32(data));
            img.height = static_cast<int>(Be32(data + 4));
        } else if (type == "IDAT") {
            // A zlib stream may be split between IDAT chunks at any byte, even inside a block, so
            // the pieces are joined before Inflate sees them.
            z.insert(z.end(), data, data + len);
        } else if (type == "IEND") {
            break;
        }
        pos += 12 + len;
    }
    // This also stops a file without an IHDR, whose sizes are still 0.
    if (img.width <= 0 || img.height <= 0 || img.width > 16384 || img.height > 16384) {
        error = "bad image size";
        return std::nullopt;
    }
    std::vector<uint8_t> raw;
    if (!Inflate(z, raw, error)) return std::nullopt;
    const size_t stride = static_cast<size_t>(img.width) * 4;
    // Each row is one filter byte and then its pixels: 300 by 260 needs (1200 + 1) * 260 = 312260
    // bytes. The exact match keeps the row reads below inside raw.
    if (raw.size() != (stride + 1) * static_cast<size_t>(img.height)) {
        error = "pixel data has the wrong size";
        return std::nullopt;
    }
    img.rgba.resize(stride * static_cast<size_t>(img.height));
    for (int y = 0; y < img.height; ++y) {
        const uint8_t* row = &raw[(stride + 1) * static_cast<size_t>(y)];
        if (row[0] != 0) {
            error = "only unfiltered rows are read here";
            return std::nullopt;
        }
        std::copy_n(row + 1, stride, img.rgba.begin() + static_cast<long>(stride * static_cast<size_t>(y)));
    }
    return img;
}

std::optional<PngImage> ReadPng(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read '" + path + "'";
        return std::nullopt;
    }
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return DecodePng(bytes, error);
}

PngStats MeasurePng(const PngImage& img, int x, int y, int w, int h) {
    if (w <= 0 || h <= 0) {
        x = y = 0;
        w = img.width;
        h = img.height;
    }
    const int x0 = std::clamp(x, 0, img.width), y0 = std::clamp(y, 0, img.height);
    const int x1 = std::clamp(x + w, 0, img.width), y1 = std::clamp(y + h, 0, img.height);
    std::unordered_map<uint32_t, long> counts;
    long total = 0, top = 0;
    for (int py = y0; py < y1; ++py)
        for (int px = x0; px < x1; ++px) {
            // Setting the alpha byte to 255 makes pixels that differ only in alpha count as one
            // colour.
            const uint32_t c = img.At(px, py) | 0xffu;
            auto it = counts.find(c);
            if (it == counts.end()) {
                // Once 4096 colours are known, pixels of a new colour are left out of total as
                // well, so the dominant share is taken over the counted pixels only. Known colours
                // go on counting.
                if (counts.size() >= 4096) continue;
                it = counts.emplace(c, 0).first;
            }
            top = std::max(top, ++it->second);
            ++total;
        }
    PngStats s;
    s.colours = static_cast<int>(counts.size());
    // A rectangle wholly outside the image counts nothing; it reports 0 colours and a share of 1,
    // which reads as blank.
    s.dominant = total ? static_cast<double>(top) / static_cast<double>(total) : 1.0;
    return s;
}

int CountShadedLike(const PngImage& img, uint8_t r, uint8_t g, uint8_t b, double tolerance, int x, int y, int w,
                    int h) {
    if (w <= 0 || h <= 0) {
        x = y = 0;
        w = img.width;
        h = img.height;
    }
    auto scaled = [](double cr, double cg, double cb, double out[3]) {
        // Dividing by the brightest channel removes the shading: (200, 100, 50) and (100, 50, 25)
        // both become (1, 0.5, 0.25). The floor of 1 keeps black from dividing by zero and leaves
        // it at (0, 0, 0).
        const double m = std::max({cr, cg, cb, 1.0});
        out[0] = cr / m;
        out[1] = cg / m;
        out[2] = cb / m;
    };
    double ref[3];
    scaled(r, g, b, ref);
    int n = 0;
    for (int yy = std::max(0, y); yy < std::min(img.height, y + h); ++yy)
        for (int xx = std::max(0, x); xx < std::min(img.width, x + w); ++xx) {
            const uint32_t c = img.At(xx, yy);
            double v[3];
            scaled((c >> 24) & 0xFF, (c >> 16) & 0xFF, (c >> 8) & 0xFF, v);
            if (std::abs(v[0] - ref[0]) <= tolerance && std::abs(v[1] - ref[1]) <= tolerance &&
                std::abs(v[2] - ref[2]) <= tolerance)
                ++n;
        }
    return n;
}
