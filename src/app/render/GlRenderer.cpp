/*
 * Draws a frame with OpenGL 3.3: instanced meshes with an optional shadow map, a sky behind them,
 * and the UI on top. Init builds the programs and uploads the geometry; a frame then runs
 * BeginFrame, DrawMeshes, DrawUi and EndFrame, since BeginFrame stores the size and the redraw
 * region that the later calls read. Inside DrawMeshes each batch goes through DrawBatch, which
 * culls and sorts the instances, and Submit, which uploads and draws them. The calls share
 * OpenGL's global state, so each pass sets what it needs and puts back what the next one counts
 * on. The context must be current throughout, the destructor included.
 */
#include "app/render/GlRenderer.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <map>

// Has to stand before the GL headers: it makes glext.h declare the functions beyond the oldest
// OpenGL, such as glCreateShader, as ordinary prototypes.
#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "app/render/Models.h"
#include "platform/core/Log.h"

namespace {

// Per vertex: position, normal, colour (10; alpha: how far the instance's colour tints it). Per
// instance: model matrix (locations 2-5), normal matrix (6-8), colour (9).
const char* kMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 10) in vec4 aColor;
layout(location = 2) in mat4 iModel;
layout(location = 6) in mat3 iNormal;
layout(location = 9) in vec4 iColor;
uniform mat4 uViewProj;
uniform mat4 uLightViewProj;
out vec3 vNormal;
out vec4 vColor;
out vec3 vWorld;
out vec4 vLight;
void main() {
    vNormal = iNormal * aNormal;
    vColor = vec4(aColor.rgb * mix(vec3(1.0), iColor.rgb, aColor.a), iColor.a);
    vec4 world = iModel * vec4(aPos, 1.0);
    vWorld = world.xyz;
    vLight = uLightViewProj * world;
    gl_Position = uViewProj * world;
})";

// Lambert light with a hemisphere ambient, a shadow map read through four filtered taps (soft
// edges), and fog toward the far haze.
const char* kMeshFragment = R"(#version 330 core
in vec3 vNormal;
in vec4 vColor;
in vec3 vWorld;
in vec4 vLight;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform float uAmbient;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
uniform vec3 uEye;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
uniform sampler2DShadow uShadowMap;
uniform bool uShadowOn;
uniform float uShadowStrength;
out vec4 oColor;
float Lit(vec3 n, float facing) {
    if (!uShadowOn || facing <= 0.0) return 1.0;
    vec3 p = vLight.xyz / vLight.w * 0.5 + 0.5;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
    vec2 texel = 1.0 / vec2(textureSize(uShadowMap, 0));
    float bias = 0.0015 + 0.003 * (1.0 - facing);
    float sum = 0.0;
    sum += texture(uShadowMap, vec3(p.xy + vec2(-0.75, -0.75) * texel, p.z - bias));
    sum += texture(uShadowMap, vec3(p.xy + vec2(0.75, -0.75) * texel, p.z - bias));
    sum += texture(uShadowMap, vec3(p.xy + vec2(-0.75, 0.75) * texel, p.z - bias));
    sum += texture(uShadowMap, vec3(p.xy + vec2(0.75, 0.75) * texel, p.z - bias));
    return 1.0 - uShadowStrength * (1.0 - sum * 0.25);
}
void main() {
    vec4 color;
    if (dot(vNormal, vNormal) < 1e-8) {  // unlit: particles and trails
        color = vColor;
    } else {
        vec3 n = normalize(vNormal);
        float facing = dot(n, -normalize(uLightDir));
        float diffuse = max(facing, 0.0) * Lit(n, facing);
        vec3 ambient = uAmbient * mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5);
        color = vec4(vColor.rgb * (ambient + (1.0 - uAmbient) * diffuse * uLightColor), vColor.a);
    }
    if (uFogRange.y > uFogRange.x) {
        float fog = smoothstep(uFogRange.x, uFogRange.y, distance(vWorld, uEye));
        color.rgb = mix(color.rgb, uFogColor, fog * 0.85);
    }
    oColor = color;
})";

// The same light and fog worked out once a vertex, for drawing without shadows where every pixel
// costs (software OpenGL): flat faces light exactly as per pixel, round ones nearly so.
const char* kVertexLitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 10) in vec4 aColor;
layout(location = 2) in mat4 iModel;
layout(location = 6) in mat3 iNormal;
layout(location = 9) in vec4 iColor;
uniform mat4 uViewProj;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform float uAmbient;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
uniform vec3 uEye;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
out vec4 vColor;
void main() {
    vec3 normal = iNormal * aNormal;
    vec4 color = vec4(aColor.rgb * mix(vec3(1.0), iColor.rgb, aColor.a), iColor.a);
    vec4 world = iModel * vec4(aPos, 1.0);
    if (dot(normal, normal) >= 1e-8) {  // else unlit: particles and trails
        vec3 n = normalize(normal);
        float diffuse = max(dot(n, -normalize(uLightDir)), 0.0);
        vec3 ambient = uAmbient * mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5);
        color.rgb *= ambient + (1.0 - uAmbient) * diffuse * uLightColor;
    }
    if (uFogRange.y > uFogRange.x) {
        float fog = smoothstep(uFogRange.x, uFogRange.y, distance(world.xyz, uEye));
        color.rgb = mix(color.rgb, uFogColor, fog * 0.85);
    }
    vColor = color;
    gl_Position = uViewProj * world;
})";

// The colour the vertices gave, as it stands: the meshes lit a vertex, and the untextured UI (flat
// rectangles and the insides of panels, which a white texture would only tint).
const char* kColorFragment = R"(#version 330 core
in vec4 vColor;
out vec4 oColor;
void main() {
    oColor = vColor;
})";

// Position and model matrix sit at the same locations as in the lit programs, so the vertex arrays
// that Upload builds serve this pass too.
const char* kDepthVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 2) in mat4 iModel;
uniform mat4 uLightViewProj;
void main() {
    gl_Position = uLightViewProj * iModel * vec4(aPos, 1.0);
})";

