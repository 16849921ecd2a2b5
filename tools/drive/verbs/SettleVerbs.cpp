// `settle`: brings a game whose state the script does not know (one started again after a kill at
// any moment) to its welcome screen or its home screen, answering what a start may show on the way.
#include <array>
#include <string_view>

#include "device/desktop/StandInDialogs.h"
#include "drive/Home.h"
#include "drive/Privacy.h"
#include "drive/Script.h"
#include "drive/Session.h"
#include "drive/Verbs.h"
#include "stage/scene/Node.h"
#include "stage/scene/Time.h"

namespace Quorlin::Game::Drive {
namespace {

/// What a start may put before the home screen, answered in this order (what lies above first): a
/// purchase paid before the stop and its reward, the skip's confirmation, alerts a purchase left
/// behind, a rate-us prompt, and the story's opening scene.
constexpr std::array<std::string_view, 8> kOnTheWay = {
    "RestorePurchaseWindow/paper/body/take", "RewardOverlay/WindowsHider",
    "ConfirmWindow/paper/body/confirm",      "BuyCancelAlertWindow/paper/body/ok",
    "InternetAlertWindow/paper/body/ok",     "RateUsWindow_1/close",
    "LevelWinOverlay/WindowsHider",          "Curtain/top/skip"};
/// Windows that still have something to give: home is not reached while one is up.
constexpr std::array<std::string_view, 2> kStillGiving = {"RestorePurchaseWindow", "RewardOverlay"};
/// Game time between two answers, so that each window has opened or gone before the next look.
constexpr int kFramesBetweenAnswers = 60;
/// Game time the home screen must stay usable, with nothing left to give, to count as reached.
constexpr double kSettledSeconds = 2.0;
/// How long settling may take, in waits of the session's limit.
constexpr double kWaitLimits = 3.0;

bool Shows(const Session& session, std::string_view path) {
    auto node = session.Find(path);
    return node && node->ActiveInHierarchy();
}

/// Closes the stand-in adverts a start shows; true when one was answered.
bool CloseAdverts() {
    for (const auto& dialog : Device::StandInDialogs::Open())
        if (dialog.sdk.starts_with("ads.") && Device::StandInDialogs::Choose(dialog.sdk, "close")) return true;
    return false;
}

/// Answers one thing on the way; true when it did.
bool AnswerOne(Session& session, bool toHome) {
    if (CloseAdverts()) return true;
    if (Privacy::WindowOpen(session)) {
        session.Tap(session.ActiveCentre(Privacy::kAcceptButton));
        return true;
    }
    if (!toHome) return false;
    for (auto path : kOnTheWay)
        if (Shows(session, path)) {
            session.Tap(session.ActiveCentre(path));
            return true;
        }
    if (Shows(session, kPlayButton)) {
        session.Tap(session.ActiveCentre(kPlayButton));
        return true;
    }
    return false;
}

bool AtHome(const Session& session) {
    if (!HomeReady()) return false;
    for (auto path : kStillGiving)
        if (Shows(session, path)) return false;
    return true;
}

void Settle(Session& session, bool toHome) {
    const double end = Stage::Time::Now() + session.WaitLimit() * kWaitLimits;
    double settledSince = -1;
    while (Stage::Time::Now() < end) {
        if (AnswerOne(session, toHome)) {
            settledSince = -1;
            session.Step(kFramesBetweenAnswers);
            continue;
        }
        const bool there = toHome ? AtHome(session) : Shows(session, kPlayButton);
        // The welcome screen counts once shown; home only once it has stayed settled a while.
        const bool settled = !toHome || (settledSince >= 0 && Stage::Time::Now() - settledSince >= kSettledSeconds);
        if (!there)
            settledSince = -1;
        else if (settled)
            return;
        else if (settledSince < 0)
            settledSince = Stage::Time::Now();
        session.Step();
    }
    throw ScriptError(std::string("settle: the ") + (toHome ? "home" : "welcome") + " screen was not reached (" +
                      HomeState() + ")");
}

DRIVE_VERB("settle", "settle welcome|home", 1, 1, [](Session& session, const Words& words) {
    if (words[0] != "welcome" && words[0] != "home") throw ScriptError("usage: settle welcome|home");
    Settle(session, words[0] == "home");
});

}  // namespace
}  // namespace Quorlin::Game::Drive
