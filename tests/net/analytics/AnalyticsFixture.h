#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "base/Log.h"
#include "base/fields/Json.h"
#include "device/DataFolder.h"
#include "device/JavaBridge.h"
#include "device/TempFolder.h"
#include "device/network/Http.h"
#include "framework/Juggler.h"
#include "framework/JugglerComponent.h"
#include "library/core/ControlLibrary.h"
#include "library/core/LibrariesData.h"
#include "net/analytics/AnalyticsPorts.h"
#include "net/analytics/GameAnalyticsController.h"
#include "net/analytics/services/FirebaseAnalyticsService.h"
#include "net/analytics/services/QuorlinAnalyticsService.h"
#include "stage/scene/Node.h"
#include "stage/scene/World.h"

namespace Quorlin::Game::Testing {

using Core::MakeShared;
using Core::Ref;
using Core::Shared;

/// The text member `key` of a JSON object, or empty.
inline std::string Text(const Core::FieldTree& tree, std::string_view key) {
    const auto* member = tree.Find(key);
    return member && member->GetKind() == Core::FieldTree::Kind::Text ? member->Text() : std::string();
}

/// A fresh world with a started frame hub, an empty data folder, no analytics router and the
/// log captured.
class AnalyticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Stage::World::Instance().Reset();
        Core::Juggler::Reset();
        hub = Stage::Node::Create("Juggler");
        hub->AddComponent<Core::JugglerComponent>();
        Core::Juggler::Execute();
        Device::DataFolder::Set(data.Path());
        Device::JavaBridge::Clear();
        ResetAnalytics();
        // Tests before this one may have left a loaded library behind: start without control values.
        _previousControl = ControlLibrary::Instance().Get();
        ControlLibrary::SetInstance(nullptr);
        Core::Log::SetEcho(false);
        Core::Log::SetListener([this](std::string_view message, std::string_view, Core::LogType type) {
            if (type != Core::LogType::Log) logged.emplace_back(message);
        });
    }
    void TearDown() override {
        if (_control) _control->Clear();
        _control.Reset();
        ControlLibrary::SetInstance(_previousControl);
        Device::Http::SetResponder({});
        Device::Http::SetLineCut(false);
        ResetAnalytics();
        Device::JavaBridge::Clear();
        Stage::World::Instance().Reset();
        Core::Juggler::Reset();
        Device::DataFolder::Set({});
        Core::Log::SetListener({});
        Core::Log::SetEcho(true);
    }
    static void ResetAnalytics() {
        GameAnalyticsController::Reset();
        QuorlinAnalyticsService::ResetState();
        FirebaseAnalyticsService::ResetStatic();
        AnalyticsPorts::LevelScreen.Reset();
        AnalyticsPorts::BattlePasses.Reset();
        AnalyticsPorts::AttributionReceiver.Reset();
    }
    /// A control record for this test, with every value at its default until the test sets it.
    ControlClient& UseControl() {
        LibrariesData set;
        set.control = MakeShared<ControlLibData>();
        _control = MakeShared<ControlLibrary>();
        _control->Load(set);
        return *_control->Client();
    }
    /// Frames of `delta` seconds, with the bridge and HTTP answers delivered in each.
    static void Frames(int count, float delta = 0.1f) {
        for (int i = 0; i < count; ++i) {
            Device::JavaBridge::Pump();
            Device::Http::Pump();
            Stage::World::Instance().Step(delta);
        }
    }
    bool Logged(std::string_view part) const {
        for (const auto& line : logged)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
    /// The JSON lines of a file in the data folder.
    std::vector<Core::FieldTree> Lines(const std::string& fileName) const {
        std::vector<Core::FieldTree> lines;
        std::ifstream file(data.File(fileName));
        for (std::string line; std::getline(file, line);)
            if (auto tree = Core::Json::ParseTree(line)) lines.push_back(std::move(*tree));
        return lines;
    }

    Quorlin::Testing::TempFolder data;
    Ref<Stage::Node> hub;
    std::vector<std::string> logged;

private:
    Shared<ControlLibrary> _control;
    ControlLibrary* _previousControl = nullptr;
};

}  // namespace Quorlin::Game::Testing
