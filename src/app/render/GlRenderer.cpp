#include "app/render/GlRenderer.h"

#include <algorithm>
#include <cstddef>

#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>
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
out vec3 vNormal;
out vec4 vColor;
void main() {
    vNormal = iNormal * aNormal;
    vColor = vec4(aColor.rgb * mix(vec3(1.0), iColor.rgb, aColor.a), iColor.a);
    gl_Position = uViewProj * iModel * vec4(aPos, 1.0);
})";

const char* kMeshFragment = R"(#version 330 core
in vec3 vNormal;
in vec4 vColor;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform float uAmbient;
out vec4 oColor;
void main() {
    if (dot(vNormal, vNormal) < 1e-8) {  // unlit: particles and trails
        oColor = vColor;
        return;
    }
    float diffuse = max(dot(normalize(vNormal), -normalize(uLightDir)), 0.0);
    vec3 lit = vColor.rgb * (uAmbient + (1.0 - uAmbient) * diffuse * uLightColor);
    oColor = vec4(lit, vColor.a);
})";

const char* kUiVertex = R"(#version 330 core
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPos.x / uScreen.x * 2.0 - 1.0, 1.0 - aPos.y / uScreen.y * 2.0, 0.0, 1.0);
})";

const char* kUiFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 oColor;
void main() {
    oColor = texture(uTexture, vUv) * vColor;
})";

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

void* Offset(size_t bytes) { return reinterpret_cast<void*>(bytes); }

}  // namespace

GlRenderer::~GlRenderer() {
    for (Mesh& m : meshes_) {
        if (m.vbo) glDeleteBuffers(1, &m.vbo);
        if (m.instances) glDeleteBuffers(1, &m.instances);
        if (m.vao) glDeleteVertexArrays(1, &m.vao);
    }
    if (uiVbo_) glDeleteBuffers(1, &uiVbo_);
    if (uiVao_) glDeleteVertexArrays(1, &uiVao_);
    if (white_) DeleteTexture(white_);
    if (meshProgram_) glDeleteProgram(meshProgram_);
    if (uiProgram_) glDeleteProgram(uiProgram_);
}

bool GlRenderer::Init() {
    meshProgram_ = Link(kMeshVertex, kMeshFragment);
    uiProgram_ = Link(kUiVertex, kUiFragment);
    if (!meshProgram_ || !uiProgram_) return false;
    const ModelLibrary& models = ModelLibrary::Get();
    meshes_.resize(kPrimitiveMeshes + models.size());
    for (size_t i = 0; i < kPrimitiveMeshes; ++i) Upload(meshes_[i], BuildPrimitive(static_cast<PrimitiveShape>(i)));
    for (size_t i = 0; i < models.size(); ++i) Upload(meshes_[kPrimitiveMeshes + i], models.mesh(i));
    glGenVertexArrays(1, &uiVao_);
    glBindVertexArray(uiVao_);
    glGenBuffers(1, &uiVbo_);
    glBindBuffer(GL_ARRAY_BUFFER, uiVbo_);
    const GLsizei stride = sizeof(UiVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(UiVertex, pos)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(UiVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(UiVertex, color)));
    glBindVertexArray(0);
    const uint32_t white = 0xffffffffu;
    white_ = CreateTexture(1, 1, &white);
    return true;
}

void GlRenderer::Upload(Mesh& m, const MeshData& data) {
    std::vector<float> interleaved;
    interleaved.reserve(data.positions.size() * 10);
    const bool colored = data.colors.size() == data.positions.size();
    for (size_t v = 0; v < data.positions.size(); ++v) {
        const glm::vec4 c = colored ? data.colors[v] : glm::vec4(1);
        interleaved.insert(interleaved.end(), {data.positions[v].x, data.positions[v].y, data.positions[v].z,
                                               data.normals[v].x, data.normals[v].y, data.normals[v].z, c.r, c.g,
                                               c.b, c.a});
    }
    m.count = static_cast<int>(data.positions.size());
    glGenVertexArrays(1, &m.vao);
    glBindVertexArray(m.vao);
    glGenBuffers(1, &m.vbo);
    glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(interleaved.size() * sizeof(float)), interleaved.data(),
                 GL_STATIC_DRAW);
    const GLsizei vstride = 10 * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, vstride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, vstride, Offset(3 * sizeof(float)));
    glEnableVertexAttribArray(10);
    glVertexAttribPointer(10, 4, GL_FLOAT, GL_FALSE, vstride, Offset(6 * sizeof(float)));
    glGenBuffers(1, &m.instances);
    glBindBuffer(GL_ARRAY_BUFFER, m.instances);
    const GLsizei stride = sizeof(MeshInstance);
    for (int c = 0; c < 4; ++c) {
        glEnableVertexAttribArray(2 + c);
        glVertexAttribPointer(2 + c, 4, GL_FLOAT, GL_FALSE, stride,
                              Offset(offsetof(MeshInstance, model) + sizeof(glm::vec4) * static_cast<size_t>(c)));
        glVertexAttribDivisor(2 + c, 1);
    }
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

