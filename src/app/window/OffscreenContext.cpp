/*
 * Opens an OpenGL context without a window, through a surfaceless EGL display, and gives it a
 * framebuffer of colour and depth renderbuffers to draw into. Open has to succeed before anything
 * is drawn or read. It leaves its framebuffer bound, and ReadFramebuffer copies whichever one is
 * bound for reading, returning the top row first.
 */
#include "app/window/OffscreenContext.h"

#include <algorithm>

// Must come before the GL headers, which declare functions such as glGenFramebuffers only when it
// is set.
#define GL_GLEXT_PROTOTYPES 1
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GL/gl.h>
#include <GL/glext.h>

// The context is released, then destroyed, and the display goes last because both calls need it.
// The null checks let this run after a failed Open too.
OffscreenContext::~OffscreenContext() {
    if (context_) {
        eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(display_, context_);
    }
    if (display_) eglTerminate(display_);
}

bool OffscreenContext::Open(int width, int height, std::string& error) {
    auto getDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (!getDisplay) {
        error = "EGL has no platform displays";
        return false;
    }
    display_ = getDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    EGLint major = 0, minor = 0;
    if (!display_ || !eglInitialize(display_, &major, &minor)) {
        error = "no surfaceless EGL display";
        // Cleared so that the destructor does not terminate a display that was not initialised.
        display_ = nullptr;
        return false;
    }
    // EGL starts with OpenGL ES as the current API, so desktop OpenGL has to be chosen before the
    // context is created.
    eglBindAPI(EGL_OPENGL_API);
    const EGLint configAttrs[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT, EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    eglChooseConfig(display_, configAttrs, &config, 1, &count);
    const EGLint contextAttrs[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 3,
                                   EGL_CONTEXT_OPENGL_PROFILE_MASK, EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT, EGL_NONE};
    context_ = eglCreateContext(display_, count ? config : nullptr, EGL_NO_CONTEXT, contextAttrs);
    // The context is made current with no surface at all, which is why drawing needs the
    // framebuffer object built below.
    if (!context_ || !eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_)) {
        error = "no OpenGL 3.3 core context through EGL";
        context_ = nullptr;
        return false;
    }
    width_ = width;
    height_ = height;
    glGenFramebuffers(1, &fbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glGenRenderbuffers(1, &color_);
    glBindRenderbuffer(GL_RENDERBUFFER, color_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        error = "offscreen framebuffer incomplete";
        return false;
    }
    return true;
}

std::vector<uint8_t> OffscreenContext::ReadPixels() const { return ReadFramebuffer(width_, height_); }

std::vector<uint8_t> ReadFramebuffer(int width, int height) {
    std::vector<uint8_t> px(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
    // OpenGL's rows run bottom-up.
    const size_t stride = static_cast<size_t>(width) * 4;
    // Swaps rows from both ends towards the middle: with 5 rows, 0 and 4, then 1 and 3, while row
    // 2 stays in place.
    for (int y = 0; y < height / 2; ++y)
        std::swap_ranges(px.begin() + static_cast<long>(stride * static_cast<size_t>(y)),
                         px.begin() + static_cast<long>(stride * static_cast<size_t>(y + 1)),
                         px.begin() + static_cast<long>(stride * static_cast<size_t>(height - 1 - y)));
    return px;
}
