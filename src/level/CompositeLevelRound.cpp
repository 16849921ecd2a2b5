/*
 * Plays a level by delegating to page rounds made in the constructor: Load gives each page a round
 * and makes the first current, and Update and player input go to the current round. When that
 * round finishes, OnLevelRoundFinished either moves to the next page or passes the reason on to
 * the outside listener. The counters walk all loaded rounds, so pages already won still count. A
 * forced debug win leaves fields that alter the shell count and the finish handling until Clear.
 * Load appends to the page list and so expects it empty, as Clear leaves it.
 */
#include "level/CompositeLevelRound.h"

#include "engine/core/M3Exception.h"
#include "engine/core/replay/BaseReplay.h"
#include "engine/levels/CompositeLevel.h"
#include "engine/rules/LevelLoadingResultCode.h"
#include "engine/rules/bar/BarMech.h"
#include "engine/rules/board/MjBoardMech.h"
#include "engine/rules/boosts/BoostActionMech.h"
#include "engine/rules/finish/FinishMechFinishReason.h"
#include "engine/rules/input/InputActions.h"
#include "engine/rules/level/Level.h"
#include "framework/Debug.h"
#include "level/LumoraLevelRound.h"

namespace Quorlin::Game {

namespace {
constexpr int PAGE_ROUND_COUNT = 2;
}

CompositeLevelRound::CompositeLevelRound() {
    for (int i = 0; i < PAGE_ROUND_COUNT; ++i)
        _levelRoundInstances.push_back(Engines::BaseLevelRound::Create<LumoraLevelRound>());
}

CompositeLevelRound::~CompositeLevelRound() = default;

// Page i is loaded into round i. The first page that fails ends the load: the pages so far are
// cleared, and its code or exception goes back to the caller. A page becomes current only after
// all of them have loaded.
int CompositeLevelRound::Load(Engines::CompositeLevel& level, int levelId) {
    _currentLevelId = levelId;
    const auto& pages = level.GetPageLevels();
    // The level itself holds two pages at most and the import refuses more, so these guard only
    // against a level made some other way: a load error the screen reports, never an index past
    // the rounds. A level without pages has no tiles to play.
    if (pages.empty()) return Engines::LevelLoadingResultCode::TILES_NOT_FOUND;
    if (pages.size() > _levelRoundInstances.size()) return Engines::LevelLoadingResultCode::TOO_MANY_PAGES;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const auto& round = _levelRoundInstances[i];
        // A page announces its replay's playback while it loads, before it becomes the current page:
        // every page hears the round's replay notices from the start.
        if (auto* page = round.Get()) page->baseListener = Core::Ref<Engines::IBaseLevelRoundListener>(this);
        int result = 0;
        try {
            result = round->Load(*pages[i]);
        } catch (...) {
            // Listed although it failed, so that ClearLoadedPages also reaches this half-loaded
            // round and takes its listener away.
            _currentPageLevelRounds.push_back(round);
            ClearLoadedPages();
            throw;
        }
        _currentPageLevelRounds.push_back(round);
        if (result != 0) {
            ClearLoadedPages();
            return result;
        }
    }
    // The index must be set before OnPageChanged, which picks the round by it. The tile count then
    // covers all pages: pages of 72 and 60 tiles store 132.
    _currentPageIndex = 0;
    _currentPageCount = static_cast<int>(_currentPageLevelRounds.size());
    OnPageChanged();
    _tilesCountOnStart = GetCurrentTilesCount();
    return 0;
}

// The rounds stay owned by _levelRoundInstances, so a later Load can use them again. The listener
// goes before Clear, so that nothing a round reports through it while clearing arrives here.
void CompositeLevelRound::ClearLoadedPages() {
    for (const auto& round : _currentPageLevelRounds)
        if (auto* page = round.Get()) {
            page->baseListener.Reset();
            page->Clear();
        }
    _currentPageLevelRounds.clear();
}

void CompositeLevelRound::Update(int deltaMilliseconds) {
    if (auto round = _currentPageLevelRound.Get()) round->Update(deltaMilliseconds);
}

int CompositeLevelRound::PassedTime() const {
    auto* round = _currentPageLevelRound.Get();
    return round ? round->PassedTime() : 0;
}

void CompositeLevelRound::Clear() {
    // Detaching needs the current page with its mechs still loaded, so it comes before the pages
    // are cleared.
    DetachCurrentPage();
    ClearLoadedPages();
    _currentPageLevelRound.Reset();
    Engines::M3Exception::currentLevelRound.Reset();
    Engines::M3Exception::currentLevelInfo.clear();
    _currentLevelId = 0;
    _collectedGoldenShellCountForDebug.reset();
    _winRoundForcedForDebug = false;
}