void GlRenderer::BeginFrame(int width, int height, const CameraView& camera) {
    width_ = width;
    height_ = height;
    glViewport(0, 0, width, height);
    glClearColor(camera.clearColor.r, camera.clearColor.g, camera.clearColor.b, 1.0f);
    glClear((camera.clearColorBuffer ? GL_COLOR_BUFFER_BIT : 0) | GL_DEPTH_BUFFER_BIT);
}

void GlRenderer::DrawBatch(Mesh& m, const std::vector<MeshInstance>& items) {
    if (items.empty()) return;
    glBindVertexArray(m.vao);
    glBindBuffer(GL_ARRAY_BUFFER, m.instances);
    const size_t bytes = items.size() * sizeof(MeshInstance);
    if (items.size() > m.capacity) {
        m.capacity = items.size() * 2;
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m.capacity * sizeof(MeshInstance)), nullptr,
                     GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), items.data());
    glDrawArraysInstanced(GL_TRIANGLES, 0, m.count, static_cast<GLsizei>(items.size()));
}

void GlRenderer::DrawMeshes(const MeshBatches& opaque, const MeshBatches& transparent, const CameraView& camera,
                            const LightSetup& light) {
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(meshProgram_);
    const glm::mat4 viewProj = camera.projection * camera.view;
    glUniformMatrix4fv(glGetUniformLocation(meshProgram_, "uViewProj"), 1, GL_FALSE, glm::value_ptr(viewProj));
    glUniform3fv(glGetUniformLocation(meshProgram_, "uLightDir"), 1, glm::value_ptr(light.direction));
    glUniform3fv(glGetUniformLocation(meshProgram_, "uLightColor"), 1, glm::value_ptr(light.color));
    glUniform1f(glGetUniformLocation(meshProgram_, "uAmbient"), light.ambient);
    // Closed meshes hide their back faces (half the rasterizing); the view's mirror flips the winding.
    glFrontFace(camera.mirrored ? GL_CW : GL_CCW);
    glDepthMask(GL_TRUE);
    const size_t n = std::min({meshes_.size(), opaque.size(), transparent.size()});
    for (size_t i = 0; i < n; ++i) {
        const auto shape = static_cast<PrimitiveShape>(i);
        if (shape == PrimitiveShape::Plane || shape == PrimitiveShape::Quad) {
            glDisable(GL_CULL_FACE);
        } else {
            glEnable(GL_CULL_FACE);
        }
        DrawBatch(meshes_[i], opaque[i]);
    }
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    for (size_t i = 0; i < n; ++i) DrawBatch(meshes_[i], transparent[i]);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

void GlRenderer::DrawUi(const std::vector<UiVertex>& vertices, const std::vector<UiDraw>& draws) {
    if (vertices.empty()) return;
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(uiProgram_);
    glUniform2f(glGetUniformLocation(uiProgram_, "uScreen"), static_cast<float>(width_), static_cast<float>(height_));
    glUniform1i(glGetUniformLocation(uiProgram_, "uTexture"), 0);
    glBindVertexArray(uiVao_);
    glBindBuffer(GL_ARRAY_BUFFER, uiVbo_);
    if (vertices.size() > uiCapacity_) {
        uiCapacity_ = vertices.size() * 2;
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(uiCapacity_ * sizeof(UiVertex)), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertices.size() * sizeof(UiVertex)), vertices.data());
    glActiveTexture(GL_TEXTURE0);
    for (const UiDraw& d : draws) {
        if (d.count <= 0) continue;
        if (d.clip) {
            glEnable(GL_SCISSOR_TEST);
            glScissor(d.scissor.x, height_ - d.scissor.y - d.scissor.w, d.scissor.z, d.scissor.w);
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        glBindTexture(GL_TEXTURE_2D, d.texture ? d.texture : white_);
        glDrawArrays(GL_TRIANGLES, d.first, d.count);
    }
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
}