// Nothing to output: the shadow framebuffer has no colour attachment, and the depth is written
// without the shader's help.
const char* kDepthFragment = R"(#version 330 core
void main() {})";

// One triangle over the whole screen, shaded from its bottom colour to its top colour.
const char* kSkyVertex = R"(#version 330 core
out float vHeight;
void main() {
    vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    vHeight = p.y * 0.5 + 0.5;
    gl_Position = vec4(p, 1.0, 1.0);
})";

// On the screen vHeight runs from 0 at the bottom to 1 at the top, although the triangle itself
// reaches up to 2.
const char* kSkyFragment = R"(#version 330 core
in float vHeight;
uniform vec3 uTop;
uniform vec3 uBottom;
out vec4 oColor;
void main() {
    float t = smoothstep(0.0, 1.0, clamp(vHeight, 0.0, 1.0));
    oColor = vec4(mix(uBottom, uTop, t), 1.0);
})";

// Turns pixels from the top-left corner into clip space, flipping y: on a screen 1000 high, y 0
// becomes 1 and y 750 becomes -0.5.
const char* kUiVertex = R"(#version 330 core
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
uniform float uDepth;  // clip-space z: 0 for the screens, a world text's own in the scene
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPos.x / uScreen.x * 2.0 - 1.0, 1.0 - aPos.y / uScreen.y * 2.0, uDepth, 1.0);
})";

// The texture is multiplied by the vertex colour, which is how a text rendered in white gets its
// tint.
const char* kUiFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 oColor;
void main() {
    oColor = texture(uTexture, vUv) * vColor;
})";

// Logs a failure but still returns the shader's name. The program it is attached to then fails to
// link, and Link reports that to its caller as 0.
unsigned Compile(GLenum type, const char* src) {
    unsigned s = glCreateShader(type);
    glShaderSource(s, 1, &src, nullptr);
    glCompileShader(s);
    int ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char info[1024];
        glGetShaderInfoLog(s, sizeof info, nullptr, info);
        Log::Error("Shader did not compile: ", info);
    }
    return s;
}

unsigned Link(const char* vs, const char* fs) {
    unsigned p = glCreateProgram();
    unsigned v = Compile(GL_VERTEX_SHADER, vs), f = Compile(GL_FRAGMENT_SHADER, fs);
    glAttachShader(p, v);
    glAttachShader(p, f);
    glLinkProgram(p);
    // Deleting an attached shader merely marks it: OpenGL frees it together with the program, so
    // no shader names need to be kept.
    glDeleteShader(v);
    glDeleteShader(f);
    int ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        char info[1024];
        glGetProgramInfoLog(p, sizeof info, nullptr, info);
        Log::Error("Shader program did not link: ", info);
        return 0;
    }
    return p;
}

// With a buffer bound, glVertexAttribPointer takes its pointer argument as a byte offset into that
// buffer.
void* Offset(size_t bytes) { return reinterpret_cast<void*>(bytes); }

// The distance is measured from the eye to the centre of a mesh, and DrawBatch compares it
// squared.
constexpr float kCoarseDistance = 30.0f;  // from the eye, in world units
// The widest half size on screen, in pixels, under which a model takes its middle level, where a round
// part in 12 segments strays about a pixel from its circle at most: the run's pucks (about 45 pixels
// across) and its character take it; the puck shop's previews do not.
constexpr float kMiddleBelowPixels = 32.0f;

}  // namespace

// Names that are still 0 were not created and are skipped, so a renderer whose Init failed halfway
// can be destroyed as well.
GlRenderer::~GlRenderer() {
    auto release = [](Mesh& m) {
        if (m.vbo) glDeleteBuffers(1, &m.vbo);
        if (m.instances) glDeleteBuffers(1, &m.instances);
        if (m.indices) glDeleteBuffers(1, &m.indices);
        if (m.vao) glDeleteVertexArrays(1, &m.vao);
    };
    for (std::vector<Mesh>* list : {&meshes_, &middles_, &casters_})
        for (Mesh& m : *list) release(m);
    for (auto& pair : stacked_)
        for (Mesh& m : pair) release(m);
    if (uiVbo_) glDeleteBuffers(1, &uiVbo_);
    if (uiVao_) glDeleteVertexArrays(1, &uiVao_);
    if (meshProgram_) glDeleteProgram(meshProgram_);
    if (vertexLitProgram_) glDeleteProgram(vertexLitProgram_);
    if (depthProgram_) glDeleteProgram(depthProgram_);
    if (skyProgram_) glDeleteProgram(skyProgram_);
    if (skyVao_) glDeleteVertexArrays(1, &skyVao_);
    if (shadowFbo_) glDeleteFramebuffers(1, &shadowFbo_);
    if (shadowMap_) glDeleteTextures(1, &shadowMap_);
    if (uiProgram_) glDeleteProgram(uiProgram_);
    if (uiPlainProgram_) glDeleteProgram(uiPlainProgram_);
}

