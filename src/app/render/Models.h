#pragma once
// Models as data: assets/models/*.model describe named meshes as lists of parts, each a generated
// shape with a size, a place, a rotation and a colour (its own, or the material's tinted).
//
//   model Wall                       a new model (names are unique across every file)
//   bounds -0.5 -0.5 -0.5 0.5 0.5 0.5    the box every part stays in, in the units the parts use
//   unscale 0.7 0.5 0.7              the object's own scale, which the parts undo (authored in world units)
//   include Character                every part of another model
//   view 180                         the turn (degrees around Y) its preview is seen from
//   part roundbox size 1 1 1 at 0 0 0 rot 0 45 0 radius 0.1 tint 0.9
//   part cylinder size 0.8 0.2 0.8 radius 0.03 top 1 segments 24 color ffcc22
//   part extrude size 1 0.1 1 points 0 0.4 0.3 0 -0.3 0
//   part frame size 1 0.2 1 width 0.14 radius 0.04
//   part box size 0.76 0.04 0.76 at 0 0.475 0 faces top
//   part roundbox size 0.98 0.98 0.98 radius 0.12 edges round
//   end
//
// Shapes: box, roundbox (radius), cylinder (radius: bevel; top: top radius share), cone (a cylinder
// with top 0 by default), sphere, capsule, torus (radius: tube), extrude (points: x z outline),
// frame (a square ring with no bottom, its sides `width` wide; radius: the top edges' rounding).
// Without `segments` a round part takes as many as its size needs: 20 from 0.3 units across (width
// or depth), 12 from 0.12, else 8 (an eye or a spot is a few pixels on screen, and scenes hold many copies).
// A roundbox whose radius is small next to its size (up to an eighth of its middle side) or small itself
// (up to 0.03) is cut by one strip an edge and one triangle a corner, lit as round (44 triangles); a
// larger radius stays round, and so does a roundbox with `edges round` (one seen close up).
// `faces` keeps some of a box's faces: top, bottom, sides (all four), for a plate whose sides and
// bottom nobody sees; on a roundbox it keeps those faces' flat middles (its rounded edges and corners
// stay), for a block whose top a plate covers.
// `color RRGGBB` keeps a part's colour; `tint F` (the default, 1) multiplies the material's by F.
// A line that cannot be read is reported with its file and line and drops its model.
#include <map>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "app/render/PrimitiveMesh.h"

// The faces a box keeps (`faces top sides`): a thin plate lying on a wall shows only its top.
constexpr unsigned kBoxTop = 1, kBoxBottom = 2, kBoxSides = 4, kBoxAll = 7;

struct ModelPart {
    std::string shape;
    glm::vec3 size{1}, at{0}, rotation{0};
    glm::vec3 color{1};
    float tint = 1;
    float radius = 0, top = -1;  // top < 0: the shape's default
    float width = 0;             // a frame's sides
    int segments = 0;  // 0: by the part's size (see PartSegments)
    unsigned faces = kBoxAll;  // a box's faces, kBox* bits
    bool roundEdges = false;   // a roundbox keeps its round edges whatever their size (`edges round`)
    std::vector<glm::vec2> points;
};

struct ModelDef {
    std::string name;
    glm::vec3 boundsMin{-0.5f}, boundsMax{0.5f};
    glm::vec3 unscale{1};
    float view = 0;  // the preview camera's turn around Y, degrees
    std::vector<ModelPart> parts;
    std::vector<std::string> includes;
};

struct ModelErrors {
    std::vector<std::string> lines;  // "file:line: why"
};

// The segments a round part is made of: its own `segments`, else by its size.
int PartSegments(const ModelPart& p);

// How much of a model a bake keeps. Full: as authored, for instances large on screen. Middle: for
// instances a few dozen pixels across, round parts (but rings) in at most kMiddleSegments segments, rims
// rounded in one step, and flat parts that barely rise over what they stand in (a puck's raised
// discs) without their side bands, which would be under two pixels tall. Coarse: the same outline
// for drawing shadows and what is far, round parts in at most 8 segments, no bevels, and no parts
// under 0.1 units. Every level leaves out the faces that lie inside another part.
enum class ModelDetail { Full, Middle, Coarse };
constexpr int kMiddleSegments = 12;
// Reads one file's models; bad models are left out and reported.
std::vector<ModelDef> ParseModels(const std::string& text, const std::string& file, ModelErrors& errors);
// The model's triangles with their colours, includes resolved through `all` (cycles are cut).
// `stacked`: for an instance with another of the same model standing right on it (a puck in the
// stack, the next one at the bounds' height): the faces turned up that the flat bottom of the one
// above hides from every view kStackViewElevation or more above the horizon (its raised discs)
// are left out; the rim and the top's outer edge, seen through the groove between two, stay.
constexpr float kStackViewElevation = 20.0f;  // degrees
MeshData BakeModel(const ModelDef& def, const std::map<std::string, ModelDef>& all,
                   ModelDetail detail = ModelDetail::Full, bool stacked = false);

// Every model of assets/models, read once on first use. The triangles are baked when asked and not
// kept: the renderer uploads each model once, and a CPU copy of every model's triangles would hold
// tens of megabytes for nothing.
class ModelLibrary {
public:
    static ModelLibrary& Get();
    // The index of a model, or -1 when no model has that name.
    int Find(const std::string& name) const;
    size_t size() const { return defs_.size(); }
    MeshData Bake(size_t i, ModelDetail detail = ModelDetail::Full, bool stacked = false) const {
        return BakeModel(defs_[i], all_, detail, stacked);
    }
    const ModelDef& def(size_t i) const { return defs_[i]; }
    const std::vector<std::string>& errors() const { return errors_.lines; }

private:
    ModelLibrary();
    std::vector<ModelDef> defs_;
    std::map<std::string, ModelDef> all_;  // by name, for the includes
    std::map<std::string, int> index_;
    ModelErrors errors_;
};
