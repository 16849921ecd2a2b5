// The home screen's side columns as a player sees them: which icon wiggles its idle clip when, read
// from the icons' own animators.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "drive/Script.h"
#include "drive/Session.h"
#include "drive/Verbs.h"
#include "shell/hud/side/SidePanelItem.h"
#include "stage/animation/Animator.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game::Drive {
namespace {

/// The state of the side icons' animator that plays the idle clip (hud/SideItem).
constexpr std::string_view IdleState = "Idle";

/// The names of the side icons of both columns whose idle clip plays now.
std::vector<std::string> IdlingIcons(const Session& session) {
    std::vector<std::string> idling;
    for (const char* column : {"MainLeftSidePanel", "MainRightSidePanel"}) {
        auto node = session.Find(column);
        if (!node) continue;
        for (const auto& item : node->GetComponentsInChildren<SidePanelItem>(false)) {
            auto animator = item->GetNode().GetComponent<Stage::Animator>();
            if (animator && animator->CurrentState() == IdleState) idling.push_back(item->GetNode().Name());
        }
    }
    return idling;
}

std::string Joined(const std::vector<std::string>& names) {
    std::string text;
    for (const auto& name : names) text += (text.empty() ? "" : ", ") + name;
    return text;
}

// "expect idle MoneyBoxSpecialOfferPanel DownloadBundlesItem": the side icons' idle clips take turns
// in this order, round after round, each icon named by its node, and never two at once. It watches
// two rounds from wherever the rotation stands, and prints the turns it saw.
DRIVE_VERB("expect idle", "expect idle ICON ICON...", 2, 12, [](Session& session, const Words& words) {
    std::vector<std::string> turns;
    std::string playing;
    std::string fault;
    std::size_t first = 0;
    // The clip playing as the check begins is not one of its turns.
    if (const auto now = IdlingIcons(session); now.size() == 1) playing = now.front();
    auto takeTurn = [&](const std::string& icon) {
        if (turns.empty()) {
            const auto at = std::find(words.begin(), words.end(), icon);
            if (at == words.end()) return "an idle turn went to " + icon;
            first = static_cast<std::size_t>(at - words.begin());
        }
        const auto& expected = words[(first + turns.size()) % words.size()];
        turns.push_back(icon);
        return icon == expected ? std::string() : "after " + Joined(turns) + " the turn should be " + expected;
    };
    try {
        session.StepUntil(
            [&] {
                const auto idling = IdlingIcons(session);
                if (idling.size() > 1) fault = "idle clips play together: " + Joined(idling);
                const std::string current = idling.size() == 1 ? idling.front() : "";
                if (fault.empty() && !current.empty() && current != playing) fault = takeTurn(current);
                playing = current;
                return !fault.empty() || turns.size() == 2 * words.size();
            },
            session.WaitLimit(), "two rounds of idle turns " + Joined(words));
    } catch (const ScriptError&) {
        session.Out() << "  idle turns: " << Joined(turns) << "\n";
        throw;
    }
    session.Out() << "  idle turns: " << Joined(turns) << "\n";
    if (!fault.empty()) throw ScriptError(fault);
});

}  // namespace
}  // namespace Quorlin::Game::Drive