// Returns false as soon as a program is missing, before any geometry is uploaded. Mesh indices put
// the primitives first and the library's models after them, so model i is mesh kPrimitiveMeshes +
// i, while middles_ and casters_ are indexed by the model alone. Coarse, Middle and the draw loops
// rely on this layout.
bool GlRenderer::Init() {
    meshProgram_ = Link(kMeshVertex, kMeshFragment);
    vertexLitProgram_ = Link(kVertexLitVertex, kColorFragment);
    uiProgram_ = Link(kUiVertex, kUiFragment);
    uiPlainProgram_ = Link(kUiVertex, kColorFragment);
    depthProgram_ = Link(kDepthVertex, kDepthFragment);
    skyProgram_ = Link(kSkyVertex, kSkyFragment);
    if (!meshProgram_ || !vertexLitProgram_ || !uiProgram_ || !uiPlainProgram_ || !depthProgram_ || !skyProgram_)
        return false;
    const auto uniforms = [](unsigned program) {
        auto at = [program](const char* name) { return glGetUniformLocation(program, name); };
        // The braces fill Uniforms by position, so this list must keep the order of its fields. A
        // name the program lacks gives -1, which the glUniform calls ignore; the vertex-lit
        // program has none of the shadow uniforms.
        return Uniforms{at("uViewProj"), at("uLightDir"), at("uLightColor"), at("uAmbient"), at("uSkyAmbient"),
                        at("uGroundAmbient"), at("uEye"), at("uFogColor"), at("uFogRange"), at("uLightViewProj"),
                        at("uShadowMap"), at("uShadowOn"), at("uShadowStrength")};
    };
    uMesh_ = uniforms(meshProgram_);
    uVertexLit_ = uniforms(vertexLitProgram_);
    // The sky shader makes its corners from gl_VertexID and reads no attributes, but the core
    // profile still wants a vertex array bound to draw.
    glGenVertexArrays(1, &skyVao_);
    const ModelLibrary& models = ModelLibrary::Get();
    meshes_.resize(kPrimitiveMeshes + models.size());
    for (size_t i = 0; i < kPrimitiveMeshes; ++i) Upload(meshes_[i], BuildPrimitive(static_cast<PrimitiveShape>(i)));
    middles_.resize(models.size());
    for (size_t i = 0; i < models.size(); ++i) {
        const MeshData full = models.Bake(i), middle = models.Bake(i, ModelDetail::Middle);
        Upload(meshes_[kPrimitiveMeshes + i], full);
        // A model with nothing to leave out at the middle level (boxes, small parts) has no second copy.
        if (middle.positions != full.positions) Upload(middles_[i], middle);
    }
    // The coarse copies have two uses: they stand in for far instances in DrawMeshes, and they are
    // what models cast their shadows with.
    casters_.resize(models.size());
    for (size_t i = 0; i < models.size(); ++i) Upload(casters_[i], models.Bake(i, ModelDetail::Coarse));
    glGenVertexArrays(1, &uiVao_);
    glBindVertexArray(uiVao_);
    glGenBuffers(1, &uiVbo_);
    glBindBuffer(GL_ARRAY_BUFFER, uiVbo_);
    // The layout is recorded in the vertex array once. The buffer has no storage yet; DrawUi
    // allocates it and fills it, and the recorded layout stays valid.
    const GLsizei stride = sizeof(UiVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(UiVertex, pos)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(UiVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(UiVertex, color)));
    glBindVertexArray(0);
    return true;
}

// Primitives have no coarse copy and give null, on which DrawBatch stays with the finer levels.
// The first test also keeps the unsigned subtraction from wrapping around.
GlRenderer::Mesh* GlRenderer::Coarse(size_t mesh) {
    if (mesh < kPrimitiveMeshes || mesh - kPrimitiveMeshes >= casters_.size()) return nullptr;
    return &casters_[mesh - kPrimitiveMeshes];
}

// Built on first use, so a model that is not stacked costs no extra bake or buffers; a vertex
// array name other than 0 marks a pair as built. The list is sized before the reference is taken,
// because resizing would move its elements. model must be below the library's size.
std::pair<GlRenderer::Mesh*, GlRenderer::Mesh*> GlRenderer::Stacked(size_t model) {
    const ModelLibrary& models = ModelLibrary::Get();
    if (stacked_.size() != models.size()) stacked_.resize(models.size());
    std::array<Mesh, 2>& pair = stacked_[model];
    if (!pair[0].vao) {
        Upload(pair[0], models.Bake(model, ModelDetail::Full, true));
        Upload(pair[1], models.Bake(model, ModelDetail::Middle, true));
    }
    return {&pair[0], &pair[1]};
}

// May return a mesh that Init left empty because the middle level equals the full one. DrawBatch
// checks the count before it uses it.
GlRenderer::Mesh* GlRenderer::Middle(size_t mesh) {
    if (mesh < kPrimitiveMeshes || mesh - kPrimitiveMeshes >= middles_.size()) return nullptr;
    return &middles_[mesh - kPrimitiveMeshes];
}

// Generates new OpenGL objects without releasing old ones, so a Mesh is to be uploaded once. data
// needs a normal for each position; colours are optional.
void GlRenderer::Upload(Mesh& m, const MeshData& data) {
    // The triangles' corners that are one vertex (same place, normal and colour) are stored once and
    // indexed, so the vertex stage shades each of them once, not once a triangle.
    using Vertex = std::array<float, 10>;
    std::vector<float> interleaved;
    std::vector<uint32_t> indices;
    std::map<Vertex, uint32_t> known;
    indices.reserve(data.positions.size());
    // Without a colour for each position the vertices are white with alpha 1, which lets the
    // instance's colour tint them fully.
    const bool colored = data.colors.size() == data.positions.size();
    for (size_t v = 0; v < data.positions.size(); ++v) {
        const glm::vec4 c = colored ? data.colors[v] : glm::vec4(1);
        const Vertex vertex{data.positions[v].x, data.positions[v].y, data.positions[v].z, data.normals[v].x,
                            data.normals[v].y, data.normals[v].z, c.r, c.g, c.b, c.a};
        // The map's size before the insertion is the next free index. A flat square of two
        // triangles has six corners: four are added as 0 to 3, and the two shared ones come back
        // with added false and the index they already have.
        const auto [it, added] = known.emplace(vertex, static_cast<uint32_t>(known.size()));
        if (added) interleaved.insert(interleaved.end(), vertex.begin(), vertex.end());
        indices.push_back(it->second);
    }
    m.count = static_cast<int>(indices.size());
    if (!data.positions.empty()) {
        // The centre is that of the bounding box, and the radius reaches to the farthest vertex
        // from there. A cube of side 1 gets half sizes of 0.5 and a radius of about 0.87. The
        // sphere serves culling; the half sizes choose the level of detail.
        glm::vec3 lo(data.positions[0]), hi(data.positions[0]);
        for (const glm::vec3& p : data.positions) {
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
        m.center = (lo + hi) * 0.5f;
        m.half = (hi - lo) * 0.5f;
        for (const glm::vec3& p : data.positions) m.radius = std::max(m.radius, glm::distance(p, m.center));
    }
    glGenVertexArrays(1, &m.vao);
    // The vertex array is bound before the buffers because it records the index buffer bound while
    // it is current, along with the attribute layout. Submit then has to bind the vertex array
    // alone to get both.
    glBindVertexArray(m.vao);
    glGenBuffers(1, &m.vbo);
    glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(interleaved.size() * sizeof(float)), interleaved.data(),
                 GL_STATIC_DRAW);
    glGenBuffers(1, &m.indices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
    // Ten floats a vertex, 40 bytes: the position at byte 0, the normal at 12 and the colour at
    // 24, in the order of the Vertex array above.
    const GLsizei vstride = 10 * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, vstride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, vstride, Offset(3 * sizeof(float)));
    glEnableVertexAttribArray(10);
    glVertexAttribPointer(10, 4, GL_FLOAT, GL_FALSE, vstride, Offset(6 * sizeof(float)));
    // This buffer gets its storage in Submit. The attributes refer to the buffer by name, so
    // growing it later does not disturb them.
    glGenBuffers(1, &m.instances);
    glBindBuffer(GL_ARRAY_BUFFER, m.instances);
    const GLsizei stride = sizeof(MeshInstance);
    // A mat4 attribute takes four locations, one for each column: column 2 is at location 4, 32
    // bytes into the model matrix. The divisor of 1 moves on once an instance instead of once a
    // vertex.
    for (int c = 0; c < 4; ++c) {
        glEnableVertexAttribArray(2 + c);
        glVertexAttribPointer(2 + c, 4, GL_FLOAT, GL_FALSE, stride,
                              Offset(offsetof(MeshInstance, model) + sizeof(glm::vec4) * static_cast<size_t>(c)));
        glVertexAttribDivisor(2 + c, 1);
    }
    // The normal matrix follows in the same way with three columns of three floats, 12 bytes
    // apart.
    for (int c = 0; c < 3; ++c) {
        glEnableVertexAttribArray(6 + c);
        glVertexAttribPointer(6 + c, 3, GL_FLOAT, GL_FALSE, stride,
                              Offset(offsetof(MeshInstance, normal) + sizeof(glm::vec3) * static_cast<size_t>(c)));
        glVertexAttribDivisor(6 + c, 1);
    }
    glEnableVertexAttribArray(9);
    glVertexAttribPointer(9, 4, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(MeshInstance, color)));
    glVertexAttribDivisor(9, 1);
}

