/*
 * Owns the SDL window, its GLES 3 context and a framebuffer that stands for the screen. Open
 * builds window, context, uploads and surface in that order, and Close frees whatever lives in the
 * context before deleting it. Size changes meet in ApplySize, which remakes the surface and tells
 * the cameras. Swap copies the surface to the window, while ReadPixels, EncodePng and SavePng take
 * it to an image, to PNG bytes and to a file. State at namespace level lets code without a Display
 * ask for the context and the screen framebuffer.
 */
#include "stage/render/Display.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <png.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <vector>

#include "base/Log.h"
#include "stage/render/Camera.h"
#include "stage/render/Renderer.h"
#include "stage/render/gl/GlDriverLoad.h"
#include "stage/render/gl/GlTarget.h"
#include "stage/render/gl/GlTime.h"
#include "stage/render/gl/GlUploads.h"

namespace Quorlin::Stage {

namespace DisplayLocal {
Display* openDisplay = nullptr;
bool contextAlive = false;
std::uint64_t contextGeneration = 0;
GLuint screenFramebuffer = 0;
// The list belongs to no display: functions can be added before one opens, and they stay for each
// later Close.
std::vector<void (*)()>& Releasers() {
    static std::vector<void (*)()> releasers;
    return releasers;
}
}  // namespace DisplayLocal
using namespace DisplayLocal;

std::uint32_t Bitmap::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) throw std::out_of_range("Bitmap::At outside the image");
    // Rows are packed without padding: in an image 10 wide, pixel (3, 2) starts at byte (2 * 10 +
    // 3) * 4 = 92.
    const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
    // Red lands in the top byte, so opaque red reads 0xFF0000FF on a machine of either byte order.
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}

struct Display::Impl {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    glm::ivec2 size{0};
    // The screen is a framebuffer of ours, shown by a blit on Swap: its pixels are always defined
    // (a window's may not be where it is hidden or off the desktop) and it follows resizes at once.
    bool ownSurface = true;
    bool offscreenDriver = false;
    Gl::RenderbufferTarget surface;

    // Needs the context still current. The published name is zeroed too, so ScreenFramebuffer does
    // not hand out a deleted one.
    void ReleaseSurface() {
        Gl::CallSpan span;
        surface.Delete();
        screenFramebuffer = 0;
    }
    void MakeSurface(int width, int height) {
        ReleaseSurface();
        Gl::CallSpan span;
        // A failed surface is released before the throw, and the name is published only once the
        // framebuffer is complete.
        if (!surface.Make(width, height)) {
            ReleaseSurface();
            throw std::runtime_error("offscreen screen framebuffer incomplete");
        }
        screenFramebuffer = surface.framebuffer;
    }
};

Display::Display() : _impl(std::make_unique<Impl>()) {}

// Close returns at once on a display that was never opened or is already closed.
Display::~Display() { Close(); }

void Display::Open(int width, int height, std::string_view title, bool hidden) {
    if (IsOpen()) throw std::runtime_error("display is already open");
    if (openDisplay) throw std::runtime_error("another display is open");
    Gl::AwaitDriverLoad();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(std::string("SDL video: ") + SDL_GetError());
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (hidden) flags |= SDL_WINDOW_HIDDEN;
    std::string name(title);
    _impl->window =
        SDL_CreateWindow(name.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!_impl->window) {
        // Copied before the cleanup, since later SDL calls may replace the message.
        std::string error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("window: " + error);
    }
    _impl->context = SDL_GL_CreateContext(_impl->window);
    if (!_impl->context) {
        std::string error = SDL_GetError();
        SDL_DestroyWindow(_impl->window);
        // IsOpen tests this pointer, so clearing it after a failed context lets Open be tried
        // again.
        _impl->window = nullptr;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("GLES 3 context: " + error);
    }
    SDL_GL_MakeCurrent(_impl->window, _impl->context);
    // Pages are made on a thread of their own where a second context can be had; else here.
    Gl::Uploads::Open(_impl->window, _impl->context);
    // Set only once the context exists, so the failures above leave no display registered.
    openDisplay = this;
    contextAlive = true;
    // Counts up on opening and is never reset, so a GL name stored with an older number can be
    // recognised as dead.
    ++contextGeneration;
    const char* driver = SDL_GetCurrentVideoDriver();
    _impl->offscreenDriver = driver && std::string_view(driver) == "offscreen";
    // Makes the first surface, so it has to follow the context. It asks SDL for the drawable size,
    // which on a high-density screen can exceed the requested one.
    OnResized(width, height);
    SetVsync(false);
}

