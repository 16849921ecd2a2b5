/*
 * Gives the level lookup tests a small world of their own: a shipped folder, a data folder, a
 * local HTTP host and a switch for the connection. SetUp hands these to the importer factory as
 * its ports, and the host answers from `served` while noting each requested path. Factory and log
 * settings outlast a single test, so TearDown puts them back.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>

#include "base/Log.h"
#include "base/files/Files.h"
#include "device/LocalServer.h"
#include "device/TempFolder.h"
#include "device/network/Http.h"
#include "engine/levels/LevelImporterFactory.h"
#include "engine/levels/LevelLookupPorts.h"
#include "level/LevelPlay.h"

namespace Quorlin::Engines::Testing {

// The path is relative to the working directory. A file that cannot be opened gives an empty
// string and no error.
inline std::string SampleLevelText(const std::string& name) {
    std::ifstream file("tests/fixtures/levels/" + name, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

/// The lookup's ports over two temporary folders and a switch for the line.
class TestPorts : public ILevelLookupPorts {
public:
    std::string ContentFolder() const override { return content.Path(); }
    std::string PersistentDataFolder() const override { return data.Path(); }
    bool IsConnectionAvailable() const override { return online; }
    // Joins with one slash, which the server's pattern strips again, so `served` and `requested`
    // use the bare level name.
    std::string GetFullStaticUrl(const std::string& partialPath) const override { return host + "/" + partialPath; }

    Quorlin::Testing::TempFolder content, data;
    bool online = false;
    std::string host;
};

/// Shipped folder, data folder and a static content host serving what the test puts in `served`.
class LookupTest : public testing::Test {
protected:
    using Factory = Levels::LevelImporterFactory;

    void SetUp() override {
        Game::PlayedRound::EnsureRegistry();
        _ports = Core::MakeShared<TestPorts>();
        _server.Server().Get(R"(/(.+))", [this](const httplib::Request& request, httplib::Response& response) {
            // The handler runs on a server thread while the test reads from its own, so both take
            // the lock. Tests write `served` without it and should do so only while no request is
            // running.
            std::lock_guard lock(_mutex);
            requested.push_back(request.matches[1]);
            auto found = served.find(request.matches[1]);
            if (found == served.end()) {
                response.status = 404;
                return;
            }
            response.set_content(found->second, "application/json");
        });
        // The handler is in place before the server starts, and the address is known only after
        // that, so the ports get their host last.
        _ports->host = _server.Start();
        Factory::SetPorts(_ports);
        Factory::Reset();
        _previousListener =
            Core::Log::SetListener([this](std::string_view message, std::string_view, Core::LogType type) {
                if (type == Core::LogType::Error) errors.emplace_back(message);
            });
        // Many of these tests cause errors on purpose, which would otherwise fill the test output.
        Core::Log::SetEcho(false);
    }
    void TearDown() override {
        // The listener holds `this`, so it must be gone before the fixture is destroyed.
        Core::Log::SetListener(_previousListener);
        Core::Log::SetEcho(true);
        Factory::SetPorts(nullptr);
        Factory::Reset();
    }

    TestPorts& Ports() { return *_ports; }
    // Writes the name as given, so a test that ships a level with folders in its name has to pass
    // the flat form, such as a_b_c.json.
    void Ship(const std::string& name, const std::string& text) {
        ASSERT_TRUE(Core::Files::Write(_ports->content.File(name), text));
    }
    std::string Local(const std::string& name) const { return _ports->data.Path() + "/Levels/" + name; }
    // Returns a copy made under the lock, so the caller can compare it while the server goes on.
    std::vector<std::string> Requested() {
        std::lock_guard lock(_mutex);
        return requested;
    }

    struct Found {
        Core::Shared<IBaseLevelImporter> importer;
        std::string error;
        bool called = false;
    };
    /// Runs a lookup to its end; its callback must run exactly once.
    Found Lookup(const std::string& fileName, int order = 0, int page = 1) {
        Found found;
        int calls = 0;
        Factory::CreateImporterFromFileAsync(
            fileName, order, page,
            Factory::ImporterDone::Unowned([&](Core::Shared<IBaseLevelImporter> importer, const std::string& error) {
                ++calls;
                found.importer = importer;
                found.error = error;
            }));
        Device::Http::WaitIdle();
        // An EXPECT, because the fatal ASSERT cannot be used in a function that returns a value.
        EXPECT_EQ(calls, 1);
        found.called = calls == 1;
        return found;
    }

    std::map<std::string, std::string> served;
    std::vector<std::string> requested;
    std::vector<std::string> errors;

private:
    Core::Shared<TestPorts> _ports;
    Quorlin::Testing::LocalServer _server;
    std::mutex _mutex;
    Core::Log::Listener _previousListener;
};

}  // namespace Quorlin::Engines::Testing
