#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "drive/Runner.h"
#include "drive/Script.h"
#include "drive/Session.h"
#include "stage/host/Host.h"
#include "stage/scene/World.h"

namespace Quorlin::Game::Drive {

/// A suite on one off-screen 360 x 640 host with a stepped clock; each test makes its session and
/// runner and plays script text through Play.
class SteppedHostTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        Stage::HostSettings settings;
        settings.size = {360, 640};
        settings.offscreen = true;
        settings.stepped = true;
        host = new Stage::Host(settings);
    }
    static void TearDownTestSuite() {
        Stage::World::Instance().Reset();
        delete host;
        host = nullptr;
    }
    bool Play(const std::string& text) { return runner->Play(ParseScript(text, "t.play"), "t"); }

    static inline Stage::Host* host = nullptr;
    std::ostringstream out;
    std::unique_ptr<Session> session;
    std::unique_ptr<Runner> runner;
};

}  // namespace Quorlin::Game::Drive
