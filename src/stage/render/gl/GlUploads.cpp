/*
 * Makes textures on a worker thread whose GL context shares objects with the window's. Open
 * creates the context and starts the thread; Post queues a page, Work passes it to Make, and
 * Finish publishes the result for Take to collect. The queue and the stop flag are guarded by the
 * UploadThread's mutex, and each page's result by the page's own mutex. Close stops the thread
 * before its context is deleted.
 */
#include "stage/render/gl/GlUploads.h"

#include <EGL/egl.h>
#include <GLES3/gl3.h>
#include <SDL.h>

#include <condition_variable>
#include <cstring>
#include <deque>
#include <future>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

#include "stage/render/gl/GlTime.h"

namespace Quorlin::Stage::Gl {

// The size, pixels and sampling are set before the page is queued and then belong to the worker.
// The handle and fence may be read by others only once done is true, under the mutex.
struct Uploads::Page {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
    bool linear = true, repeat = false;
    std::mutex mutex;
    std::condition_variable made;
    bool done = false;
    GLuint handle = 0;
    GLsync fence = nullptr;
};

namespace {

struct UploadThread {
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::shared_ptr<Uploads::Page>> queue;
    bool stopping = false;
    std::thread thread;
    SDL_GLContext context = nullptr;
    EGLDisplay display = EGL_NO_DISPLAY;
};

// Never destroyed: a display may close during static destruction.
UploadThread*& Current() {
    static UploadThread* current = nullptr;
    return current;
}

void Finish(Uploads::Page& page, GLuint handle, GLsync fence) {
    // Swapping with an empty vector releases the pixel memory at once, where clear would keep its
    // capacity. It needs no lock, as Take never touches the pixels.
    std::vector<std::uint8_t>().swap(page.rgba);
    std::lock_guard lock(page.mutex);
    page.handle = handle;
    page.fence = fence;
    page.done = true;
    page.made.notify_all();
}

void Make(Uploads::Page& page) {
    GLuint handle = 0;
    glGenTextures(1, &handle);
    glBindTexture(GL_TEXTURE_2D, handle);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, page.width, page.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, page.rgba.data());
    const GLint filter = page.linear ? GL_LINEAR : GL_NEAREST;
    // The texture has a single level, and GL's default minifying filter expects mipmaps, so
    // without this setting it would be incomplete and could not be sampled.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    const GLint wrap = page.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glBindTexture(GL_TEXTURE_2D, 0);
    if (glGetError() != GL_NO_ERROR) {
        // A failed page is still finished, with handle 0, because Take would otherwise wait on it
        // forever.
        glDeleteTextures(1, &handle);
        glFlush();
        Finish(page, 0, nullptr);
        return;
    }
    GLsync fence = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    // The fence must reach the driver before another context can wait on it.
    glFlush();
    Finish(page, handle, fence);
}

void Work(UploadThread& uploads, std::promise<bool>& started) {
    // A context is current per thread, so the worker has to bind it itself, and it reports the
    // outcome through the promise that Open is waiting on.
    if (eglMakeCurrent(uploads.display, EGL_NO_SURFACE, EGL_NO_SURFACE, static_cast<EGLContext>(uploads.context)) !=
        EGL_TRUE) {
        started.set_value(false);
        return;
    }
    started.set_value(true);
    std::unique_lock lock(uploads.mutex);
    while (true) {
        uploads.wake.wait(lock, [&] { return uploads.stopping || !uploads.queue.empty(); });
        // Tested before the queue is touched, so a stop takes precedence over waiting pages. A
        // page already in Make is completed first.
        if (uploads.stopping) break;
        auto page = std::move(uploads.queue.front());
        uploads.queue.pop_front();
        // The lock is released while the texture is made, so Post can add pages without waiting
        // for the pixel copy.
        lock.unlock();
        Make(*page);
        page.reset();
        lock.lock();
    }
    // Pages not begun are dropped: the window's context goes next, and what they were for with it.
    for (auto& page : uploads.queue) Finish(*page, 0, nullptr);
    uploads.queue.clear();
    lock.unlock();
    // The context is released here because EGL puts off destroying a context that is still current
    // on some thread.
    eglMakeCurrent(uploads.display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglReleaseThread();
}

bool HasExtension(EGLDisplay display, const char* name) {
    const char* extensions = eglQueryString(display, EGL_EXTENSIONS);
    if (!extensions) return false;
    const std::size_t length = std::strlen(name);
    // Accepts only whole names in the space-separated list: a search for EGL_KHR_image passes over
    // EGL_KHR_image_base, since the character after the match is an underscore.
    for (const char* at = std::strstr(extensions, name); at; at = std::strstr(at + length, name))
        if ((at == extensions || at[-1] == ' ') && (at[length] == ' ' || at[length] == '\0')) return true;
    return false;
}

}  // namespace

bool Uploads::Open(void* window, void* windowContext) {
    if (Current()) return true;
    // SDL's context is EGL's where the window is made through EGL; the thread needs EGL's
    // surfaceless contexts, as it has no surface of its own.
    EGLDisplay display = eglGetCurrentDisplay();
    if (display == EGL_NO_DISPLAY || eglGetCurrentContext() != static_cast<EGLContext>(windowContext) ||
        !HasExtension(display, "EGL_KHR_surfaceless_context"))
        return false;
    auto* sdlWindow = static_cast<SDL_Window*>(window);
    // The new context shares with whichever context is current, which the check above has shown to
    // be the window's. The attribute is set back to 0 so that contexts made later do not share by
    // accident.
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 1);
    SDL_GLContext context = SDL_GL_CreateContext(sdlWindow);
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 0);
    // Making a context makes it current: the window's is put back.
    SDL_GL_MakeCurrent(sdlWindow, static_cast<SDL_GLContext>(windowContext));
    if (!context) return false;
    auto* uploads = new UploadThread;
    uploads->context = context;
    uploads->display = display;
    std::promise<bool> started;
    auto result = started.get_future();
    try {
        uploads->thread = std::thread([uploads, &started] { Work(*uploads, started); });
    } catch (const std::system_error&) {
        SDL_GL_DeleteContext(context);
        delete uploads;
        return false;
    }
    // Blocks until the worker has tried to bind its context, so a true result from Open means the
    // thread can take pages.
    if (!result.get()) {
        uploads->thread.join();
        SDL_GL_DeleteContext(context);
        delete uploads;
        return false;
    }
    Current() = uploads;
    return true;
}