// Looks for the known software rasterizers' names anywhere in the renderer string, whatever the
// case. The cast to unsigned char is needed because tolower is undefined for negative values.
bool GlRenderer::IsSoftware(const std::string& renderer) {
    std::string name;
    for (char c : renderer) name.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    for (const char* soft : {"llvmpipe", "softpipe", "swrast", "software"})
        if (name.find(soft) != std::string::npos) return true;
    return false;
}

// The caller owns the returned name and gives it back through DeleteTexture. Linear filtering
// without mipmaps has to be set: the default filter expects mipmaps, and a texture with a single
// level would count as incomplete. Clamping keeps the filter from mixing in the opposite edge. The
// texture stays bound on the active unit.
unsigned GlRenderer::CreateTexture(int width, int height, const void* pixels) {
    unsigned t = 0;
    glGenTextures(1, &t);
    glBindTexture(GL_TEXTURE_2D, t);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return t;
}

void GlRenderer::DeleteTexture(unsigned texture) { glDeleteTextures(1, &texture); }

// A null region means the whole screen. With a region the scissor is set before glClear, which
// obeys it, so the pixels outside keep the previous picture. The viewport still covers the full
// frame, so things land where a whole redraw would put them.
void GlRenderer::BeginFrame(int width, int height, const CameraView& camera, const glm::ivec4* region) {
    width_ = width;
    height_ = height;
    inRegion_ = region != nullptr;
    regionCrop_ = glm::mat4(1.0f);
    if (inRegion_) {
        region_ = *region;
        glEnable(GL_SCISSOR_TEST);
        glScissor(region_.x, region_.y, region_.z, region_.w);
        // Maps the region's part of clip space onto the whole, so the frustum built from it is the region's.
        const glm::vec2 lo = glm::vec2(region_.x, region_.y) / glm::vec2(width, height) * 2.0f - 1.0f;
        const glm::vec2 hi = glm::vec2(region_.x + region_.z, region_.y + region_.w) / glm::vec2(width, height) * 2.0f - 1.0f;
        // For a region covering the right half of the screen, lo.x is 0 and hi.x is 1, which gives
        // scale 2 and middle 0.5: x becomes 2x - 1, and 0 to 1 spreads over -1 to 1. The lower
        // bound avoids a division by zero for an empty region.
        const glm::vec2 scale = 2.0f / glm::max(hi - lo, glm::vec2(1e-6f)), mid = (lo + hi) * 0.5f;
        regionCrop_[0][0] = scale.x;
        regionCrop_[1][1] = scale.y;
        // The shift sits in the column that is multiplied by w, so it is still right after the
        // perspective division.
        regionCrop_[3][0] = -scale.x * mid.x;
        regionCrop_[3][1] = -scale.y * mid.y;
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
    glViewport(0, 0, width, height);
    glClearColor(camera.clearColor.r, camera.clearColor.g, camera.clearColor.b, 1.0f);
    // Depth is cleared even when the colours are kept. glClear obeys the depth mask, which is why
    // the passes that switch it off switch it on again at their end.
    glClear((camera.clearColorBuffer ? GL_COLOR_BUFFER_BIT : 0) | GL_DEPTH_BUFFER_BIT);
}

// A point is inside when each of x, y and z lies between -w and w, so each plane is the matrix's
// last row plus or minus one of the others. The transpose makes the rows reachable, since glm
// indexes columns. The normals point inwards.
Frustum::Frustum(const glm::mat4& viewProj) {
    const glm::mat4 t = glm::transpose(viewProj);
    for (int i = 0; i < 3; ++i) {
        planes[static_cast<size_t>(2 * i)] = t[3] + t[i];
        planes[static_cast<size_t>(2 * i + 1)] = t[3] - t[i];
    }
    for (glm::vec4& p : planes) {
        // With normals of length 1 the plane equation gives a distance in world units, which
        // Touches can compare with a radius.
        const float len = glm::length(glm::vec3(p));
        if (len > 0) p /= len;
    }
}

// Rejects a sphere that lies wholly behind one plane. Near a corner of the frustum a sphere
// outside may still pass, which costs a needless draw but loses nothing visible.
bool Frustum::Touches(const glm::vec3& center, float radius) const {
    for (const glm::vec4& p : planes)
        if (glm::dot(glm::vec3(p), center) + p.w < -radius) return false;
    return true;
}

// Culls the instances against the view, and with an eye also sorts them and splits them over up to
// three levels of detail. Without an eye they keep the caller's order and the mesh given: the
// shadow pass needs no order, and for transparent meshes the order decides how they blend. The
// scratch lists are members, so that their memory is reused from batch to batch.
void GlRenderer::DrawBatch(Mesh& m, const std::vector<MeshInstance>& items, const Frustum& view, const glm::vec3* eye,
                           Mesh* far, Mesh* middle) {
    if (items.empty() || m.count == 0) return;
    // Software OpenGL shades every vertex of every instance on the main thread, and most of a long
    // level lies behind the camera or past the screen's sides.
    visible_.clear();
    for (const MeshInstance& it : items) {
        // The longest column of the matrix is the largest scale along an axis: scales of 1, 3 and
        // 1 turn a radius of 0.5 into 1.5, enough for the stretched side.
        const float scale = std::max({glm::length(glm::vec3(it.model[0])), glm::length(glm::vec3(it.model[1])),
                                      glm::length(glm::vec3(it.model[2]))});
        if (view.Touches(glm::vec3(it.model * glm::vec4(m.center, 1)), m.radius * scale)) visible_.push_back(it);
    }
    if (visible_.empty()) return;
    size_t nearCount = visible_.size(), middleCount = 0;
    if (eye) {
        order_.clear();
        for (size_t i = 0; i < visible_.size(); ++i) {
            const glm::vec3 d = glm::vec3(visible_[i].model * glm::vec4(m.center, 1)) - *eye;
            // Squared distances sort like the distances themselves and save the root. The index in
            // the pair settles ties, so the order is the same each time.
            order_.emplace_back(glm::dot(d, d), static_cast<uint32_t>(i));
        }
        std::sort(order_.begin(), order_.end());
        // Nearest first within each level of detail: past kCoarseDistance the coarse shape stands
        // in (a few pixels in the haze show no bevel), and an instance whose widest half size
        // spans under kMiddleBelowPixels on screen takes the middle level.
        sorted_.clear();
        const bool farLevel = far && far->count > 0, middleLevel = middle && middle->count > 0;
        auto level = [&](const std::pair<float, uint32_t>& o) {
            // Squared as well: the limit of 30 units is compared as 900.
            if (farLevel && o.first >= kCoarseDistance * kCoarseDistance) return 2;
            if (!middleLevel) return 0;
            // The instance's widest half size in the world: a puck's radius, a standing figure's half height.
            const glm::mat3 r(visible_[o.second].model);
            // The absolute values give the half sizes of the box around the turned instance: half
            // sizes of 1 and 2 in x and y, turned a quarter about z, come out as 2 and 1.
            const glm::vec3 half = glm::abs(r[0]) * m.half.x + glm::abs(r[1]) * m.half.y + glm::abs(r[2]) * m.half.z;
            // Instead of dividing the size by the distance, the limit is multiplied by it. With
            // 800 pixels a unit and a half size of 1, at distance 20 the limit is 640 and the full
            // shape stays; at 26 it is 832 and the middle level is taken. In an orthographic view
            // the distance has no effect.
            const float distance = perspective_ ? std::sqrt(o.first) : 1.0f;
            return std::max({half.x, half.y, half.z}) * pixelsPerUnit_ < kMiddleBelowPixels * distance ? 1 : 0;
        };
        size_t counts[3] = {0, 0, 0};
        // One pass for each level over the sorted list, so the instances of a level lie together
        // and keep their order from near to far. Submit needs each level as one unbroken range.
        for (int l = 0; l < 3; ++l)
            for (const auto& o : order_)
                if (level(o) == l) {
                    sorted_.push_back(visible_[o.second]);
                    ++counts[l];
                }
        visible_.swap(sorted_);
        nearCount = counts[0];
        middleCount = counts[1];
    }
    // The three ranges follow each other in visible_: full, middle, far. Where a level has no
    // mesh, level() has put nothing into its range.
    Submit(m, visible_.data(), nearCount);
    if (middle) Submit(*middle, visible_.data() + nearCount, middleCount);
    if (far) Submit(*far, visible_.data() + nearCount + middleCount, visible_.size() - nearCount - middleCount);
}

// Puts the instances into the mesh's own buffer and draws them in one call. A mesh may be
// submitted several times in a frame, each time refilling the buffer from its start; OpenGL still
// draws the earlier calls with the data they were issued with.
void GlRenderer::Submit(Mesh& m, const MeshInstance* items, size_t count) {
    if (count == 0) return;
    glBindVertexArray(m.vao);
    glBindBuffer(GL_ARRAY_BUFFER, m.instances);
    if (count > m.capacity) {
        // Taking twice the need keeps a slowly growing batch from reallocating each frame: 10
        // instances make room for 20.
        m.capacity = count * 2;
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m.capacity * sizeof(MeshInstance)), nullptr,
                     GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(count * sizeof(MeshInstance)), items);
    drawn_.instances += count;
    drawn_.triangles += count * static_cast<size_t>(m.count / 3);
    glDrawElementsInstanced(GL_TRIANGLES, m.count, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(count));
}

