/*
 * Stands in for the windows and application services that the server layer calls, recording the
 * calls instead of showing or doing anything. FakeServerWindows adds a line of text to opened for
 * each call and holds on to the latest callback, which a test runs later to play the user.
 * FakeApplication counts its calls, so a requested quit or restart leaves the test process running
 * and can be checked afterwards.
 */
#pragma once

#include <string>
#include <vector>

#include "base/Object.h"
#include "net/NetPorts.h"
#include "net/social/ESocialService.h"
#include "player/PlayerPorts.h"

namespace Quorlin::Game::Testing {

/// Records every window the server layer opens; buttons are pressed by the test.
class FakeServerWindows : public Core::Object, public IServerWindowPort, public ISocialWindowPort {
public:
    void OpenAppVersionErrorWindow(const std::string& title, const std::string& description,
                                   const std::string& buttonText, Core::Callback<void()> onButton,
                                   bool queued) override {
        // The first word names the window and tests match on it, so a change of this format must
        // be made in their expected strings as well.
        opened.push_back("appVersion " + title + "|" + description + "|" + buttonText + (queued ? " queued" : ""));
        // Only the latest button is held: a window opened after this one replaces it, and Press
        // then reaches the newer one.
        button = std::move(onButton);
    }
    void OpenSessionErrorWindow(Core::Callback<void()> onButton, bool queued) override {
        opened.push_back(std::string("sessionError") + (queued ? " queued" : ""));
        button = std::move(onButton);
    }
    void OpenLibraryUpdateWindow(const std::string& title, const std::string&, const std::string&, const std::string&,
                                 Core::Callback<void()> onCancel, Core::Callback<void()>, bool, bool) override {
        opened.push_back("libraryUpdate " + title);
        // Of the two callbacks only the cancelling one is kept, so Press on this window means
        // cancel.
        button = std::move(onCancel);
    }
    void OpenInternetAlertWindow(Core::Callback<void()> onButton, bool) override {
        opened.push_back("internetAlert");
        button = std::move(onButton);
    }
    void OpenSocialLoginWindow(Core::Callback<void(ESocialService)> onLogin, bool) override {
        opened.push_back("socialLogin");
        // The login choice has a field of its own, because it takes a service; Press does not run
        // it.
        choose = std::move(onLogin);
    }
    void OpenSocialLoginErrorWindow(Core::Callback<void()> onButton, bool) override {
        opened.push_back("socialLoginError");
        button = std::move(onButton);
    }
    void OpenSocialLoginRewardWindow(ESocialService service, bool showCurrencyPanel, Core::Callback<void()> onClose,
                                     bool queued) override {
        // The service is written as its number, as in "socialLoginReward 2 queued".
        opened.push_back("socialLoginReward " + std::to_string(static_cast<int>(service)) +
                         (showCurrencyPanel ? " currency" : "") + (queued ? " queued" : ""));
        button = std::move(onClose);
    }
    void ShowLoadingOverlay() override { opened.push_back("loading"); }
    void HideLoadingOverlay() override { opened.push_back("loaded"); }

    void Press() {
        // The callback is moved out and the field emptied before the call, so a callback that
        // opens another window can store its button here without having it wiped afterwards.
        auto call = std::move(button);
        button.Reset();
        call();
    }

    std::vector<std::string> opened;
    Core::Callback<void()> button;
    Core::Callback<void(ESocialService)> choose;
};

class FakeApplication : public Core::Object, public IApplicationPort, public IRestartPort {
public:
    void Quit() override { ++quits; }
    void ShowDevServerMark() override { ++marks; }
    void SoftRestart(bool reloadLibrary) override { restarts.push_back(reloadLibrary); }
    void ShowDeveloperOverlay() override { ++developerOverlays; }

    int quits = 0;
    int marks = 0;
    int developerOverlays = 0;
    // One entry per restart, holding the reload flag: {true} means exactly one restart, with a
    // library reload.
    std::vector<bool> restarts;
};

}  // namespace Quorlin::Game::Testing
