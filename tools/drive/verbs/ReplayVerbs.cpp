// Verbs of the level screen's developer side: a level played back from a replay, either one the
// scenario recorded while it played a page, or an empty one that holds no input; and the page played.
#include <map>
#include <string>

#include "drive/Script.h"
#include "drive/Session.h"
#include "drive/Verbs.h"
#include "engine/core/BaseM3.h"
#include "engine/core/replay/BaseReplayDecoder.h"
#include "engine/rules/replay/Replay.h"
#include "level/CompositeLevelRound.h"
#include "level/Match3Screen.h"
#include "library/records/level/LevelLibItem.h"
#include "library/records/level/LevelLibrary.h"
#include "shell/screens/ScreenManager.h"

namespace Quorlin::Game::Drive {
namespace {

/// Replay texts kept by `replay keep`, by name, for the rest of the run.
std::map<std::string, std::string>& KeptReplays() {
    static std::map<std::string, std::string> kept;
    return kept;
}

Core::Ref<CompositeLevelRound> ScreenRound() {
    auto screen = Match3Screen::Instance();
    if (!screen || !screen->LevelRound()) throw ScriptError("no level screen");
    return screen->LevelRound();
}

Core::Shared<Engines::Replay> KeptReplay(const std::string& name) {
    auto it = KeptReplays().find(name);
    if (it == KeptReplays().end()) throw ScriptError("no replay kept as " + name);
    Core::Shared<Engines::BaseReplay> decoded;
    Engines::BaseReplayDecoder::DecodeErrorType error{};
    if (!Engines::BaseM3::Instance()->ReplayDecoder().TryCreateReplayFromString(it->second, decoded, error))
        throw ScriptError("the replay " + name + " does not decode: " + Engines::BaseReplayDecoder::ErrorName(error));
    auto replay = Core::SharedCast<Engines::Replay>(decoded);
    if (!replay) throw ScriptError("the replay " + name + " is not a level replay");
    return replay;
}

// [gold] ORDER PAGE [NAME]: the level of that order is started as the developer tools start a
// replay of its page PAGE (from 1). NAME plays back a kept replay; without it the replay holds no
// input. Gold mode asks for a replay played in gold mode: an empty one is made so, a kept one must
// have been recorded so, since the golden shells take their places from the page's seed.
void StartReplay(Session& session, const Words& words, bool gold) {
    const int order = static_cast<int>(ParseNumber(words[0], "level order"));
    const int page = static_cast<int>(ParseNumber(words[1], "page"));
    auto library = LevelLibrary::Instance();
    if (!library) throw ScriptError("no level library");
    const auto& levels = library->LevelsByOrder();
    if (order < 0 || order >= static_cast<int>(levels.size()) || !levels[static_cast<std::size_t>(order)])
        throw ScriptError("no level of order " + words[0]);
    auto screens = ScreenManager::Instance();
    if (!screens) throw ScriptError("no screen manager");
    Core::Shared<Engines::Replay> replay;
    if (words.size() > 2) {
        replay = KeptReplay(words[2]);
        if (replay->pageIndex != page - 1)
            throw ScriptError("the replay " + words[2] + " was recorded on page " +
                              std::to_string(replay->pageIndex + 1));
        if (replay->goldMode != gold)
            throw ScriptError("the replay " + words[2] + (gold ? " was not" : " was") + " played in gold mode");
    } else {
        replay = Core::MakeShared<Engines::Replay>();
        replay->goldMode = gold;
    }
    screens->TrySwitchToMatch3ScreenForReplay(levels[static_cast<std::size_t>(order)], page - 1, replay);
    session.Step();
}

DRIVE_VERB("replay", "replay ORDER PAGE [NAME]", 2, 3,
           [](Session& session, const Words& words) { StartReplay(session, words, false); });

DRIVE_VERB("replay gold", "replay gold ORDER PAGE [NAME]", 2, 3,
           [](Session& session, const Words& words) { StartReplay(session, words, true); });

// replay keep NAME: keeps the replay the level screen recorded of the page played last (the one
// being played, or the last page once the level has ended), as the developer tools print it.
DRIVE_VERB("replay keep", "replay keep NAME", 1, 1, [](Session& session, const Words& words) {
    auto round = ScreenRound();
    if (round->IsReplayPlaybackMode()) throw ScriptError("the level plays a replay back");
    auto replay = round->GetReplay();
    if (!replay || replay->inputActionLogItems.empty()) throw ScriptError("the page has recorded no input");
    KeptReplays()[words[0]] = round->GetEncodedReplay();
    session.Out() << "replay " << words[0] << ": page " << round->CurrentPageIndex() + 1 << ", "
                  << replay->inputActionLogItems.size() << " actions\n";
});

// expect page INDEX: the level plays its page INDEX (from 1).
DRIVE_VERB("expect page", "expect page INDEX", 1, 1, [](Session&, const Words& words) {
    const int expected = static_cast<int>(ParseNumber(words[0], "page"));
    const int current = ScreenRound()->CurrentPageIndex() + 1;
    if (current != expected) throw ScriptError("the level plays page " + std::to_string(current));
});

// wait page INDEX: until the level plays its page INDEX (from 1): the frame of the page switch.
DRIVE_VERB("wait page", "wait page INDEX", 1, 1, [](Session& session, const Words& words) {
    const int expected = static_cast<int>(ParseNumber(words[0], "page"));
    session.StepUntil([expected] { return ScreenRound()->CurrentPageIndex() + 1 == expected; }, session.WaitLimit(),
                      "page " + words[0]);
});

}  // namespace
}  // namespace Quorlin::Game::Drive