bool CompositeLevelRound::TryTriggerInputAction(const Core::Shared<Engines::BaseInputAction>& action) {
    auto* round = _currentPageLevelRound.Get();
    return round && round->TryTriggerInputAction(action);
}

bool CompositeLevelRound::IsReplayPlaybackMode() const {
    auto* round = _currentPageLevelRound.Get();
    return round && (round->IsReplayPlaybackMode() || round->needSkipForReplay);
}

Core::Shared<Engines::BaseReplay> CompositeLevelRound::GetReplay() const {
    auto* round = _currentPageLevelRound.Get();
    return round ? round->GetReplay() : nullptr;
}

std::string CompositeLevelRound::GetEncodedReplay() const {
    auto* round = _currentPageLevelRound.Get();
    return round ? round->GetEncodedReplay() : std::string();
}

std::string CompositeLevelRound::GetReplayDebugInfo() const {
    std::string text;
    for (std::size_t i = 0; i < _currentPageLevelRounds.size(); ++i) {
        auto* round = _currentPageLevelRounds[i].Get();
        if (!round) continue;
        if (!text.empty()) text += "\n";
        text += "PAGE #" + std::to_string(i + 1) + "\n" + round->GetReplayDebugInfo();
    }
    return text;
}

bool CompositeLevelRound::HasMech(int mechId) const {
    for (const auto& round : _currentPageLevelRounds)
        if (auto* page = round.Get(); page && page->HasMech(mechId)) return true;
    return false;
}

int CompositeLevelRound::GetCurrentTilesCount() const {
    int count = 0;
    for (const auto& round : _currentPageLevelRounds)
        if (auto* page = round.Get())
            if (auto board = page->FindMech<Engines::MjBoardMech>()) count += static_cast<int>(board->Tiles().size());
    return count;
}

bool CompositeLevelRound::WasAssisted() const {
    for (const auto& round : _currentPageLevelRounds)
        if (auto* page = round.Get(); page && page->WasAssisted()) return true;
    return false;
}

// Adds up per type across pages: 2 triggers on the first page and 1 on the second give 3 under one
// key.
std::map<int, int> CompositeLevelRound::SuccessfulTriggerCountsByType() const {
    std::map<int, int> counts;
    for (const auto& round : _currentPageLevelRounds)
        if (auto* page = round.Get())
            if (auto boosts = page->FindMech<Engines::BoostActionMech>())
                for (const auto& [type, count] : boosts->successfulTriggerCountsByType())
                    counts[static_cast<int>(type)] += count;
    return counts;
}

int CompositeLevelRound::CountUseExtraBoardActionForFailProlong() const {
    int count = 0;
    for (const auto& round : _currentPageLevelRounds)
        if (auto* page = round.Get())
            if (auto boosts = page->FindMech<Engines::BoostActionMech>())
                count += boosts->countUseExtraBoardActionForFailProlong();
    return count;
}

int CompositeLevelRound::GetTotalGoldenShellCount() const {
    int count = 0;
    for (const auto& round : _currentPageLevelRounds)
        if (auto* page = round.Get()) count += page->GetTotalGoldenShellCount();
    return count;
}

int CompositeLevelRound::GetCollectedGoldenShellCount() const {
    // A forced win that was given a count replaces the sum with it; without one the optional is
    // empty and the sum stands.
    if (_collectedGoldenShellCountForDebug) return *_collectedGoldenShellCountForDebug;
    int count = 0;
    for (const auto& round : _currentPageLevelRounds)
        if (auto* page = round.Get()) count += page->GetCollectedGoldenShellCount();
    return count;
}

void CompositeLevelRound::ForceLoseForDebug() { TryTriggerInputAction(Core::MakeShared<Engines::DbgLoseAction>()); }

void CompositeLevelRound::ForceWinPageForDebug(std::optional<int> goldenShellCount) {
    // With two pages, index 0 tests 1 >= 2 and wins just this page; index 1 tests 2 >= 2 and takes
    // the path that wins the whole round.
    if (_currentPageIndex + 1 >= _currentPageCount) {
        ForceWinRoundForDebug(goldenShellCount);
        return;
    }
    TryTriggerInputAction(Core::MakeShared<Engines::DbgWinAction>());
}

