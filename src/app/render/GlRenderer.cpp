#include "app/render/GlRenderer.h"

#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>
#include <glm/gtc/type_ptr.hpp>

#include "platform/core/Log.h"

namespace {

const char* kMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
uniform mat4 uModel;
uniform mat4 uViewProj;
out vec3 vNormal;
void main() {
    vNormal = mat3(transpose(inverse(uModel))) * aNormal;
    gl_Position = uViewProj * uModel * vec4(aPos, 1.0);
})";

const char* kMeshFragment = R"(#version 330 core
in vec3 vNormal;
uniform vec4 uColor;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform float uAmbient;
out vec4 oColor;
void main() {
    float diffuse = max(dot(normalize(vNormal), -normalize(uLightDir)), 0.0);
    vec3 lit = uColor.rgb * (uAmbient + (1.0 - uAmbient) * diffuse * uLightColor);
    oColor = vec4(lit, uColor.a);
})";

const char* kUiVertex = R"(#version 330 core
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
uniform vec2 uScreen;
out vec2 vUv;
void main() {
    vUv = aUv;
    gl_Position = vec4(aPos.x / uScreen.x * 2.0 - 1.0, 1.0 - aPos.y / uScreen.y * 2.0, 0.0, 1.0);
})";

const char* kUiFragment = R"(#version 330 core
in vec2 vUv;
uniform vec4 uColor;
uniform sampler2D uTexture;
uniform bool uTextured;
out vec4 oColor;
void main() {
    oColor = uTextured ? texture(uTexture, vUv) * uColor : uColor;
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

}  // namespace

GlRenderer::~GlRenderer() {
    for (Mesh& m : meshes_) {
        if (m.vbo) glDeleteBuffers(1, &m.vbo);
        if (m.vao) glDeleteVertexArrays(1, &m.vao);
    }
    if (uiVbo_) glDeleteBuffers(1, &uiVbo_);
    if (uiVao_) glDeleteVertexArrays(1, &uiVao_);
    if (meshProgram_) glDeleteProgram(meshProgram_);
    if (uiProgram_) glDeleteProgram(uiProgram_);
}

bool GlRenderer::Init() {
    meshProgram_ = Link(kMeshVertex, kMeshFragment);
    uiProgram_ = Link(kUiVertex, kUiFragment);
    if (!meshProgram_ || !uiProgram_) return false;
    for (size_t i = 0; i < meshes_.size(); ++i) {
        const MeshData data = BuildPrimitive(static_cast<PrimitiveShape>(i));
        std::vector<float> interleaved;
        interleaved.reserve(data.positions.size() * 6);
        for (size_t v = 0; v < data.positions.size(); ++v) {
            interleaved.insert(interleaved.end(), {data.positions[v].x, data.positions[v].y, data.positions[v].z,
                                                   data.normals[v].x, data.normals[v].y, data.normals[v].z});
        }
        Mesh& m = meshes_[i];
        m.count = static_cast<int>(data.positions.size());
        glGenVertexArrays(1, &m.vao);
        glBindVertexArray(m.vao);
        glGenBuffers(1, &m.vbo);
        glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(interleaved.size() * sizeof(float)), interleaved.data(),
                     GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), nullptr);
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float),
                              reinterpret_cast<void*>(3 * sizeof(float)));
    }
    glGenVertexArrays(1, &uiVao_);
    glBindVertexArray(uiVao_);
    glGenBuffers(1, &uiVbo_);
    glBindBuffer(GL_ARRAY_BUFFER, uiVbo_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), reinterpret_cast<void*>(2 * sizeof(float)));
    glBindVertexArray(0);
    return true;
}

void GlRenderer::BeginFrame(int width, int height, const CameraView& camera) {
    width_ = width;
    height_ = height;
    glViewport(0, 0, width, height);
    glClearColor(camera.clearColor.r, camera.clearColor.g, camera.clearColor.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void GlRenderer::DrawMeshes(const std::vector<DrawItem>& items, const CameraView& camera, const LightSetup& light) {
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(meshProgram_);
    const glm::mat4 viewProj = camera.projection * camera.view;
    glUniformMatrix4fv(glGetUniformLocation(meshProgram_, "uViewProj"), 1, GL_FALSE, glm::value_ptr(viewProj));
    glUniform3fv(glGetUniformLocation(meshProgram_, "uLightDir"), 1, glm::value_ptr(light.direction));
    glUniform3fv(glGetUniformLocation(meshProgram_, "uLightColor"), 1, glm::value_ptr(light.color));
    glUniform1f(glGetUniformLocation(meshProgram_, "uAmbient"), light.ambient);
    const int modelLoc = glGetUniformLocation(meshProgram_, "uModel");
    const int colorLoc = glGetUniformLocation(meshProgram_, "uColor");
    for (const DrawItem& item : items) {
        const Mesh& m = meshes_[static_cast<size_t>(item.shape)];
        glUniformMatrix4fv(modelLoc, 1, GL_FALSE, glm::value_ptr(item.model));
        glUniform4fv(colorLoc, 1, glm::value_ptr(item.color));
        glBindVertexArray(m.vao);
        glDrawArrays(GL_TRIANGLES, 0, m.count);
    }
    glBindVertexArray(0);
}

void GlRenderer::DrawUi(const std::vector<UiQuad>& quads) {
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(uiProgram_);
    glUniform2f(glGetUniformLocation(uiProgram_, "uScreen"), static_cast<float>(width_), static_cast<float>(height_));
    const int colorLoc = glGetUniformLocation(uiProgram_, "uColor");
    const int texturedLoc = glGetUniformLocation(uiProgram_, "uTextured");
    glUniform1i(glGetUniformLocation(uiProgram_, "uTexture"), 0);
    glBindVertexArray(uiVao_);
    glBindBuffer(GL_ARRAY_BUFFER, uiVbo_);
    for (const UiQuad& q : quads) {
        const float v[] = {q.min.x, q.min.y, 0, 0, q.max.x, q.min.y, 1, 0, q.max.x, q.max.y, 1, 1,
                           q.min.x, q.min.y, 0, 0, q.max.x, q.max.y, 1, 1, q.min.x, q.max.y, 0, 1};
        glBufferData(GL_ARRAY_BUFFER, sizeof v, v, GL_STREAM_DRAW);
        glUniform4fv(colorLoc, 1, glm::value_ptr(q.color));
        glUniform1i(texturedLoc, q.texture != 0);
        if (q.texture) {
            glActiveTexture(GL_TEXTURE0);
            glBindTexture(GL_TEXTURE_2D, q.texture);
        }
        glDrawArrays(GL_TRIANGLES, 0, 6);
    }
    glBindVertexArray(0);
}
