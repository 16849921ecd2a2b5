// The screenshot waits for the frame to be drawn, then keeps the screen as PNG with the error text.
#include <gtest/gtest.h>

#include "app/App.h"
#include "app/AppHelpers.h"
#include "framework/Debug.h"
#include "framework/Juggler.h"
#include "net/errors/DebugLogger.h"
#include "stage/host/Host.h"
#include "stage/scene/Node.h"
#include "stage/scene/World.h"

namespace Quorlin::Game {
namespace {

// Only the start of the PNG signature, enough to tell the format but not to check the pixels.
constexpr std::uint8_t kPngSignature[] = {0x89, 'P', 'N', 'G'};

// The helper, the juggler and the world are shared by the whole process, so each test clears them
// when it ends.
class AppScreenShotHelperTest : public ::testing::Test {
protected:
    void SetUp() override {
        AppScreenShotHelper::Reset();
        CreateFrameHub();
        Core::Juggler::Execute();
    }
    void TearDown() override {
        AppScreenShotHelper::Reset();
        Core::Juggler::Reset();
        Stage::World::Instance().Reset();
    }
};

TEST_F(AppScreenShotHelperTest, TheDrawnFrameIsKeptAsPngOfTheScreenSize) {
    Stage::HostSettings settings;
    settings.size = {360, 640};
    settings.offscreen = true;
    settings.stepped = true;
    // The test advances this host by calling Frame itself, which lets it look at the state between
    // the request and the drawing.
    Stage::Host host(settings);
    // The logger is in place before the error is logged, as the message must turn up in the
    // screenshot's text.
    Stage::Node::Create("DebugLogger")->AddComponent<Debugging::DebugLogger>();
    ASSERT_TRUE(host.Frame());
    Core::Debug::LogError("the shelf fell");

    App::OnTakeScreenshot();
    EXPECT_FALSE(AppScreenShotHelper::LastScreenshot()) << "captured before the frame was drawn";
    ASSERT_TRUE(host.Frame());

    const auto& shot = AppScreenShotHelper::LastScreenshot();
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->width, 360);
    EXPECT_EQ(shot->height, 640);
    // The size check must stop the test on a short buffer, because std::equal reads the png bytes
    // without a bound.
    ASSERT_GT(shot->png.size(), sizeof(kPngSignature));
    EXPECT_TRUE(std::equal(std::begin(kPngSignature), std::end(kPngSignature), shot->png.begin()));
    EXPECT_NE(shot->errorMessages.find("the shelf fell"), std::string::npos) << shot->errorMessages;
}

TEST_F(AppScreenShotHelperTest, WithoutADisplayNothingIsCaptured) {
    App::OnTakeScreenshot();
    // No host exists in this test, so the world steps on with no screen to capture.
    Stage::World::Instance().Step(0.02f);
    EXPECT_FALSE(AppScreenShotHelper::LastScreenshot());
}

}  // namespace
}  // namespace Quorlin::Game
