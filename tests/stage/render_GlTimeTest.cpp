// The processor time spent inside GL calls, counted apart from our own code: every place that calls
// GL on the thread of the context adds to one total, only while it is counted.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "stage/host/FrameCosts.h"
#include "stage/render/SpriteRenderer.h"
#include "stage/render/gl/GlTime.h"
#include "stage/render/textures/RenderTexture.h"
#include "stage/render_Support.h"

namespace Quorlin::Stage {
namespace {

// Keeps the processor busy for as long as asked, by the thread's own clock.
void Burn(double ms) {
    const double start = ThreadCpuMilliseconds();
    while (ThreadCpuMilliseconds() - start < ms) {
    }
}

// The GL total's rise over `work`, and the thread's processor time over it.
struct Stretch {
    double gl = 0, thread = 0;
};
Stretch Measure(const std::function<void()>& work) {
    const double glBefore = Gl::CallTime::TotalMs(), before = ThreadCpuMilliseconds();
    work();
    return {Gl::CallTime::TotalMs() - glBefore, ThreadCpuMilliseconds() - before};
}

class GlCallTime : public Stage::Testing::RenderTest {
protected:
    void TearDown() override {
        Gl::CallTime::SetCounting(false);
        Stage::Testing::RenderTest::TearDown();
    }
};

TEST(GlCallSpan, ASpanInsideASpanCountsItsTimeOnce) {
    Gl::CallTime::SetCounting(true);
    const Stretch stretch = Measure([] {
        Gl::CallSpan outer;
        Burn(3);
        {
            Gl::CallSpan inner;
            Burn(3);
        }
    });
    Gl::CallTime::SetCounting(false);
    EXPECT_GE(stretch.gl, 6.0);
    EXPECT_LE(stretch.gl, stretch.thread) << "the inner span's time was counted twice";
    // Turned off, a span adds nothing.
    EXPECT_EQ(Measure([] {
                  Gl::CallSpan span;
                  Burn(1);
              }).gl,
              0.0);
}

TEST_F(GlCallTime, EachPlaceThatCallsGlOnTheGameThreadAddsToTheTotalWhileCounted) {
    auto texture = MakeTexture(8, 8, [](int, int) { return Stage::Testing::Rgba(255, 0, 0); });
    auto node = Node::Create("sprite");
    node->AddComponent<SpriteRenderer>()->SetSprite(Core::MakeShared<Sprite>("solid", texture, Rect{0, 0, 8, 8}));
    const std::vector<std::uint8_t> pixels(std::size_t{512} * 512 * 4, 128);
    // Each case readies what it needs and hands back the work to count; what the work makes is kept
    // until the count is read, so that its release (GL calls of its own) does not stand in for it.
    std::vector<Shared<Texture>> kept;
    struct Case {
        const char* name;
        std::function<std::function<void()>()> ready;
    } cases[] = {
        {"a page made from pixels",
         [&] { return [&] { kept.push_back(Texture::FromPixels(512, 512, pixels.data(), {}, "made")); }; }},
        {"part of a page replaced",
         [&] {
             auto page = Texture::FromPixels(512, 512, pixels.data(), {}, "updated");
             return std::function<void()>([&, page] { page->Update(0, 0, 512, 256, pixels.data()); });
         }},
        {"a page's storage freed",
         [&] {
             auto page = Texture::FromPixels(512, 512, pixels.data(), {}, "freed");
             return std::function<void()>([page] { page->Unload(); });
         }},
        {"a render texture made", [&] { return [&] { kept.push_back(RenderTexture::Create(256, 256, "target")); }; }},
        {"a render texture cleared",
         [] {
             auto target = RenderTexture::Create(256, 256, "cleared");
             return std::function<void()>([target] { target->Clear({0, 0, 1, 1}); });
         }},
        {"a frame drawn", [] { return [] { Renderer::Instance().RenderFrame(); }; }},
        {"the wait for the rasteriser", [this] { return [this] { display->Finish(); }; }},
        {"the screen read back", [this] { return [this] { display->ReadPixels(); }; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Gl::CallTime::SetCounting(false);
        EXPECT_EQ(Measure(c.ready()).gl, 0.0);
        Gl::CallTime::SetCounting(true);
        const Stretch counted = Measure(c.ready());
        EXPECT_GT(counted.gl, 0.0);
        EXPECT_LE(counted.gl, counted.thread);
    }
}

}  // namespace
}  // namespace Quorlin::Stage
