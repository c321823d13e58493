// png_check: tells a drawn screenshot from a blank one. Exit 0 when every check holds.
//   png_check FILE [--region X Y W H] [--min-colours N] [--max-share F] [--has R G B MINPX] ...
// --has asks for at least MINPX pixels shaded like the colour R G B (same hue at any brightness).
// Checks apply to the region given before them (the whole image at first); the defaults, used when
// no check is named, ask for at least 16 colours and no colour covering more than 90 %.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "PngCheck.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: png_check FILE [--region X Y W H] [--min-colours N] [--max-share F]\n");
        return 2;
    }
    std::string error;
    const auto img = ReadPng(argv[1], error);
    if (!img) {
        std::fprintf(stderr, "png_check: %s: %s\n", argv[1], error.c_str());
        return 1;
    }
    int rx = 0, ry = 0, rw = 0, rh = 0;
    bool checked = false, ok = true;
    auto check = [&](const char* what, bool pass, double value) {
        checked = true;
        std::printf("%s region (%d,%d %dx%d): %s = %g\n", pass ? "ok  " : "FAIL", rx, ry, rw, rh, what, value);
        ok = ok && pass;
    };
    for (int i = 2; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--region" && i + 4 < argc) {
            rx = std::atoi(argv[++i]);
            ry = std::atoi(argv[++i]);
            rw = std::atoi(argv[++i]);
            rh = std::atoi(argv[++i]);
        } else if (a == "--min-colours" && i + 1 < argc) {
            const int n = std::atoi(argv[++i]);
            check("colours", MeasurePng(*img, rx, ry, rw, rh).colours >= n, MeasurePng(*img, rx, ry, rw, rh).colours);
        } else if (a == "--max-share" && i + 1 < argc) {
            const double f = std::atof(argv[++i]);
            const double share = MeasurePng(*img, rx, ry, rw, rh).dominant;
            check("share of the main colour", share <= f, share);
        } else if (a == "--has" && i + 4 < argc) {
            const int r = std::atoi(argv[++i]), g = std::atoi(argv[++i]), b = std::atoi(argv[++i]);
            const int minPx = std::atoi(argv[++i]);
            const int n = CountShadedLike(*img, static_cast<uint8_t>(r), static_cast<uint8_t>(g),
                                          static_cast<uint8_t>(b), 0.08, rx, ry, rw, rh);
            check("pixels shaded like the colour", n >= minPx, n);
        } else {
            std::fprintf(stderr, "png_check: bad argument '%s'\n", a.c_str());
            return 2;
        }
    }
    if (!checked) {
        const PngStats s = MeasurePng(*img);
        check("colours", s.colours >= 16, s.colours);
        check("share of the main colour", s.dominant <= 0.9, s.dominant);
    }
    return ok ? 0 : 1;
}
