/*
 * Exports the console's log to a local server and reads back the file it stored. The fixture
 * directs the settings, the HTTP certificates and the platform to that upload before it opens the
 * console. A test then writes log lines, exports through the real buttons, and repeats the export
 * with the server stopped.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "device/network/Http.h"
#include "devtools/hud/widgets/ConsoleWidget.h"
#include "devtools/hud/widgets/WidgetFixture.h"
#include "devtools/hud/widgets/console/ConsoleItemView.h"
#include "framework/config/GameConfig.h"
#include "framework/platform/deviceinfo/OperatingSystem.h"
#include "support/LocalServer.h"
#include "ui/widgets/BaseButton.h"

namespace Quorlin::Game::HUDDebug::Testing {
namespace {

using Platform = Core::OperatingSystem::RuntimePlatform;

// An iPhone build puts the exported log on the file-transfer service named by the settings; a
// failed put says so in the log and leaves the list as it was.
class ConsoleUploadTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        // A copy taken before Install replaces the shared settings; TearDown installs it again.
        _config = Core::GameConfig::Instance();
        Core::GameConfig::Install(Core::GameConfig(
            {{std::string(ConsoleWidget::LogUploadUrlKey), Core::GameConfig::Value("https://" + server.Host())}}));
        // The upload address is https on the local server, so the client is given that server's CA
        // file to accept its certificate.
        Device::Http::SetExtraCaFile(server.CaFile());
        Core::OperatingSystem::SetPlatform(Platform::IPhonePlayer);
        console = Open<ConsoleWidget>("devtools/ConsoleWidget");
        ASSERT_TRUE(console);
    }
    void TearDown() override {
        Core::OperatingSystem::SetPlatform(Platform::Android);
        Device::Http::SetExtraCaFile({});
        Core::GameConfig::Install(_config);
        WidgetTest::TearDown();
    }
    void Export() {
        console->GetNode().Find("minimized/body/open")->GetComponent<BaseButton>()->Press();
        console->GetNode().Find("full/body/buttons/export")->GetComponent<BaseButton>()->Press();
        // The put runs apart from the button press; waiting here lets callers check the file or
        // the log straight away.
        Device::Http::WaitIdle();
    }
    std::string Uploaded() const {
        // If nothing was uploaded the file can't be opened and the result is an empty string.
        std::ifstream file(server.DataFolder() + "/uploaded-log.txt");
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    Quorlin::Testing::LocalGameServer server;
    Core::Ref<ConsoleWidget> console;

private:
    Core::GameConfig _config;
};

TEST_F(ConsoleUploadTest, PutsTheLogOnTheServiceAndSaysWhenItCannot) {
    Core::Log::Write(Core::LogType::Log, "first", "stack 1");
    Core::Log::Write(Core::LogType::Warning, "second", "stack 2");
    // Lines are listed a frame after they are logged, so the step comes before the export.
    Step();
    Export();
    EXPECT_EQ(Uploaded(), "first\nstack 1\nsecond\nstack 2\n");
    EXPECT_EQ(Logged("COULD NOT POST LOG"), 0);

    server.Stop();
    Export();
    EXPECT_EQ(Logged("COULD NOT POST LOG"), 1);
    // The failure is itself a log entry and needs this frame to become the last line of the list.
    Step();
    ASSERT_FALSE(console->Lines().empty());
    EXPECT_NE(console->Lines().back()->Item().Message().find("COULD NOT POST LOG"), std::string::npos)
        << "the failure is listed; the lines before it stay";
    EXPECT_EQ(console->Lines().front()->Item().Message(), "first");
}

}  // namespace
}  // namespace Quorlin::Game::HUDDebug::Testing
