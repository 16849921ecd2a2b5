// The host loop turns window events into the world's pause, focus and quit, and feeds the canvas.
#include <gtest/gtest.h>

#include <csignal>
#include <vector>

#include "stage/host/Host.h"
#include "stage/input/Input.h"
#include "stage/render/Camera.h"
#include "stage/render/Display.h"
#include "stage/scene/Component.h"
#include "stage/scene/Node.h"
#include "stage/scene/Time.h"
#include "stage/scene/World.h"

using namespace Quorlin;
using Stage::AppEvent;

namespace {

/// Writes down the application hooks it hears, in order.
class Listener : public Stage::Component {
    STAGE_COMPONENT(Listener)
public:
    std::vector<std::string>* heard = nullptr;
    void OnUpdate() override { heard->push_back("update"); }
    void OnPause(bool paused) override { heard->push_back(paused ? "pause" : "resume"); }
    void OnFocus(bool focused) override { heard->push_back(focused ? "focus" : "blur"); }
    void OnQuit() override { heard->push_back("quit"); }
};

TEST(Host, WindowEventsReachTheWorldBeforeUpdate) {
    Stage::HostSettings settings;
    settings.size = {360, 640};
    settings.offscreen = true;
    settings.stepped = true;
    Stage::Host host(settings);
    std::vector<std::string> heard;
    Stage::Node::Create("listener")->AddComponent<Listener>()->heard = &heard;
    ASSERT_TRUE(host.Frame());
    heard.clear();

    host.AfterInput([] {
        Stage::Input::InjectAppEvent({AppEvent::Kind::Pause});
        Stage::Input::InjectAppEvent({AppEvent::Kind::FocusLost});
    });
    ASSERT_TRUE(host.Frame());
    EXPECT_EQ(heard, (std::vector<std::string>{"pause", "blur", "update"}));

    heard.clear();
    host.Resize({640, 360});
    ASSERT_TRUE(host.Frame());
    EXPECT_EQ(host.Size(), glm::ivec2(640, 360));
    EXPECT_EQ(Stage::Camera::ScreenSize(), glm::ivec2(640, 360));
    EXPECT_EQ(host.TakePicture().width, 640);

    // The stepped clock moves by its fixed delta whatever the wall clock does.
    double before = Stage::Time::Now();
    ASSERT_TRUE(host.Frame());
    EXPECT_NEAR(Stage::Time::Now() - before, settings.steppedDelta, 1e-6);

    heard.clear();
    std::raise(SIGTERM);  // the host's handler turns it into a quit at the next frame
    EXPECT_FALSE(host.Frame());
    EXPECT_EQ(heard, (std::vector<std::string>{"quit"}));
    EXPECT_FALSE(host.Frame());
    EXPECT_TRUE(host.IsQuitting());
    std::signal(SIGTERM, SIG_DFL);
    std::signal(SIGINT, SIG_DFL);
    Stage::World::Instance().Reset();
}

// The GL driver's start begun ahead (Host::Prepare) serves the window that follows, and the next
// window in the process too, after the first one closed and took its display down.
TEST(Host, WindowsPreparedOffScreenDrawOneAfterAnother) {
    Stage::HostSettings settings;
    settings.size = {64, 48};
    settings.offscreen = true;
    settings.stepped = true;
    Stage::Host::Prepare(settings);
    Stage::Host::Prepare(settings);  // begins nothing more
    const glm::vec4 colours[] = {{1, 0, 0, 1}, {0, 0, 1, 1}};
    const std::uint32_t pixels[] = {0xFF0000FF, 0x0000FFFF};
    for (int window = 0; window < 2; ++window) {
        Stage::Host host(settings);
        auto camera = Stage::Node::Create("camera")->AddComponent<Stage::Camera>();
        camera->SetBackgroundColor(colours[window]);
        const auto picture = host.TakePicture();
        ASSERT_EQ(picture.width, 64) << "window " << window;
        EXPECT_EQ(picture.At(5, 40), pixels[window]) << "window " << window;
        Stage::World::Instance().Reset();
    }
}

}  // namespace
