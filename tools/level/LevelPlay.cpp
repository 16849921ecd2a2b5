/*
 * Plays levels without any screen: it imports a level file, runs a round in fixed time steps and
 * reports how it ended. PlayedRound wraps one round; Start must come first, and a Settle after
 * each Pick lets the board come to rest before the outcome or the tiles are read. On top of it sit
 * a dump of the deal, a replay check and a solver that searches for a winning list of picks. The
 * solver builds many PlayedRound objects from one importer and one seed, and relies on equal picks
 * leading to equal boards.
 */
#include "level/LevelPlay.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>

#include "engine/core/M3Exception.h"
#include "engine/core/level/IBaseLevelImporter.h"
#include "engine/core/replay/BaseLevelReplay.h"
#include "engine/core/replay/BaseReplayDecoder.h"
#include "engine/core/replay/BaseReplayEncoder.h"
#include "engine/rules/M3.h"
#include "engine/rules/api/MechApi.h"
#include "engine/rules/bar/BarMech.h"
#include "engine/rules/board/MjBoardMech.h"
#include "engine/rules/finish/FailProlongMech.h"
#include "engine/rules/finish/FinishMechFinishReason.h"
#include "engine/rules/input/InputActions.h"
#include "engine/rules/level/BarLevelMech.h"
#include "engine/rules/level/Level.h"
#include "engine/rules/levelfile/LevelImporterFactory.h"
#include "engine/rules/round/LevelRound.h"
#include "engine/rules/tiles/MjTile.h"

