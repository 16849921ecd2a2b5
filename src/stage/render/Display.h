#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Quorlin::Stage {

/// Pixels read back from the screen: RGBA8, rows top first.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
    /// The pixel at (x, y) from the top-left as 0xRRGGBBAA.
    std::uint32_t At(int x, int y) const;
};

/// The window and its GLES 3 context. Under SDL_VIDEODRIVER=offscreen it runs with no display.
/// One at a time; textures, the renderer and text need it open.
class Display {
public:
    Display();
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    /// Opens a resizable window of the size in pixels (either orientation). Throws
    /// std::runtime_error with SDL's reason when the window or context cannot be made.
    void Open(int width, int height, std::string_view title, bool hidden = false);
    void Close();
    bool IsOpen() const;
    /// Resizes the window (the driver, orientation changes).
    void Resize(int width, int height);
    /// Tells the display the window was resized by the user (from the window event).
    void OnResized(int width, int height);
    glm::ivec2 Size() const;
    void SetVsync(bool on);
    /// Shows the frame in the window (a copy of the screen framebuffer); nothing under the offscreen driver.
    void Swap();
    /// Waits until drawing has finished (measurements).
    void Finish();
    /// The current back buffer, rows top first.
    Bitmap ReadPixels() const;
    /// Writes an image as PNG; throws std::runtime_error when the file cannot be written.
    static void SavePng(const Bitmap& image, const std::string& path);
    static std::vector<std::uint8_t> EncodePng(const Bitmap& image);

    /// The SDL window (SDL_Window*), for the input code.
    void* NativeWindow() const;
    /// The open display, or null.
    static Display* Current();
    /// True while a GL context is current.
    static bool HasContext();
    /// Bumped each time a context opens; GL names from an older context are dead.
    static std::uint64_t ContextGeneration();
    /// The framebuffer that stands for the screen: the display's own, which follows Resize at once
    /// and which Swap shows in the window.
    static std::uint32_t ScreenFramebuffer();
    /// Adds a function that frees GL objects of a layer above render (text's glyph atlas) when a
    /// display closes, before its context goes. Adding the same function twice keeps one.
    static void AddReleaser(void (*release)());

private:
    void ApplySize(int width, int height);
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace Quorlin::Stage
