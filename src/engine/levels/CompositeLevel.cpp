/*
 * Holds a fixed set of page levels and lends the first few to the level being played. Import fills
 * the current pages in importer order, and the setters then pass whole-level settings on to those
 * pages, so they have an effect only after Import. Clear empties the current lists but keeps the
 * page objects for the next level.
 */
#include "engine/levels/CompositeLevel.h"

#include <stdexcept>

#include "engine/core/level/IBaseLevelImporter.h"
#include "engine/core/replay/BaseLevelReplay.h"
#include "engine/levels/CompositeLevelImporter.h"
#include "engine/rules/level/BarLevelMech.h"
#include "engine/rules/level/GoldenShellLevelMech.h"
#include "engine/rules/level/Level.h"
#include "framework/Debug.h"

namespace Quorlin::Engines {
namespace {
constexpr std::size_t kGoldPageCount = 2;
constexpr std::size_t kGoldPageIndex = 1;
}  // namespace

CompositeLevel::CompositeLevel() {
    for (int i = 0; i < CompositeSettings::MAX_PAGE_COUNT; ++i) _levelInstances.push_back(Core::MakeShared<Level>());
}

void CompositeLevel::Clear() {
    for (const auto& level : _currentPageLevels) level->Clear();
    _currentPageLevels.clear();
    _currentPageFileNames.clear();
}

void CompositeLevel::Import(CompositeLevelImporter& importer) {
    const auto& pages = importer.GetPageLevelImporters();
    // Pages are appended, so without a Clear before it the same page object would be listed twice.
    // More importers than page objects make at() throw std::out_of_range.
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const auto& level = _levelInstances.at(i);
        level->Import(*pages[i]);
        _currentPageLevels.push_back(level);
        _currentPageFileNames.push_back(pages[i]->GetFileName());
    }
}

void CompositeLevel::LoadRandomSeed(int seed) {
    for (const auto& level : _currentPageLevels) level->LoadRandomSeed(seed);
}

void CompositeLevel::SetLevelId(int levelId) {
    for (std::size_t i = 0; i < _currentPageLevels.size(); ++i) {
        _currentPageLevels[i]->levelId = levelId;
        _currentPageLevels[i]->pageIndex = static_cast<int>(i);
    }
}

void CompositeLevel::SetGoldMode(bool value) {
    // False changes nothing; it does not switch off gold that was enabled earlier.
    if (!value) return;
    if (_currentPageLevels.size() != kGoldPageCount) {
        QZ_LOG_WARNING("Failed to enable gold. Level with 2 pages required!");
        return;
    }
    _currentPageLevels[kGoldPageIndex]->GetMech<GoldenShellLevelMech>(false)->SetupEnabled(true);
}

void CompositeLevel::SetHasLockedSlot(bool value) {
    for (const auto& level : _currentPageLevels) level->GetMech<BarLevelMech>(false)->SetupHasLockedSlot(value);
}

void CompositeLevel::LoadReplayForRecord() {
    for (const auto& level : _currentPageLevels) level->Replay().LoadForRecord();
}

void CompositeLevel::LoadReplayForPlayback(const Core::Shared<BaseReplay>& replay, int targetPageIndex) {
    // Checked before any page is touched, so a bad index leaves no page marked. The negative test
    // comes first because the cast would turn -1 into a huge number.
    if (targetPageIndex < 0 || static_cast<std::size_t>(targetPageIndex) >= _currentPageLevels.size())
        throw std::out_of_range("invalid replay!");
    // With target 1, page 0 is marked as skipped and page 1 gets the replay; with target 0 no page
    // is marked.
    for (int i = 0; i < targetPageIndex; ++i) _currentPageLevels[static_cast<std::size_t>(i)]->needSkipForReplay = true;
    _currentPageLevels[static_cast<std::size_t>(targetPageIndex)]->Replay().LoadForPlayback(replay);
}

}  // namespace Quorlin::Engines