namespace Quorlin::Game {

using namespace Engines;

const char* OutcomeName(RoundOutcome outcome) {
    switch (outcome) {
        case RoundOutcome::Won:
            return "won";
        case RoundOutcome::Failed:
            return "failed";
        case RoundOutcome::Unfinished:
            return "unfinished";
    }
    // Reached only by a value outside the enumerators. Without a default case in the switch,
    // compilers can still warn when a new outcome is added but not named.
    return "unfinished";
}

// Creates the shared rules object on first use and leaves an existing one alone, so it can be
// called before any import or start.
void PlayedRound::EnsureRegistry() {
    if (!BaseM3::Instance()) BaseM3::Create<M3>();
}

Core::Shared<IBaseLevelImporter> PlayedRound::ImportFile(const std::string& path) {
    EnsureRegistry();
    try {
        return Engines::LevelImporterFactory::CreateImporterFromFile(path);
    } catch (const std::exception& error) {
        // Puts the path in front of the message, so that a failure among many files tells which
        // one it was.
        throw LevelToolError(path + ": " + error.what());
    }
}

PlayedRound::PlayedRound() : _level(Core::MakeShared<Level>()) {}

PlayedRound::~PlayedRound() {
    // There is no round if Start was never called or threw early, and a round in the middle of an
    // update is not cleared.
    if (_round && !_round->IsUpdateInProgress()) _round->Clear();
}

// Import and seed go into the level before the round loads it, as do the slot setting and the
// replay mode. With a playback the round takes its picks from the log; without one it records,
// which is what EncodedReplay later returns.
void PlayedRound::Start(IBaseLevelImporter& importer, int seed, int slots, const Core::Shared<BaseReplay>& playback) {
    EnsureRegistry();
    _level->Import(importer);
    _level->LoadRandomSeed(seed);
    // Only equality with LOCKED_SLOTS counts here; any other number plays with the slot open.
    _level->GetMech<BarLevelMech>(false)->SetupHasLockedSlot(slots == LOCKED_SLOTS);
    if (playback) {
        _level->Replay().LoadForPlayback(playback);
        // With an empty log _playbackEnd keeps its initial value, as back() on an empty list would
        // be undefined.
        if (!playback->inputActionLogItems.empty()) _playbackEnd = playback->inputActionLogItems.back().time;
    } else {
        _level->Replay().LoadForRecord();
    }
    _round = BaseLevelRound::Create<LevelRound>();
    const int code = _round->Load(*_level);
    if (code != BaseLevelLoadingResultCode::OK)
        throw LevelToolError(fmt::format("the level does not load: {} ({})",
                                         BaseM3::Instance()->GetLoadingResultMessageByCode(code), code));
    if (auto finish = _round->MechApi().FinishMech) finish->listener = Core::Ref<IFinishMechListener>(this);
}

// Returns true once the round rests or waits for the answer to continue, and false when time runs
// out. The limit is fixed on entry: a playback whose last action is at 5000, started at 0, may run
// to 5000 plus MAX_SETTLE_TIME.
bool PlayedRound::Settle() {
    // A replay being played back settles only after its last action.
    const int limit = std::max(_round->PassedTime(), _playbackEnd) + MAX_SETTLE_TIME;
    while (_round->IsReplayPlaybackMode() || !_round->AreAllMechIsStable()) {
        // The question waits for an answer; a replay still being played back may give it later.
        if (!_round->IsReplayPlaybackMode() && _round->MechApi().FailProlongMech->DecisionPending()) return true;
        if (_round->PassedTime() >= limit) return false;
        _round->Update(WAIT_STEP);
    }
    return true;
}

RoundOutcome PlayedRound::Outcome() const {
    // A reported finish outranks a pending question, so a round that did end is judged by its
    // finish reason alone.
    if (_finish) return _finish->IsVictory() ? RoundOutcome::Won : RoundOutcome::Failed;
    // A round that waits for the answer to continue has been lost unless somebody answers.
    if (_round->MechApi().FailProlongMech->DecisionPending()) return RoundOutcome::Failed;
    return RoundOutcome::Unfinished;
}

std::vector<Core::Ref<MjTile>> PlayedRound::PickableTiles() const {
    std::vector<Core::Ref<MjTile>> tiles;
    for (const auto& tile : _round->MechApi().MjBoardMech->Tiles())
        if (tile->LogicalCovering() == MjTile::LogicalCoveringType::None && tile->IsFixed()) tiles.emplace_back(tile);
    return tiles;
}

int PlayedRound::BarCountOfMark(int markId) const {
    int count = 0;
    for (const auto& tile : _round->MechApi().BarMech->Tiles())
        if (tile->MarkId() == markId) ++count;
    return count;
}

bool PlayedRound::Pick(int tileId) { return _round->TryTriggerInputAction(Core::MakeShared<BoardPickAction>(tileId)); }

std::string PlayedRound::EncodedReplay() const { return _round->GetEncodedReplay(); }

// Keeps the address, not a copy: the reason object has to live for as long as Outcome may be
// asked.
void PlayedRound::OnLevelRoundFinished(const FinishMechFinishReason& finishReason) { _finish = &finishReason; }

std::string DealJson(const std::string& file, int seed) {
    auto importer = PlayedRound::ImportFile(file);
    auto round = Core::MakeShared<PlayedRound>();
    round->Start(*importer, seed, PlayedRound::OPEN_SLOTS);
    // The deal is what the board holds: a tile the level lists but never places is no part of it.
    std::vector<Core::Shared<MjTile>> tiles;
    for (const auto& tile : round->Round().FindMech<MjBoardMech>()->Tiles()) tiles.push_back(tile);
    // Sorting by id makes the text independent of the order in which the board holds its tiles. An
    // empty board gives "[]".
    std::sort(tiles.begin(), tiles.end(), [](const auto& a, const auto& b) { return a->Id() < b->Id(); });
    std::string json = "[";
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        const auto& tile = tiles[i];
        const auto pos = tile->LogicalPos();
        json += fmt::format("{}{{\"id\":{},\"row\":{},\"col\":{},\"layer\":{},\"mark\":{}}}", i ? "," : "", tile->Id(),
                            pos.row, pos.col, tile->LayerIndex(), tile->MarkId());
    }
    return json + "]";
}

RoundOutcome PlayReplay(const std::string& file, const std::string& text) {
    auto importer = PlayedRound::ImportFile(file);
    Core::Shared<BaseReplay> replay;
    BaseReplayDecoder::DecodeErrorType error{};
    // BaseM3::Instance() is there because ImportFile has already ensured the registry.
    if (!BaseM3::Instance()->ReplayDecoder().TryCreateReplayFromString(text, replay, error))
        throw LevelToolError("the replay text does not decode: " + BaseReplayDecoder::ErrorName(error));
    auto round = Core::MakeShared<PlayedRound>();
    // The seed comes from the replay itself, since its picks only make sense on the deal they were
    // recorded on.
    round->Start(*importer, replay->randomSeed, PlayedRound::OPEN_SLOTS, replay);
    round->Settle();
    return round->Outcome();
}

