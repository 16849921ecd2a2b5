#include "device/desktop/StandInDialogs.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <map>
#include <utility>

#include "base/Log.h"

namespace Quorlin::Device {
namespace {

struct OpenDialog {
    StandInDialog dialog;
    StandInDialogs::Answer onAnswer;
    bool presented = false;
    std::string chosen;  ///< set once answered; delivered at the next Pump
    std::uint64_t id = 0;
};

struct StandInDialogState {
    std::deque<OpenDialog> open;
    std::map<std::string, std::deque<std::string>, std::less<>> scripts;
    StandInDialogs::Presenter presenter;
    std::uint64_t lastId = 0;
};

StandInDialogState& Dialogs() {
    static StandInDialogState state;
    return state;
}

/// Marks the oldest unanswered dialog of `sdk` as answered with `choice`.
bool Mark(const std::string& sdk, const std::string& choice) {
    for (auto& entry : Dialogs().open) {
        if (entry.dialog.sdk == sdk && entry.chosen.empty()) {
            entry.chosen = choice;
            return true;
        }
    }
    return false;
}

}  // namespace

void StandInDialogs::Show(StandInDialog dialog, Answer onAnswer) {
    auto& state = Dialogs();
    if (dialog.title.rfind(TEST_MARK, 0) != 0) dialog.title = std::string(TEST_MARK) + " · " + dialog.title;
    std::string chosen;
    if (auto script = state.scripts.find(dialog.sdk); script != state.scripts.end() && !script->second.empty()) {
        chosen = std::move(script->second.front());
        script->second.pop_front();
    }
    dialog.id = ++state.lastId;
    const auto id = dialog.id;
    state.open.push_back({std::move(dialog), std::move(onAnswer), false, std::move(chosen), id});
}

void StandInDialogs::Script(const std::string& sdk, const std::string& choice) {
    Dialogs().scripts[sdk].push_back(choice);
}

bool StandInDialogs::Choose(const std::string& sdk, const std::string& choice) { return Mark(sdk, choice); }

std::vector<StandInDialog> StandInDialogs::Open() {
    std::vector<StandInDialog> dialogs;
    for (const auto& entry : Dialogs().open) dialogs.push_back(entry.dialog);
    return dialogs;
}

void StandInDialogs::Pump() {
    auto& state = Dialogs();
    // Answers first, each out of the list before its handler runs: a handler may open the next dialog.
    while (true) {
        auto answered = std::find_if(state.open.begin(), state.open.end(),
                                     [](const OpenDialog& entry) { return !entry.chosen.empty(); });
        if (answered == state.open.end()) break;
        auto entry = std::move(*answered);
        state.open.erase(answered);
        try {
            if (entry.onAnswer) entry.onAnswer(entry.chosen);
        } catch (const std::exception& error) {
            Core::Log::Error("stand-in dialog '{}' answer failed: {}", entry.dialog.sdk, error.what());
        }
    }
    if (!state.presenter) return;
    for (auto& entry : state.open) {
        if (entry.presented) continue;
        entry.presented = true;
        // The presenter answers through the same queue as a script, so a tap on a dialog that was
        // answered already, or is gone, changes nothing.
        state.presenter(entry.dialog, [id = entry.id](const std::string& choice) {
            for (auto& open : Dialogs().open) {
                if (open.id == id && open.chosen.empty()) open.chosen = choice;
            }
        });
    }
}

void StandInDialogs::SetPresenter(Presenter presenter) { Dialogs().presenter = std::move(presenter); }

void StandInDialogs::Reset() {
    auto& state = Dialogs();
    state.open.clear();
    state.scripts.clear();
    state.presenter = nullptr;
}

}  // namespace Quorlin::Device
