#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/screens/BaseScreen.h"

namespace Quorlin::Game::Testing {

/// What the call throws, or "no error".
inline std::string Error(const std::function<void()>& call) {
    try {
        call();
    } catch (const std::exception& error) {
        return error.what();
    }
    return "no error";
}

/// A screen that writes each hook it runs into a shared journal ("Location.PerformLoad(p)"), and
/// can hold its init and load callbacks back until the test releases them.
class JournalScreen : public BaseScreen {
public:
    using Journal = std::shared_ptr<std::vector<std::string>>;

    JournalScreen(std::string name, Journal journal) : BaseScreen(std::move(name)), _journal(std::move(journal)) {}

    bool holdInit = false;
    bool holdLoad = false;
    Core::Callback<void()> pendingInit;
    Core::Callback<void()> pendingLoad;
    Core::Shared<BaseScreenParamsForLoad> lastParams;
    bool workingDuringHook = false;
    /// Runs inside PerformEndWork, when a switch away has set everything it sets first.
    std::function<void()> onEndWork;

    void ReleaseInit() { std::exchange(pendingInit, {})(); }
    void ReleaseLoad() { std::exchange(pendingLoad, {})(); }

protected:
    void PerformInit(Core::Callback<void()> onDone) override {
        Note("PerformInit");
        if (holdInit)
            pendingInit = std::move(onDone);
        else
            onDone();
    }
    void PerformLoad(Core::Shared<BaseScreenParamsForLoad> params, Core::Callback<void()> onDone) override {
        lastParams = params;
        Note("PerformLoad(" + (params ? params->ToString() : std::string("null")) + ")");
        if (holdLoad)
            pendingLoad = std::move(onDone);
        else
            onDone();
    }
    void PerformBeginDisplaying() override { Note("PerformBeginDisplaying"); }
    void PerformBeginWork() override {
        workingDuringHook = IsWorking();
        Note("PerformBeginWork");
    }
    void PerformEndWork() override {
        workingDuringHook = IsWorking();
        Note("PerformEndWork");
        if (onEndWork) onEndWork();
    }
    void PerformEndDisplaying() override { Note("PerformEndDisplaying"); }
    void PerformUnload() override { Note("PerformUnload"); }
    void PerformDispose() override { Note("PerformDispose"); }

    void Note(const std::string& hook) { _journal->push_back(Name() + "." + hook); }

private:
    Journal _journal;
};

/// Load parameters with a text form.
class NamedParams : public BaseScreenParamsForLoad {
public:
    explicit NamedParams(std::string name) : _name(std::move(name)) {}
    std::string ToString() const override { return _name; }

private:
    std::string _name;
};

}  // namespace Quorlin::Game::Testing
