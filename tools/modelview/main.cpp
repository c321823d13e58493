// modelview: draws one model of assets/models into a PNG, for review.
//   modelview NAME --png OUT [--size PIXELS] [--color RRGGBB]
//   modelview --all --png OUT [--size PIXELS] [--match TEXT]
//                             a sheet of every model (whose name holds TEXT), eight to a row
//   modelview --list          the names of every model, with their triangle counts at each level of
//                             detail (full, middle, coarse, and the middle one under another in a stack)
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/render/GlRenderer.h"
#include "app/render/ModelPreview.h"
#include "app/render/Models.h"
#include "app/window/OffscreenContext.h"
#include "platform/image/PngWriter.h"

namespace {

// Returns the status for wrong usage, 2, so a caller can hand it straight on; failures after the
// command line is read give 1.
int Usage() {
    std::fprintf(stderr, "usage: modelview NAME --png OUT [--size PIXELS] [--color RRGGBB] | modelview --list\n");
    return 2;
}

}  // namespace

// Reads the whole command line before any drawing: the options are noted in the loop and judged
// together after it. The exception is --list, which answers at once, so arguments after it are not
// looked at.
int main(int argc, char** argv) {
    std::string name, out, match;
    bool all = false;
    int size = 512;
    glm::vec4 color(0.85f, 0.2f, 0.6f, 1);  // the character's own colour
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--list") {
            const ModelLibrary& lib = ModelLibrary::Get();
            // Three positions make a triangle, so 36 positions print as 12 triangles.
            for (size_t m = 0; m < lib.size(); ++m)
                std::printf("%s %zu triangles (middle %zu, coarse %zu, stacked %zu)\n", lib.def(m).name.c_str(),
                            lib.Bake(m).positions.size() / 3, lib.Bake(m, ModelDetail::Middle).positions.size() / 3,
                            lib.Bake(m, ModelDetail::Coarse).positions.size() / 3,
                            lib.Bake(m, ModelDetail::Middle, true).positions.size() / 3);
            // The names are printed even when the library has errors; the exit status alone tells
            // of them.
            return lib.errors().empty() ? 0 : 1;
        } else if (a == "--all") {
            all = true;
        } else if (a == "--match" && i + 1 < argc) {
            match = argv[++i];
        } else if (a == "--png" && i + 1 < argc) {
            out = argv[++i];
        } else if (a == "--size" && i + 1 < argc) {
            size = std::atoi(argv[++i]);
        } else if (a == "--color" && i + 1 < argc) {
            const unsigned long v = std::strtoul(argv[++i], nullptr, 16);
            // The hex number splits into bytes of red, green and blue: D93399 is 217, 51 and 153,
            // which over 255 gives 0.85, 0.2 and 0.6, the default colour.
            color = glm::vec4(((v >> 16) & 255) / 255.0f, ((v >> 8) & 255) / 255.0f, (v & 255) / 255.0f, 1);
        } else if (!a.empty() && a[0] != '-' && name.empty()) {
            name = a;
        } else {
            // Also reached by an option given last without its value and by a second bare word,
            // since the name is taken once.
            return Usage();
        }
    }
    // The lower bound also refuses a size that is not a number, which atoi turns into 0.
    if ((name.empty() && !all) || out.empty() || size < 16) return Usage();
    // Looked up before a context is opened, so a misspelt name is reported even where OpenGL
    // cannot run.
    if (!all && ModelLibrary::Get().Find(name) < 0) {
        std::fprintf(stderr, "modelview: no model named '%s'\n", name.c_str());
        return 1;
    }
    OffscreenContext context;
    std::string why;
    // The context must be open before the renderer starts. Its 16 x 16 is not the picture's size,
    // which is handed to Pixels.
    if (!context.Open(16, 16, why)) {
        std::fprintf(stderr, "modelview: no offscreen OpenGL: %s\n", why.c_str());
        return 1;
    }
    GlRenderer gl;
    if (!gl.Init()) return 1;
    ModelPreview preview(gl);
    std::vector<uint8_t> px;
    int width = size, height = size;
    if (all) {
        const ModelLibrary& lib = ModelLibrary::Get();
        std::vector<std::string> names;
        // Without --match the text sought is empty and is found in every name, so all models are
        // kept.
        for (size_t m = 0; m < lib.size(); ++m)
            if (lib.def(m).name.find(match) != std::string::npos) names.push_back(lib.def(m).name);
        // Rounds the rows up: 17 names give (17 + 7) / 8 = 3. No names give 0 rows, and the height
        // below then keeps one row of bare backdrop.
        const int cols = 8, rows = (static_cast<int>(names.size()) + cols - 1) / cols;
        width = cols * size;
        height = std::max(rows, 1) * size;
        px.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);
        for (size_t k = 0; k < px.size(); k += 4) {  // a grey-blue backdrop, so white parts show
            px[k] = 96;
            px[k + 1] = 112;
            px[k + 2] = 132;
            px[k + 3] = 255;
        }
        for (size_t n = 0; n < names.size(); ++n) {
            const std::vector<uint8_t> one = preview.Pixels(names[n], color, size);
            // Cells fill from the left, then down: picture 10 stands in column 2 of row 1.
            const int ox = static_cast<int>(n % cols) * size, oy = static_cast<int>(n / cols) * size;
            // A model that gave no pixels leaves its cell as backdrop, and the rest of the sheet
            // is still drawn.
            for (int y = 0; y < size && !one.empty(); ++y)
                for (int x = 0; x < size; ++x) {
                    const uint8_t* s = &one[static_cast<size_t>((y * size + x) * 4)];
                    uint8_t* d = &px[(static_cast<size_t>(oy + y) * static_cast<size_t>(width) + static_cast<size_t>(ox + x)) * 4];
                    const int a = s[3];
                    // Blends the model over the backdrop by its alpha: 200 at alpha 128 over 96
                    // gives (200 * 128 + 96 * 127) / 255 = 148. The sheet's own alpha stays 255.
                    for (int c = 0; c < 3; ++c) d[c] = static_cast<uint8_t>((s[c] * a + d[c] * (255 - a)) / 255);
                }
        }
    } else {
        px = preview.Pixels(name, color, size);
    }
    if (px.empty() || !png::Write(out, px.data(), width, height)) {
        std::fprintf(stderr, "modelview: could not write '%s'\n", out.c_str());
        return 1;
    }
    return 0;
}
