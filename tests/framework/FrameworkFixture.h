#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Log.h"
#include "device/JavaBridge.h"
#include "device/desktop/DesktopDevice.h"
#include "device/desktop/DesktopNotificationCenter.h"
#include "stage/scene/World.h"

namespace Quorlin::Core::Testing {

/// A fresh world, desktop stand-in and bridge queue for each test, with every log entry but the
/// plain ones captured instead of printed.
class FrameworkTest : public ::testing::Test {
protected:
    void SetUp() override {
        Stage::World::Instance().Reset();
        Device::JavaBridge::Clear();
        Device::DesktopDevice::Reset();
        Device::DesktopNotificationCenter::Reset();
        Log::SetEcho(false);
        Log::SetListener([this](std::string_view message, std::string_view, LogType type) {
            if (type != LogType::Log) logged.emplace_back(message);
        });
    }
    void TearDown() override {
        Device::JavaBridge::Clear();
        Stage::World::Instance().Reset();
        Log::SetListener({});
        Log::SetEcho(true);
    }
    bool Logged(std::string_view part) const {
        for (const auto& line : logged)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    std::vector<std::string> logged;
};

}  // namespace Quorlin::Core::Testing
