#include "stage/render/gl/GlDriverLoad.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <dlfcn.h>

#include <array>
#include <cstdlib>
#include <future>
#include <mutex>
#include <system_error>

namespace Quorlin::Stage::Gl {
namespace {

// The libraries SDL opens for an EGL window with a GLES context, by the same names.
constexpr const char* kEglLibrary = "libEGL.so.1";
constexpr const char* kGlesLibrary = "libGLESv2.so.2";
constexpr EGLint kMostDevices = 8;

struct ProcessDriverLoad {
    std::once_flag begun;
    std::shared_future<void> done;
};

ProcessDriverLoad& TheDriverLoad() {
    static auto* load = new ProcessDriverLoad;  // never freed: a window may close during static destruction
    return *load;
}

// Loads the libraries and initialises the first device's display that initialises. A step that
// fails leaves the rest to the window's making, which reports what it cannot do.
void LoadDriver() {
    void* egl = dlopen(kEglLibrary, RTLD_NOW | RTLD_LOCAL);
    if (!egl) return;
    dlopen(kGlesLibrary, RTLD_NOW | RTLD_LOCAL);
    auto getProcAddress = reinterpret_cast<PFNEGLGETPROCADDRESSPROC>(dlsym(egl, "eglGetProcAddress"));
    auto initialize = reinterpret_cast<PFNEGLINITIALIZEPROC>(dlsym(egl, "eglInitialize"));
    if (!getProcAddress || !initialize) return;
    auto queryDevices = reinterpret_cast<PFNEGLQUERYDEVICESEXTPROC>(getProcAddress("eglQueryDevicesEXT"));
    auto platformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(getProcAddress("eglGetPlatformDisplayEXT"));
    if (!queryDevices || !platformDisplay) return;
    std::array<EGLDeviceEXT, kMostDevices> devices{};
    EGLint count = 0;
    if (!queryDevices(kMostDevices, devices.data(), &count)) return;
    for (EGLint i = 0; i < count; ++i) {
        EGLDisplay display = platformDisplay(EGL_PLATFORM_DEVICE_EXT, devices[static_cast<std::size_t>(i)], nullptr);
        EGLint major = 0, minor = 0;
        if (display != EGL_NO_DISPLAY && initialize(display, &major, &minor)) return;
    }
}

}  // namespace

void BeginDriverLoad() {
    auto& load = TheDriverLoad();
    std::call_once(load.begun, [&] {
        try {
            load.done = std::async(std::launch::async, LoadDriver).share();
            // A process that ends without a window (a start that failed) lets the load finish
            // before the libraries' own ends run.
            std::atexit(AwaitDriverLoad);
        } catch (const std::system_error&) {
            // No thread to spare: the window's making does it all, as without this.
        }
    });
}

void AwaitDriverLoad() {
    auto& load = TheDriverLoad();
    if (load.done.valid()) load.done.wait();
}

}  // namespace Quorlin::Stage::Gl