// Fits the light's orthographic view to the ground the camera sees, so that the map's texels are
// spent on what is on the screen. The ground is taken to lie at y 0, and reach limits how far
// along a view ray it is followed.
glm::mat4 ShadowFrame(const CameraView& camera, const glm::vec3& lightDirection, float reach) {
    const glm::mat4 inv = glm::inverse(camera.projection * camera.view);
    std::array<glm::vec3, 4> ground;
    size_t k = 0;
    for (float x : {-1.0f, 1.0f})
        for (float y : {-1.0f, 1.0f}) {
            // The screen's corner on the near and on the far plane, taken back into the world;
            // together they give the view ray through that corner.
            glm::vec4 n = inv * glm::vec4(x, y, -1, 1), f = inv * glm::vec4(x, y, 1, 1);
            const glm::vec3 a = glm::vec3(n) / n.w, b = glm::vec3(f) / f.w;
            const glm::vec3 d = glm::normalize(b - a);
            float t = reach;
            // A ray that goes down meets the ground at -a.y / d.y: from a height of 10 with d.y
            // -0.5 that is 20 units along. A level or rising ray does not meet it and takes the
            // full reach.
            if (d.y < -1e-4f) t = std::min(reach, -a.y / d.y);
            ground[k++] = a + d * std::max(t, 0.0f);
        }
    glm::vec3 center(0);
    for (const glm::vec3& p : ground) center += p * 0.25f;
    glm::vec3 dir = glm::normalize(lightDirection);
    // lookAt needs an up vector that is not parallel to the view, so a light from straight above
    // or below takes z instead of y.
    const glm::vec3 up = std::abs(dir.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    // The light's eye stands 60 units before the centre. With planes at 1 and 130 the depth range
    // runs from 59 units before the centre to 70 beyond it.
    const glm::mat4 view = glm::lookAt(center - dir * 60.0f, center, up);
    glm::vec2 lo(1e9f), hi(-1e9f);
    for (const glm::vec3& p : ground)
        for (float h : {0.0f, 6.0f}) {  // the ground and what stands up to six units above it
            const glm::vec3 q = glm::vec3(view * glm::vec4(p + glm::vec3(0, h, 0), 1));
            lo = glm::min(lo, glm::vec2(q));
            hi = glm::max(hi, glm::vec2(q));
        }
    // The margin keeps things at the border of the visible ground inside the map.
    lo -= glm::vec2(1.5f);
    hi += glm::vec2(1.5f);
    return glm::ortho(lo.x, hi.x, lo.y, hi.y, 1.0f, 130.0f) * view;
}

// Switches the scissor off, so that a region of this frame does not clip what is cleared or drawn
// afterwards.
void GlRenderer::EndFrame() {
    glDisable(GL_SCISSOR_TEST);
    inRegion_ = false;
}

// Returns true when the map holds this frame's shadows; on false the caller has to light without
// them. It restores the framebuffer, the viewport and the scissor test, but leaves its own program
// bound and face culling off, so the caller must set those.
bool GlRenderer::DrawShadowMap(const MeshBatches& opaque, const MeshBatches* stacked, const CameraView& camera,
                               const LightSetup& light) {
    const int size = std::clamp(quality_.shadowMapSize, 0, 4096);
    if (!light.shadows || size <= 0 || light.shadowStrength <= 0) return false;
    // The texture is allocated again when the size asked for changes, not each frame.
    if (shadowSize_ != size) {
        if (!shadowFbo_) glGenFramebuffers(1, &shadowFbo_);
        if (!shadowMap_) glGenTextures(1, &shadowMap_);
        glBindTexture(GL_TEXTURE_2D, shadowMap_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT,
                     nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // The comparison mode is what a sampler2DShadow reads through: a lookup returns the result
        // of the depth test. With linear filtering the results of neighbouring texels may be
        // blended, which softens the edges.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
        // The frame may be drawn into a framebuffer other than 0, so the one bound is asked for
        // and put back.
        GLint previous = 0;
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
        glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowMap_, 0);
        // Without a colour attachment the draw and read buffers must be set to none, or the
        // framebuffer would count as incomplete.
        glDrawBuffer(GL_NONE);
        glReadBuffer(GL_NONE);
        const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<unsigned>(previous));
        if (!complete) {
            Log::Warning("No shadow map: its framebuffer is incomplete");
            // A size of 0 makes the following calls return early, so the setup is not tried again
            // and the warning not repeated each frame. shadowSize_ is set further down, once the
            // framebuffer is known to work.
            quality_.shadowMapSize = 0;
            return false;
        }
        shadowSize_ = size;
    }
    lightViewProj_ = ShadowFrame(camera, light.direction);
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
    glViewport(0, 0, size, size);
    // The region's scissor is in screen pixels and would cut the map at an unrelated place.
    glDisable(GL_SCISSOR_TEST);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depth a little away from the light, more on slanted faces, so that a
    // surface does not shadow itself. It works together with the bias in the mesh shader.
    glPolygonOffset(1.5f, 2.0f);
    glUseProgram(depthProgram_);
    glUniformMatrix4fv(glGetUniformLocation(depthProgram_, "uLightViewProj"), 1, GL_FALSE,
                       glm::value_ptr(lightViewProj_));
    const Frustum lightView(lightViewProj_);
    const size_t n = std::min(meshes_.size(), opaque.size());
    for (size_t i = 0; i < n; ++i) {
        const auto shape = static_cast<PrimitiveShape>(i);
        if (shape == PrimitiveShape::Quad) continue;  // billboards and flat signs cast nothing
        Mesh* coarse = Coarse(i);
        const std::vector<MeshInstance>* casting = &opaque[i];
        if (stacked && i < stacked->size() && !(*stacked)[i].empty()) {  // a stack casts its shadow whole
            // Both lists are joined, so the stacked instances are drawn with the ordinary coarse
            // shape in the same call as the others.
            casting_.assign(opaque[i].begin(), opaque[i].end());
            casting_.insert(casting_.end(), (*stacked)[i].begin(), (*stacked)[i].end());
            casting = &casting_;
        }
        // No eye is passed, so nothing is sorted here, and the culling is against the light's
        // view: a thing off the screen can still throw its shadow into it.
        DrawBatch(coarse ? *coarse : meshes_[i], *casting, lightView);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<unsigned>(previous));
    glViewport(0, 0, width_, height_);
    if (inRegion_) glEnable(GL_SCISSOR_TEST);
    return true;
}

