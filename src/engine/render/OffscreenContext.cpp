/*
 * Opens a surfaceless EGL display, makes an OpenGL ES 3 context with a pixel buffer current on the
 * calling thread and initialises the renderer on it, which the destructor undoes in reverse order.
 */
#include "engine/render/OffscreenContext.h"

#include <epoxy/egl.h>

#include <stdexcept>

#include "engine/render/Renderer.h"

namespace engine {
namespace {

bool MakeContextCurrent(EGLDisplay display, const PixelRect& area) {
    const EGLint wishes[] = {
        EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT, EGL_RED_SIZE, 8, EGL_ALPHA_SIZE, 8,
        EGL_NONE};
    const EGLint size[] = {EGL_WIDTH, area.width, EGL_HEIGHT, area.height, EGL_NONE};
    const EGLint version[] = {EGL_CONTEXT_CLIENT_VERSION, 3, EGL_NONE};

    EGLConfig config = nullptr;
    EGLint count = 0;
    // The API has to be bound before eglCreateContext, which makes a context for whichever API is
    // bound.
    if (!eglInitialize(display, nullptr, nullptr) || !eglBindAPI(EGL_OPENGL_ES_API)) return false;
    // eglChooseConfig also succeeds when nothing matches, so the count decides.
    if (!eglChooseConfig(display, wishes, &config, 1, &count) || count == 0) return false;
    EGLSurface surface = eglCreatePbufferSurface(display, config, size);
    EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, version);
    return surface != EGL_NO_SURFACE && context != EGL_NO_CONTEXT && eglMakeCurrent(display, surface, surface, context);
}

}  // namespace

OffscreenContext::OffscreenContext(int width, int height) : area_{0, 0, width, height} {
    // Asking with EGL_NO_DISPLAY lists the client extensions, which can be known before a display
    // exists.
    if (epoxy_has_egl() && epoxy_has_egl_extension(EGL_NO_DISPLAY, "EGL_MESA_platform_surfaceless")) {
        display_ = eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    }
    if (display_ == nullptr || !MakeContextCurrent(display_, area_)) {
        throw std::runtime_error("OpenGL ES 3.0 is not available for drawing without a window");
    }
    Renderer::Initialise();
}

OffscreenContext::~OffscreenContext() {
    // The renderer goes first, while the context is still current, as OpenGL calls need one.
    Renderer::Shutdown();
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglTerminate(display_);
}

}  // namespace engine
