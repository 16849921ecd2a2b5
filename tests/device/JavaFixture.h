#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Log.h"
#include "device/JavaBridge.h"
#include "device/desktop/DesktopDevice.h"
#include "device/desktop/DesktopNotificationCenter.h"
#include "stage/scene/World.h"

namespace Quorlin::Device::Testing {

/// A fresh world, a fresh desktop stand-in and an empty message queue for each test; the log is
/// captured instead of printed.
class JavaTest : public ::testing::Test {
protected:
    void SetUp() override {
        Stage::World::Instance().Reset();
        JavaBridge::Clear();
        DesktopDevice::Reset();
        DesktopNotificationCenter::Reset();
        Core::Log::SetEcho(false);
        Core::Log::SetListener([this](std::string_view message, std::string_view, Core::LogType type) {
            if (type != Core::LogType::Log) logged.emplace_back(message);
        });
    }
    void TearDown() override {
        JavaBridge::Clear();
        Stage::World::Instance().Reset();
        Core::Log::SetListener({});
        Core::Log::SetEcho(true);
    }
    bool Logged(std::string_view part) const {
        for (const auto& line : logged)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    std::vector<std::string> logged;
};

}  // namespace Quorlin::Device::Testing