namespace {

// Depth-first search over picks. The first choice at a level goes on with the live round;
// trying another means playing the picks so far again on a fresh round, since rounds keep no
// snapshots. Picks are ordered so that the usual greedy play comes first.
class Solver {
public:
    // Budget for one whole Run, shared by all depths of the search: the 3000th rebuild is still
    // made, the next one ends the search.
    static constexpr int MAX_REBUILDS = 3000;

    Solver(Core::Shared<IBaseLevelImporter> importer, int seed, int slots)
        : _importer(std::move(importer)), _seed(seed), _slots(slots) {}

    std::optional<std::string> Run() {
        auto round = Fresh();
        if (!round) return std::nullopt;
        return Search(round);
    }

private:
    // Plays _path again from the start, so _path must hold exactly the picks that lead to the
    // wanted position. Null means that the round did not settle or refused a pick.
    Core::Shared<PlayedRound> Fresh() {
        auto round = Core::MakeShared<PlayedRound>();
        round->Start(*_importer, _seed, _slots);
        if (!round->Settle()) return nullptr;
        for (int id : _path)
            if (!round->Pick(id) || !round->Settle()) return nullptr;
        return round;
    }

    std::vector<int> Candidates(PlayedRound& round) const {
        const int inBar = static_cast<int>(round.Round().MechApi().BarMech->Tiles().size());
        struct Choice {
            int id, inBarOfMark, layer;
        };
        std::vector<Choice> choices;
        for (const auto& tile : round.PickableTiles()) {
            // With 7 slots and 6 tiles in the bar, a mark with one tile there is skipped (2 is
            // short of a match), while a mark with two is kept because it completes three.
            const int same = round.BarCountOfMark(tile->MarkId());
            // A tile that fills the bar without completing three loses at once.
            if (inBar + 1 >= _slots && same + 1 < MechApi::TILE_MATCH_SIZE) continue;
            choices.push_back({tile->Id(), same, tile->LayerIndex()});
        }
        // Marks with more tiles already in the bar come first, then higher layers. The stable sort
        // keeps board order among equals, so the search runs the same way each time.
        std::stable_sort(choices.begin(), choices.end(), [](const Choice& a, const Choice& b) {
            if (a.inBarOfMark != b.inBarOfMark) return a.inBarOfMark > b.inBarOfMark;
            return a.layer > b.layer;
        });
        std::vector<int> ids;
        ids.reserve(choices.size());
        for (const auto& choice : choices) ids.push_back(choice.id);
        return ids;
    }

    // An empty result means no win below this position or a spent budget; the two are not told
    // apart.
    std::optional<std::string> Search(Core::Shared<PlayedRound> round) {
        switch (round->Outcome()) {
            case RoundOutcome::Won:
                return round->EncodedReplay();
            case RoundOutcome::Failed:
                return std::nullopt;
            case RoundOutcome::Unfinished:
                break;
        }
        const auto candidates = Candidates(*round);
        for (std::size_t i = 0; i < candidates.size(); ++i) {
            if (i > 0) {
                if (++_rebuilds > MAX_REBUILDS) return std::nullopt;
                // The first candidate has already moved the live round on, so a sibling needs a
                // new one. By now _path is back to the picks above this level.
                round = Fresh();
                if (!round) return std::nullopt;
            }
            _path.push_back(candidates[i]);
            if (round->Pick(candidates[i]) && round->Settle())
                if (auto found = Search(round)) return found;
            _path.pop_back();
            // Lets every level above stop too, instead of trying its remaining candidates.
            if (_rebuilds > MAX_REBUILDS) return std::nullopt;
        }
        return std::nullopt;
    }

    Core::Shared<IBaseLevelImporter> _importer;
    int _seed;
    int _slots;
    std::vector<int> _path;
    int _rebuilds = 0;
};

}  // namespace

std::optional<std::string> Solve(const std::string& file, int seed, int slots) {
    return Solver(PlayedRound::ImportFile(file), seed, slots).Run();
}

// Tries seeds 1 to the given count, so 3 means 1, 2 and 3, and 0 gives an empty list. Each seed
// gets its own Solver and thus a full budget; a listed seed is one where no win was found, which
// does not prove it unwinnable.
std::vector<int> UnsolvedSeeds(const std::string& file, int seeds, int slots) {
    auto importer = PlayedRound::ImportFile(file);
    std::vector<int> unsolved;
    for (int seed = 1; seed <= seeds; ++seed)
        if (!Solver(importer, seed, slots).Run()) unsolved.push_back(seed);
    return unsolved;
}

}  // namespace Quorlin::Game
