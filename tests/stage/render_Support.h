#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

#include "stage/StageFixture.h"
#include "stage/render/Camera.h"
#include "stage/render/Display.h"
#include "stage/render/Renderer.h"
#include "stage/render/textures/Sprite.h"
#include "stage/render/textures/Texture.h"
#include "stage/scene/Node.h"

namespace Quorlin::Stage::Testing {

/// One offscreen display for the whole test program (only one may be open). It stays open until
/// the process ends: closing unloads the GL driver, whose own allocations then look leaked.
inline Display& SharedDisplay() {
    static Display* display = [] {
        auto* made = new Display();
        made->Open(64, 64, "tests", true);
        return made;
    }();
    return *display;
}

/// Under the leak checker, closing a context shows the GL driver's own leaks; tests that close
/// and reopen the display run in ordinary builds only.
constexpr bool DriverLeaksOnClose() {
#ifdef LUMORA_SANITIZE
    return true;
#else
    return false;
#endif
}

inline std::uint32_t Rgba(int r, int g, int b, int a = 255) {
    return std::uint32_t(r) << 24 | std::uint32_t(g) << 16 | std::uint32_t(b) << 8 | std::uint32_t(a);
}

/// Close enough for filtered and blended pixels.
inline ::testing::AssertionResult Near(std::uint32_t actual, std::uint32_t expected, int tolerance = 3) {
    for (int shift = 0; shift < 32; shift += 8) {
        const int a = int(actual >> shift & 0xFF), e = int(expected >> shift & 0xFF);
        if (std::abs(a - e) > tolerance)
            return ::testing::AssertionFailure() << std::hex << "pixel 0x" << actual << ", expected 0x" << expected;
    }
    return ::testing::AssertionSuccess();
}

/// A 64 x 64 screen with a camera where one world unit is one pixel and the origin is the centre.
class RenderTest : public StageTest {
public:
    void SetUp() override {
        StageTest::SetUp();
        display = &SharedDisplay();
        display->Resize(64, 64);
        auto node = Node::Create("camera");
        node->SetLocalPosition({0, 0, -10});
        camera = node->AddComponent<Camera>();
        camera->SetOrthographicSize(32);
        camera->SetBackgroundColor({0, 0, 0, 1});
    }

    /// Straight-alpha pixels made by `colour(x, y)` (y from the top), as a texture.
    static Shared<Texture> MakeTexture(int width, int height, const std::function<std::uint32_t(int, int)>& colour,
                                       TextureOptions options = {}) {
        std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const std::uint32_t c = colour(x, y);
                std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
                p[0] = c >> 24, p[1] = c >> 16 & 0xFF, p[2] = c >> 8 & 0xFF, p[3] = c & 0xFF;
            }
        return Texture::FromPixels(width, height, pixels.data(), options);
    }
    static Shared<Sprite> SolidSprite(std::uint32_t colour, int width, int height) {
        auto texture = MakeTexture(width, height, [&](int, int) { return colour; });
        return Core::MakeShared<Sprite>("solid", texture, Rect{0, 0, float(width), float(height)});
    }

    Bitmap Render() {
        Renderer::Instance().RenderFrame();
        return display->ReadPixels();
    }
    /// The pixel whose centre is nearest to world point (x + 0.5, y + 0.5).
    static std::uint32_t At(const Bitmap& image, int worldX, int worldY) {
        return image.At(image.width / 2 + worldX, image.height / 2 - 1 - worldY);
    }

    Display* display = nullptr;
    Ref<Camera> camera;
};

}  // namespace Quorlin::Stage::Testing
