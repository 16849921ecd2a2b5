// The verbs that reach the game through its hubs where the way in belongs to a feature that is
// not there yet (the bank, the settings): the window manager's openers, the bank's way in and a
// language button. Every callback handed over is counted by name for `expect called`.
#include <map>
#include <optional>

#include "base/Callback.h"
#include "drive/Script.h"
#include "drive/Session.h"
#include "drive/Verbs.h"
#include "framework/app/AppContent.h"
#include "net/assets/downloads/AssetsManager.h"
#include "shell/widgets/LanguageButton.h"
#include "shell/windows/GameWindowManager.h"
#include "stage/scene/Node.h"
#include "stage/templates/Templates.h"

namespace Quorlin::Game::Drive {
namespace {

constexpr std::string_view kLanguageButton = "screens/LanguageButton";
constexpr const char* kDiskFullTitle = "Not enough space";
constexpr const char* kDiskFullText = "Clear up some space and restart the game.";
constexpr const char* kDiskFullButton = "Try again";

// "queued" as the last word queues the window behind the open one.
bool Queued(const Words& words, std::size_t at) {
    if (words.size() <= at) return false;
    if (words[at] != "queued") throw ScriptError("expected 'queued', got '" + words[at] + "'");
    return true;
}

void Open(Session& session, const Words& words) {
    if (!GameWindowManager::Instance()) throw ScriptError("there is no window manager yet");
    const auto& what = words[1];
    auto done = Counted(session, what);
    if (what == "alert") {
        if (words.size() < 4) throw ScriptError("usage: hub open alert \"TITLE\" \"TEXT\" [queued]");
        GameWindowManager::OpenAppVersionErrorWindow(words[2], words[3], "OK", done, Queued(words, 4));
    } else if (what == "internet-alert") {
        GameWindowManager::OpenInternetAlertWindow(done, Queued(words, 2));
    } else if (what == "disk-full") {
        GameWindowManager::OpenDiskFullAlert(done, kDiskFullTitle, kDiskFullText, kDiskFullButton, Queued(words, 2));
    } else if (what == "session-error") {
        GameWindowManager::OpenSessionErrorWindow(done, Queued(words, 2));
    } else if (what == "fatal") {
        if (words.size() != 3) throw ScriptError("usage: hub open fatal CODE");
        GameWindowManager::OpenFatalErrorWindow(static_cast<int>(ParseNumber(words[2], "code")), {}, false);
    } else if (what == "quit") {
        GameWindowManager::OpenQuitWindow(Counted(session, "quit-cancel"), done, Queued(words, 2));
    } else if (what == "download") {
        GameWindowManager::OpenBundlesDownloadWindow(Queued(words, 2));
    } else if (what == "restore-purchase") {
        GameWindowManager::OpenRestorePurchaseWindow(done, Queued(words, 2));
    } else if (what == "empty") {
        GameWindowManager::OpenEmptyWindow();
    } else {
        throw ScriptError(
            "the hub opens alert, internet-alert, disk-full, session-error, fatal, quit, download, "
            "restore-purchase and empty, not " +
            what);
    }
}

// A button of the language list, as the settings' language window makes it, on the lower HUD
// layer; the scenario taps it (LanguageButton-KEY).
void LanguageButtonFor(Session& session, const std::string& key) {
    auto* content = Core::AppContent::Instance();
    if (!content || !content->Layers.UiLower) throw ScriptError("there is no lower HUD layer yet");
    auto node = Stage::Templates::Instantiate(kLanguageButton, content->Layers.UiLower);
    if (!node) throw ScriptError("the template " + std::string(kLanguageButton) + " did not load");
    node->SetName("LanguageButton-" + key);
    auto button = node->GetComponent<LanguageButton>();
    if (!button) throw ScriptError("the language button template has no LanguageButton");
    // The list's window closes when a language is chosen; this one button goes with it.
    Session* counted = &session;
    Core::Ref<Stage::Node> made = node;
    button->Load(key, Core::Callback<void()>::Unowned([counted, made] {
                     counted->CountCall("language");
                     if (made) made->Destroy();
                 }));
}

// What the home screen's download item does as it is set up: the background downloader plans the
// coming chapters' bundles and level files. Prints what it then counts.
void PlanDownloads(Session& session) {
    auto manager = AssetsManager::Instance();
    if (!manager) throw ScriptError("there is no background downloader yet");
    manager->CheckAssetsForUpdate();
    session.Out() << "  downloads planned: " << manager->UpdatedCount() << "/" << manager->TotalCount() << ", "
                  << manager->DownloadedBytes() << " of " << manager->TotalBytes() << " bytes\n";
}

DRIVE_VERB("hub", "hub open WINDOW [WORDS] [queued] | hub bank | hub language KEY | hub downloads", 1, 5,
           [](Session& session, const Words& words) {
               if (words[0] == "open" && words.size() >= 2) {
                   Open(session, words);
               } else if (words[0] == "bank" && words.size() == 1) {
                   if (GameWindowManager::OpenBankWindowUnavailableAlert(false, Counted(session, "bank")))
                       session.Out() << "  the bank may open\n";
               } else if (words[0] == "language" && words.size() == 2) {
                   LanguageButtonFor(session, words[1]);
               } else if (words[0] == "downloads" && words.size() == 1) {
                   PlanDownloads(session);
               } else {
                   throw ScriptError(
                       "usage: hub open WINDOW [WORDS] [queued] | hub bank | hub language KEY | hub downloads");
               }
               session.Step();
           });

DRIVE_SETUP_VERB("expect called", "expect called NAME COUNT", 2, 2, [](Session& session, const Words& words) {
    double expected = ParseNumber(words[1], "count");
    int calls = session.Calls(words[0]);
    if (calls != expected)
        throw ScriptError("the callback " + words[0] + " ran " + std::to_string(calls) + " times, not " + words[1]);
});

}  // namespace
}  // namespace Quorlin::Game::Drive
