/*
 * Runs one locale's data through the game's own parsing, checking and loading code and returns the
 * faults as text, or an empty list when there are none. The libraries are shared by the whole
 * program: a check replaces their contents and afterwards reloads the set in use, so nothing else
 * should use them meanwhile.
 */
#include "pack/game/LibraryValidation.h"

#include <algorithm>
#include <exception>

#include "base/Log.h"
#include "base/fields/Json.h"
#include "library/core/LibrariesData.h"
#include "library/core/LibraryList.h"
#include "library/core/loading/GameLibraryController.h"

namespace Quorlin::Game::Pack {

namespace {

/// Collects the error lines the game's code logs while it judges a data set.
class ErrorLines {
public:
    ErrorLines() {
        Core::Log::SetEcho(false);
        _previous = Core::Log::SetListener([this](std::string_view message, std::string_view, Core::LogType type) {
            if (type == Core::LogType::Error) lines.emplace_back(message);
        });
    }
    ~ErrorLines() {
        Core::Log::SetListener(std::move(_previous));
        Core::Log::SetEcho(true);
    }
    // The installed listener captures this object's address, so a copy would not receive the
    // lines, and its destructor would restore the log a second time.
    ErrorLines(const ErrorLines&) = delete;
    ErrorLines& operator=(const ErrorLines&) = delete;

    std::vector<std::string> lines;

private:
    Core::Log::Listener _previous;
};

void CheckKeys(const std::string& json, std::vector<std::string>& faults) {
    const auto tree = Core::Json::ParseTree(json);
    // Only a map has fields to compare; other input adds no faults here.
    if (!tree || tree->GetKind() != Core::FieldTree::Kind::Map) return;
    const auto& names = LibrariesData::FieldNames();
    // Compares both ways: a misspelt field shows up once as unknown and once as missing.
    for (const auto& [key, value] : tree->Members())
        if (std::find(names.begin(), names.end(), key) == names.end())
            faults.push_back("unknown field \"" + key + "\"");
    for (const auto& name : names)
        if (!tree->Find(name)) faults.push_back("missing field \"" + std::string(name) + "\"");
}

}  // namespace

std::vector<std::string> ValidateLibrary(const std::string& locale, const std::string& json) {
    std::vector<std::string> faults;
    // Created before parsing so that errors logged from there on are caught.
    ErrorLines errors;
    std::string error;
    auto data = LibrariesData::FromJson(json, &error);
    if (!data) return {locale + ": " + error};
    CheckKeys(json, faults);
    // In the game's order for a downloaded set: judged first, then loaded into every library.
    auto& list = LibraryList::Instance();
    try {
        if (!list.IsDataValid(*data)) faults.push_back("the libraries refuse it");
    } catch (const std::exception& failure) {
        faults.push_back(std::string("the libraries refuse it: ") + failure.what());
    }
    try {
        // Loading is tried even after a refusal, so one run reports both kinds of fault.
        list.ClearData();
        list.LoadData(*data);
    } catch (const std::exception& failure) {
        faults.push_back(std::string("it does not load: ") + failure.what());
    }
    // The libraries go back to the set in use, when this program has one.
    list.ClearData();
    if (auto controller = GameLibraryController::Instance(); controller && controller->CurrentData())
        list.ReloadData(*controller->CurrentData());
    for (const auto& line : errors.lines) faults.push_back(line);
    return faults;
}

}  // namespace Quorlin::Game::Pack