// Drawn after the opaque meshes at the far plane, so only the pixels they left empty are shaded.
void GlRenderer::DrawSky(const CameraView& camera) {
    glEnable(GL_DEPTH_TEST);
    // The sky's depth is exactly 1, the value the buffer was cleared to, so a strict comparison
    // would reject it everywhere. GL_LESS is put back at the end for the other passes.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glUseProgram(skyProgram_);
    glUniform3fv(glGetUniformLocation(skyProgram_, "uTop"), 1, glm::value_ptr(camera.skyTop));
    glUniform3fv(glGetUniformLocation(skyProgram_, "uBottom"), 1, glm::value_ptr(camera.skyBottom));
    glBindVertexArray(skyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
}

// The shadow map comes first, as it changes the framebuffer, the viewport and the program. Then
// follow the opaque meshes, the stacked ones, the ones that cast no shadow, the sky where nothing
// was drawn, and last the transparent meshes, which need the finished picture behind them to blend
// with.
void GlRenderer::DrawMeshes(const MeshBatches& opaque, const MeshBatches& transparent, const CameraView& camera,
                            const LightSetup& light, const MeshBatches* uncast, const MeshBatches* stacked) {
    const bool shadows = DrawShadowMap(opaque, stacked, camera, light);
    // Reset after the shadow pass, so the counts cover what is drawn into the picture and not what
    // was drawn into the map.
    drawn_ = {};
    // The sky needs a fog range and a cleared colour buffer; a camera that keeps the colours draws
    // over an existing picture, which the sky would cover.
    const bool sky = camera.fogEnd > camera.fogStart && camera.clearColorBuffer;
    glEnable(GL_DEPTH_TEST);
    // Opaque meshes overwrite what is behind them: blending them would only cost reads of the
    // colour buffer (which software OpenGL pays for every pixel).
    glDisable(GL_BLEND);
    // Without a shadow to read, the cheaper light once a vertex may stand in for the light a pixel.
    const bool vertexLit = !shadows && quality_.vertexLighting;
    const unsigned program = vertexLit ? vertexLitProgram_ : meshProgram_;
    const Uniforms& u = vertexLit ? uVertexLit_ : uMesh_;
    glUseProgram(program);
    const glm::mat4 viewProj = camera.projection * camera.view;
    // A unit at distance 1 (or anywhere, for an orthographic view) spans this many pixels up the screen.
    perspective_ = camera.projection[3][3] < 0.5f;
    // With a projection entry of 1.5 and a height of 1000 this is 750 pixels. The entry tested
    // above is 0 in a perspective matrix and 1 in an orthographic one. DrawBatch reads both
    // values, so they are set before the first batch.
    pixelsPerUnit_ = std::abs(camera.projection[1][1]) * static_cast<float>(height_) * 0.5f;
    glUniformMatrix4fv(u.viewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
    glUniform3fv(u.lightDir, 1, glm::value_ptr(light.direction));
    glUniform3fv(u.lightColor, 1, glm::value_ptr(light.color));
    glUniform1f(u.ambient, light.ambient);
    glUniform3fv(u.skyAmbient, 1, glm::value_ptr(light.skyAmbient));
    glUniform3fv(u.groundAmbient, 1, glm::value_ptr(light.groundAmbient));
    glUniform3fv(u.eye, 1, glm::value_ptr(camera.eye));
    // The fog takes the sky's top colour.
    glUniform3fv(u.fogColor, 1, glm::value_ptr(camera.skyTop));
    glUniform2f(u.fogRange, camera.fogStart, camera.fogEnd);
    if (!vertexLit) {
        glUniformMatrix4fv(u.lightViewProj, 1, GL_FALSE, glm::value_ptr(lightViewProj_));
        glUniform1i(u.shadowOn, shadows ? 1 : 0);
        glUniform1f(u.shadowStrength, light.shadowStrength);
        // The shadow map has texture unit 1 to itself, which leaves unit 0 to the UI's textures.
        glUniform1i(u.shadowMap, 1);
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, shadows ? shadowMap_ : 0);
    }
    // Unit 0 is made active again because later code, CreateTexture for one, binds to whichever
    // unit is active.
    glActiveTexture(GL_TEXTURE0);
    // Closed meshes hide their back faces (half the rasterizing); the view's mirror flips the winding.
    glFrontFace(camera.mirrored ? GL_CW : GL_CCW);
    glDepthMask(GL_TRUE);
    // The crop narrows the culling to instances that touch the redrawn region. The shader gets the
    // uncropped matrix, so positions on the screen do not change.
    const Frustum view(regionCrop_ * viewProj);
    const size_t n = std::min({meshes_.size(), opaque.size(), transparent.size()});
    for (size_t i = 0; i < n; ++i) {
        const auto shape = static_cast<PrimitiveShape>(i);
        // Planes and quads are flat and may be seen from behind, so their back faces have to be
        // drawn.
        if (shape == PrimitiveShape::Plane || shape == PrimitiveShape::Quad) {
            glDisable(GL_CULL_FACE);
        } else {
            glEnable(GL_CULL_FACE);
        }
        DrawBatch(meshes_[i], opaque[i], view, &camera.eye, Coarse(i), Middle(i));
    }
    if (stacked) {
        glEnable(GL_CULL_FACE);
        // Stacks exist for the library's models, so the loop starts past the primitives; a lower
        // index would wrap around in the subtraction below.
        for (size_t i = kPrimitiveMeshes; i < n && i < stacked->size(); ++i) {
            if ((*stacked)[i].empty()) continue;
            const auto [full, middle] = Stacked(i - kPrimitiveMeshes);
            // Stacks have no coarse shape: with null for it, far instances stay at the middle or
            // full level.
            DrawBatch(*full, (*stacked)[i], view, &camera.eye, nullptr, middle);
        }
    }
    // The ground last: it hides nothing, and what stands on it has already hidden much of it.
    if (uncast)
        for (size_t i = 0; i < n && i < uncast->size(); ++i) {
            const auto shape = static_cast<PrimitiveShape>(i);
            if (shape == PrimitiveShape::Plane || shape == PrimitiveShape::Quad) {
                glDisable(GL_CULL_FACE);
            } else {
                glEnable(GL_CULL_FACE);
            }
            DrawBatch(meshes_[i], (*uncast)[i], view, &camera.eye, Coarse(i), Middle(i));
        }
    if (sky) {
        DrawSky(camera);
        // DrawSky leaves its own program bound. The uniforms set earlier belong to the mesh
        // program and are still in place.
        glUseProgram(program);
    }
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Transparent meshes are tested against the depth but do not write it: opaque things hide
    // them, while they do not cut holes into each other.
    glDepthMask(GL_FALSE);
    for (size_t i = 0; i < n; ++i) DrawBatch(meshes_[i], transparent[i], view);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

// Draws the runs in the order given, later ones over earlier ones, and changes OpenGL's state
// where a run differs from the one before. Positions are in pixels of the size given to
// BeginFrame.
void GlRenderer::DrawUi(const std::vector<UiVertex>& vertices, const std::vector<UiDraw>& draws) {
    if (vertices.empty()) return;
    glDisable(GL_DEPTH_TEST);
    // Alpha is blended apart from the colour so that the framebuffer's own alpha builds up as
    // coverage: 0.5 over 0.5 gives 0.75, where the colour's factors would give 0.5.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    struct Program {
        unsigned id;
        int depth;
    };
    Program programs[2] = {{uiProgram_, 0}, {uiPlainProgram_, 0}};
    // Uniforms belong to a program, so both are set up beforehand and the loop can switch between
    // them freely.
    for (Program& p : programs) {
        glUseProgram(p.id);
        glUniform2f(glGetUniformLocation(p.id, "uScreen"), static_cast<float>(width_), static_cast<float>(height_));
        p.depth = glGetUniformLocation(p.id, "uDepth");
        glUniform1f(p.depth, 0);
    }
    glUseProgram(uiProgram_);
    glUniform1i(glGetUniformLocation(uiProgram_, "uTexture"), 0);
    const Program* current = &programs[0];
    glBindVertexArray(uiVao_);
    glBindBuffer(GL_ARRAY_BUFFER, uiVbo_);
    if (vertices.size() > uiCapacity_) {
        uiCapacity_ = vertices.size() * 2;
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(uiCapacity_ * sizeof(UiVertex)), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertices.size() * sizeof(UiVertex)), vertices.data());
    glActiveTexture(GL_TEXTURE0);
    // These two mirror the depth test and blending as OpenGL has them now, so their starting
    // values must agree with the calls around them.
    bool tested = false, blended = true;
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    for (const UiDraw& d : draws) {
        if (d.count <= 0) continue;
        // The scissor box (pixels from the bottom-left corner): the frame's region cut to the run's clip.
        const bool scissored = d.clip || inRegion_;
        glm::ivec4 box = inRegion_ ? region_ : glm::ivec4(0, 0, width_, height_);
        if (d.clip) {
            // The run's clip counts y from the top, glScissor from the bottom: in a height of
            // 1000, a clip at y 100 and 200 high spans 700 to 900. Where clip and region do not
            // meet, the size becomes 0 and not negative, which glScissor would refuse.
            const glm::ivec2 lo = glm::max(glm::ivec2(box.x, box.y), glm::ivec2(d.scissor.x, height_ - d.scissor.y - d.scissor.w));
            const glm::ivec2 hi = glm::min(glm::ivec2(box.x + box.z, box.y + box.w),
                                           glm::ivec2(d.scissor.x + d.scissor.z, height_ - d.scissor.y));
            box = glm::ivec4(lo, glm::max(hi - lo, glm::ivec2(0)));
        }
        // A run wholly outside the box colours no pixel: the driver is not handed it (a partial
        // redraw leaves most of the screens out).
        if (scissored) {
            glm::vec2 lo(1e30f), hi(-1e30f);
            for (int i = d.first; i < d.first + d.count; ++i) {
                lo = glm::min(lo, vertices[static_cast<size_t>(i)].pos);
                hi = glm::max(hi, vertices[static_cast<size_t>(i)].pos);
            }
            // The box is turned back to the vertices' measure from the top: y 700 and height 200
            // in 1000 give 100 to 300.
            const float top = static_cast<float>(height_ - box.y - box.w), bottom = static_cast<float>(height_ - box.y);
            if (box.z <= 0 || box.w <= 0 || hi.x <= static_cast<float>(box.x) ||
                lo.x >= static_cast<float>(box.x + box.z) || hi.y <= top || lo.y >= bottom)
                continue;
        }
        const Program* program = &programs[d.texture ? 0 : 1];
        if (program != current) {
            glUseProgram(program->id);
            current = program;
        }
        const bool test = d.depth != UiDraw::kNoDepth;
        if (test != tested) {
            if (test) glEnable(GL_DEPTH_TEST);
            else glDisable(GL_DEPTH_TEST);
            tested = test;
        }
        // An opaque colour blended over the picture gives that colour, but software OpenGL would
        // still read and mix every pixel below.
        if (d.opaque == blended) {
            if (d.opaque) glDisable(GL_BLEND);
            else glEnable(GL_BLEND);
            blended = !d.opaque;
        }
        // Turns a depth from 0 to 1 into clip space from -1 to 1: 0.25 becomes -0.5. It is set
        // back to 0 after the run, the depth of the screens.
        if (test) glUniform1f(program->depth, d.depth * 2 - 1);
        if (scissored) {
            glEnable(GL_SCISSOR_TEST);
            glScissor(box.x, box.y, box.z, box.w);
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        // Runs without a texture use the plain program, which samples nothing, so a texture left
        // bound does not matter to them.
        if (d.texture) glBindTexture(GL_TEXTURE_2D, d.texture);
        glDrawArrays(GL_TRIANGLES, d.first, d.count);
        if (test) glUniform1f(program->depth, 0);
    }
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    if (inRegion_) {
        // The runs may have narrowed the scissor or switched it off; here the region's own box is
        // put back for whatever is drawn before EndFrame.
        glScissor(region_.x, region_.y, region_.z, region_.w);
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
    glEnable(GL_BLEND);
    glBindVertexArray(0);
}