void CompositeLevelRound::ForceWinRoundForDebug(std::optional<int> goldenShellCount) {
    // Both fields are written before the action, because OnLevelRoundFinished reads the flag and
    // may be called while the action is still running.
    _collectedGoldenShellCountForDebug = goldenShellCount;
    _winRoundForcedForDebug = true;
    TryTriggerInputAction(Core::MakeShared<Engines::DbgWinAction>());
}

void CompositeLevelRound::UnlockBarLockedSlot() {
    auto* round = _currentPageLevelRound.Get();
    if (!round) return;
    auto bar = round->FindMech<Engines::BarMech>();
    if (!bar || !bar->HasLockedSlot()) return;
    TryTriggerInputAction(Core::MakeShared<Engines::BarSlotUnlockAction>());
    // The action may not have taken effect, so the slot is checked again; later pages are unlocked
    // only once this one is open.
    if (bar->HasLockedSlot()) return;
    // The slot bought on one page holds for the pages after it.
    for (int i = _currentPageIndex + 1; i < static_cast<int>(_currentPageLevelRounds.size()); ++i)
        if (auto* later = _currentPageLevelRounds[static_cast<std::size_t>(i)].Get())
            if (auto laterBar = later->FindMech<Engines::BarMech>()) laterBar->UnlockSlotSilently();
}

void CompositeLevelRound::OnLevelRoundFinished(const Engines::FinishMechFinishReason& finishReason) {
    const bool anotherPage = _currentPageIndex + 1 < _currentPageCount;
    // The reason is compared by address, so only the shared PlayerWonRound object counts as a
    // plain win. A loss, a forced round win or a win on the last page falls through to the end of
    // the level.
    if (anotherPage && &finishReason == &Engines::FinishMechFinishReason::PlayerWonRound && !_winRoundForcedForDebug) {
        // The old page is detached while it is still the current one, since OnPageChanged then
        // puts the next page in its place. The finished round stays in the list, which keeps its
        // counts in the totals.
        DetachCurrentPage();
        _currentPageLevelRound.Reset();
        Engines::M3Exception::currentLevelRound.Reset();
        Engines::M3Exception::currentLevelInfo.clear();
        ++_currentPageIndex;
        OnPageChanged();
        // Told last, so a listener that asks for the current page already gets the new one.
        if (auto target = listener.Get()) target->OnCompositeLevelPageSwitched();
        return;
    }
    if (_winRoundForcedForDebug) {
        // These pages have not been current, so OnPageChanged has not made this object their
        // finish listener, and their wins do not re-enter this method through it.
        for (int i = _currentPageIndex + 1; i < static_cast<int>(_currentPageLevelRounds.size()); ++i) {
            auto* later = _currentPageLevelRounds[static_cast<std::size_t>(i)].Get();
            if (!later) continue;
            later->TryTriggerInputAction(Core::MakeShared<Engines::DbgWinAction>());
            if (onLaterPageWonForDebug) onLaterPageWonForDebug(later->GetCollectedGoldenShellCount());
        }
    }
    if (auto target = listener.Get()) target->OnCompositeLevelRoundFinished(finishReason);
}

void CompositeLevelRound::OnLevelRoundReplayPlaybackStarted() { QZ_LOG_WARNING("M3 replay started"); }

void CompositeLevelRound::OnLevelRoundReplayPlaybackFinished() { QZ_LOG_WARNING("M3 replay finished"); }

void CompositeLevelRound::OnPageChanged() {
    auto round = _currentPageLevelRounds.at(static_cast<std::size_t>(_currentPageIndex));
    _currentPageLevelRound = round;
    if (auto* page = round.Get()) {
        if (auto finish = page->FindMech<Engines::FinishMech>())
            finish->listener = Core::Ref<Engines::IFinishMechListener>(this);
        page->baseListener = Core::Ref<Engines::IBaseLevelRoundListener>(this);
    }
    Engines::M3Exception::currentLevelRound = Core::Ref<Engines::BaseLevelRound>(round);
    // The page number is one-based: level 57 on its first page gives "id57,pg1".
    Engines::M3Exception::currentLevelInfo =
        "id" + std::to_string(_currentLevelId) + ",pg" + std::to_string(_currentPageIndex + 1);
}

void CompositeLevelRound::DetachCurrentPage() {
    auto* page = _currentPageLevelRound.Get();
    if (!page) return;
    if (auto finish = page->FindMech<Engines::FinishMech>()) finish->listener.Reset();
    page->baseListener.Reset();
}

}  // namespace Quorlin::Game