void Display::Close() {
    if (!IsOpen()) return;
    // The renderer, the releasers, the uploads and the surface go first, because deleting GL
    // objects needs the live context; HasContext stays true until they are done.
    Renderer::Instance().Shutdown();
    for (auto release : Releasers()) release();
    Gl::Uploads::Close();
    _impl->ReleaseSurface();
    contextAlive = false;
    SDL_GL_DeleteContext(_impl->context);
    SDL_DestroyWindow(_impl->window);
    _impl->context = nullptr;
    _impl->window = nullptr;
    openDisplay = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Display::AddReleaser(void (*release)()) {
    auto& releasers = Releasers();
    if (std::find(releasers.begin(), releasers.end(), release) == releasers.end()) releasers.push_back(release);
}

bool Display::IsOpen() const { return _impl->window != nullptr; }

void Display::Resize(int width, int height) {
    if (!IsOpen() || width <= 0 || height <= 0) return;
    SDL_SetWindowSize(_impl->window, width, height);
    // The window system may report the new drawable size only with its event: take the request now.
    ApplySize(width, height);
}

void Display::OnResized(int width, int height) {
    int w = width, h = height;
    if (_impl->window) SDL_GL_GetDrawableSize(_impl->window, &w, &h);
    // A drawable size of zero falls back to the size passed in.
    if (w <= 0 || h <= 0) w = width, h = height;
    ApplySize(w, h);
}

void Display::ApplySize(int width, int height) {
    if (width <= 0 || height <= 0) return;
    // An unchanged size keeps the framebuffer and its pixels; a new size starts with a fresh one.
    if (_impl->ownSurface && _impl->size != glm::ivec2(width, height)) _impl->MakeSurface(width, height);
    _impl->size = {width, height};
    Camera::SetScreenSize(_impl->size);
}

glm::ivec2 Display::Size() const { return _impl->size; }

void Display::SetVsync(bool on) {
    if (!IsOpen()) return;
    // Only a refused request to turn vsync on is worth a warning; failing to turn it off passes
    // silently.
    if (SDL_GL_SetSwapInterval(on ? 1 : 0) != 0 && on) Core::Log::Warning("vsync is not available: {}", SDL_GetError());
}

void Display::Swap() {
    if (!IsOpen()) return;
    if (_impl->offscreenDriver) return;  // nothing to show
    int w = 0, h = 0;
    // After Resize the window can lag behind the surface, so its real size is asked for and the
    // blit stretches to fit.
    SDL_GL_GetDrawableSize(_impl->window, &w, &h);
    if (w <= 0 || h <= 0) w = _impl->size.x, h = _impl->size.y;
    Gl::CallSpan span;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _impl->surface.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // The scissor test also cuts blits, so a box left over from drawing would crop the shown
    // frame.
    glDisable(GL_SCISSOR_TEST);
    const bool same = w == _impl->size.x && h == _impl->size.y;
    glBlitFramebuffer(0, 0, _impl->size.x, _impl->size.y, 0, 0, w, h, GL_COLOR_BUFFER_BIT,
                      same ? GL_NEAREST : GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    SDL_GL_SwapWindow(_impl->window);
}

void Display::Finish() {
    if (!IsOpen()) return;
    Gl::CallSpan span;
    glFinish();
}

Bitmap Display::ReadPixels() const {
    Bitmap image;
    // A closed display gives an empty bitmap, which EncodePng refuses.
    if (!IsOpen()) return image;
    image.width = _impl->size.x;
    image.height = _impl->size.y;
    image.rgba.resize(static_cast<std::size_t>(image.width) * image.height * 4);
    {
        Gl::CallSpan span;
        glBindFramebuffer(GL_FRAMEBUFFER, screenFramebuffer);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    // GL rows run bottom up; images run top down.
    const std::size_t stride = static_cast<std::size_t>(image.width) * 4;
    std::vector<std::uint8_t> row(stride);
    // Swaps rows from both ends towards the middle. With height 5, rows 0 and 4 and rows 1 and 3
    // change places, and row 2 stays.
    for (int y = 0; y < image.height / 2; ++y) {
        std::uint8_t* a = &image.rgba[y * stride];
        std::uint8_t* b = &image.rgba[(image.height - 1 - y) * stride];
        std::copy(a, a + stride, row.data());
        std::copy(b, b + stride, a);
        std::copy(row.data(), row.data() + stride, b);
    }
    return image;
}

namespace DisplayLocal {

// libpng delivers the file in pieces; the io pointer is the output vector given to
// png_set_write_fn.
void PngWriteToVector(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

// Does nothing on purpose: given a null flush function, libpng would use its default, which treats
// the io pointer as a FILE.
void PngFlush(png_structp) {}

}  // namespace DisplayLocal
using namespace DisplayLocal;

std::vector<std::uint8_t> Display::EncodePng(const Bitmap& image) {
    // The row pointers below are computed from width and height, so the buffer must match them
    // exactly.
    if (image.width <= 0 || image.height <= 0 || image.rgba.size() != std::size_t(image.width) * image.height * 4)
        throw std::runtime_error("PNG: the image is empty or its size does not match its pixels");
    std::vector<std::uint8_t> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info) {
        png_destroy_write_struct(&png, &info);
        throw std::runtime_error("PNG: out of memory");
    }
    std::vector<png_bytep> rows(image.height);
    for (int y = 0; y < image.height; ++y)
        rows[y] = const_cast<png_bytep>(&image.rgba[static_cast<std::size_t>(y) * image.width * 4]);
    // libpng reports errors by jumping back here, where setjmp then returns non-zero. It must be
    // set before the calls that write, and the row table is built ahead of it.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        throw std::runtime_error("PNG: encoding failed");
    }
    png_set_write_fn(png, &out, PngWriteToVector, PngFlush);
    png_set_IHDR(png, info, image.width, image.height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // A low zlib level trades file size for speed; the pixels are the same at any level.
    png_set_compression_level(png, 3);
    png_write_info(png, info);
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

void Display::SavePng(const Bitmap& image, const std::string& path) {
    // Encodes before opening the file, so an image that cannot be encoded leaves an existing file
    // untouched.
    std::vector<std::uint8_t> bytes = EncodePng(image);
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
    if (!file) throw std::runtime_error("cannot write " + path);
    // The flush brings out errors from buffered bytes, since the result of the automatic fclose is
    // not looked at.
    if (std::fwrite(bytes.data(), 1, bytes.size(), file.get()) != bytes.size() || std::fflush(file.get()) != 0)
        throw std::runtime_error("cannot write " + path + " (disk full?)");
}

void* Display::NativeWindow() const { return _impl->window; }

Display* Display::Current() { return openDisplay; }

bool Display::HasContext() { return contextAlive; }

std::uint64_t Display::ContextGeneration() { return contextGeneration; }

std::uint32_t Display::ScreenFramebuffer() { return screenFramebuffer; }

}  // namespace Quorlin::Stage
