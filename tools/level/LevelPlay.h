#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/Object.h"
#include "base/Ref.h"
#include "engine/rules/finish/FinishMech.h"

namespace Quorlin::Engines {
class BaseReplay;
class IBaseLevelImporter;
class Level;
class LevelRound;
class MjTile;
}  // namespace Quorlin::Engines

namespace Quorlin::Game {

/// Input the level tool cannot work with: a file that does not import, a level that does not
/// load, replay text that does not decode. Its text is the one line the tool prints.
class LevelToolError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// How a round stands once it has settled.
enum class RoundOutcome { Won, Failed, Unfinished };
const char* OutcomeName(RoundOutcome outcome);

/// One level page played headless, as the level screen would drive it: the page loaded with a
/// seed (or a replay to play back), advanced in whole milliseconds and given picks between updates.
class PlayedRound : public Core::Object, public Engines::IFinishMechListener {
public:
    /// The bar's slots when the extra one is locked, and when it is open.
    static constexpr int LOCKED_SLOTS = 7;
    static constexpr int OPEN_SLOTS = 8;
    /// How long a round may run without settling before it counts as stuck.
    static constexpr int MAX_SETTLE_TIME = 60000;
    /// Round time handed to the round per update while waiting.
    static constexpr int WAIT_STEP = 10;

    /// Makes the registry once per process.
    static void EnsureRegistry();
    /// The importer of a level file; LevelToolError when the file does not import.
    static Core::Shared<Engines::IBaseLevelImporter> ImportFile(const std::string& path);

    PlayedRound();
    ~PlayedRound() override;

    /// Loads the page with the seed, or with the replay to play back; LevelToolError when the
    /// round does not load.
    void Start(Engines::IBaseLevelImporter& importer, int seed, int slots,
               const Core::Shared<Engines::BaseReplay>& playback = nullptr);
    /// Updates until the round is settled (nothing scheduled, playback over) or, with no replay
    /// action left to answer it, stuck waiting for the answer to continue; false when it did not settle within
    /// MAX_SETTLE_TIME (after the last action of a replay being played back).
    bool Settle();
    RoundOutcome Outcome() const;
    /// Board tiles that may be picked now: uncovered and at rest.
    std::vector<Core::Ref<Engines::MjTile>> PickableTiles() const;
    /// How many bar tiles carry the mark.
    int BarCountOfMark(int markId) const;
    bool Pick(int tileId);

    Engines::LevelRound& Round() const { return *_round; }
    std::string EncodedReplay() const;

    void OnLevelRoundFinished(const Engines::FinishMechFinishReason& finishReason) override;

private:
    Core::Shared<Engines::Level> _level;
    Core::Shared<Engines::LevelRound> _round;
    const Engines::FinishMechFinishReason* _finish = nullptr;
    int _playbackEnd = 0;
};

/// The freshly dealt page as a JSON array of {"id","row","col","layer","mark"}, sorted by id.
std::string DealJson(const std::string& file, int seed);
/// Plays the replay text with eight open slots until the round settles.
RoundOutcome PlayReplay(const std::string& file, const std::string& text);
/// A winning replay of the page with the given number of open slots, or none.
std::optional<std::string> Solve(const std::string& file, int seed, int slots);
/// The seeds from 1 to `seeds` on which no winning replay of the page is found.
std::vector<int> UnsolvedSeeds(const std::string& file, int seeds, int slots);

}  // namespace Quorlin::Game
