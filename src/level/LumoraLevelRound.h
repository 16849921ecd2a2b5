#pragma once

#include <memory>

#include "engine/rules/round/LevelRound.h"
#include "level/LumoraLevelRoundMarksInfo.h"

namespace Quorlin::Game {

/// One page of a level as the game plays it: the engine's level round with the page's mark
/// picture table and the flag that a replay skips this page. Made with
/// `Engines::BaseLevelRound::Create<LumoraLevelRound>()` and reused for every level.
class LumoraLevelRound : public Engines::LevelRound {
public:
    LumoraLevelRound();

    LumoraLevelRoundMarksInfo& MarksInfo() { return *_marksInfo; }
    const LumoraLevelRoundMarksInfo& MarksInfo() const { return *_marksInfo; }
    int GetTotalGoldenShellCount() const;
    int GetCollectedGoldenShellCount() const;

    bool needSkipForReplay = false;

    void Clear() override;

protected:
    int LoadLevel(Engines::BaseLevel& level) override;

private:
    std::unique_ptr<LumoraLevelRoundMarksInfo> _marksInfo;
};

}  // namespace Quorlin::Game