void Uploads::Close() {
    UploadThread* uploads = Current();
    if (!uploads) return;
    // Cleared first, so that IsOpen reports false and Post returns null from here on.
    Current() = nullptr;
    {
        std::lock_guard lock(uploads->mutex);
        // Set under the lock so that the worker cannot miss it between testing its condition and
        // going to sleep.
        uploads->stopping = true;
    }
    uploads->wake.notify_all();
    uploads->thread.join();
    SDL_GL_DeleteContext(uploads->context);
    delete uploads;
}

bool Uploads::IsOpen() { return Current() != nullptr; }

std::shared_ptr<Uploads::Page> Uploads::Post(int width, int height, std::vector<std::uint8_t> rgba, bool linear,
                                             bool repeat) {
    UploadThread* uploads = Current();
    if (!uploads) return nullptr;
    auto page = std::make_shared<Page>();
    page->width = width;
    page->height = height;
    page->rgba = std::move(rgba);
    page->linear = linear;
    page->repeat = repeat;
    {
        std::lock_guard lock(uploads->mutex);
        uploads->queue.push_back(page);
    }
    uploads->wake.notify_one();
    return page;
}

std::uint32_t Uploads::Take(Page& page) {
    std::unique_lock lock(page.mutex);
    // This wait blocks the calling thread until the worker has issued its commands. The fence
    // below then orders the GPU's work, and it is null for a dropped or failed page.
    page.made.wait(lock, [&] { return page.done; });
    if (page.fence) {
        CallSpan span;
        glWaitSync(page.fence, 0, GL_TIMEOUT_IGNORED);
        glDeleteSync(page.fence);
        page.fence = nullptr;
    }
    return page.handle;
}

}  // namespace Quorlin::Stage::Gl
