/*
 * Gives a test an empty world and collects the errors logged meanwhile. The listener holds a
 * pointer to the fixture, so TearDown has to remove it; the world is reset first, while the
 * listener can still catch what that logs.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Log.h"
#include "stage/scene/World.h"

namespace Quorlin::Stage::Testing {

/// A fresh world for each test, with the log captured instead of printed.
class StageTest : public ::testing::Test {
protected:
    void SetUp() override {
        World::Instance().Reset();
        Core::Log::SetEcho(false);
        Core::Log::SetListener([this](std::string_view message, std::string_view, Core::LogType type) {
            // Errors and exceptions are kept; messages of other types are dropped.
            if (type == Core::LogType::Exception || type == Core::LogType::Error) errors.emplace_back(message);
        });
    }
    void TearDown() override {
        World::Instance().Reset();
        Core::Log::SetListener({});
        Core::Log::SetEcho(true);
    }
    // Steps the world by a fixed time, so Frames(5) moves it on by 0.5 seconds whatever the
    // machine's speed.
    static void Frames(int count, float delta = 0.1f) {
        for (int i = 0; i < count; ++i) World::Instance().Step(delta);
    }

    std::vector<std::string> errors;
};

}  // namespace Quorlin::Stage::Testing
