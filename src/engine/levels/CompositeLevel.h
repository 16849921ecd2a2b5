#pragma once

#include <string>
#include <vector>

#include "base/Ref.h"

namespace Quorlin::Engines {

class BaseReplay;
class CompositeLevelImporter;
class Level;

namespace CompositeSettings {
/// The most pages a level has.
constexpr int MAX_PAGE_COUNT = 2;
}  // namespace CompositeSettings

/// The pages of the level being played, each its own level round, with the settings that hold
/// for the whole level: one seed, the level id, replay, gold mode and the locked bar slot.
/// The page level objects are made once and reused for every level.
class CompositeLevel {
public:
    CompositeLevel();

    /// Clears every current page; the page objects stay.
    void Clear();
    /// One page per importer, in order. Expects a cleared level.
    void Import(CompositeLevelImporter& importer);
    void LoadRandomSeed(int seed);
    /// The id on every page, and each page's position as its page index.
    void SetLevelId(int levelId);
    /// Gold mode puts golden shells on the second page of a two-page level; other levels log a warning.
    void SetGoldMode(bool value);
    void SetHasLockedSlot(bool value);
    void LoadReplayForRecord();
    /// Plays the replay back on one page; the pages before it are skipped. An index beyond the
    /// pages throws std::out_of_range "invalid replay!".
    void LoadReplayForPlayback(const Core::Shared<BaseReplay>& replay, int targetPageIndex);

    const std::vector<Core::Shared<Level>>& GetPageLevels() const { return _currentPageLevels; }
    const std::vector<std::string>& GetPageFileNames() const { return _currentPageFileNames; }

private:
    std::vector<Core::Shared<Level>> _levelInstances;
    std::vector<Core::Shared<Level>> _currentPageLevels;
    std::vector<std::string> _currentPageFileNames;
};

}  // namespace Quorlin::Engines
