#include "devtools/hud/widgets/ConsoleWidget.h"

#include <utility>

#include <fmt/format.h>

#include "base/LogMessages.h"
#include "devtools/hud/HUDDelegate.h"
#include "devtools/hud/extensions/ColorQZ.h"
#include "devtools/hud/widgets/console/ConsoleItemView.h"
#include "devtools/kit/ButtonWiring.h"
#include "framework/platform/clipboard/Clipboard.h"
#include "library/core/loading/GameLibraryController.h"
#include "player/Player.h"
#include "stage/canvas/controls/ScrollRect.h"
#include "stage/canvas/controls/Toggle.h"
#include "stage/canvas/graphics/Image.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "ui/widgets/BaseButton.h"

namespace Quorlin::Game::HUDDebug {

STAGE_REGISTER(ConsoleWidget);

namespace {

constexpr int MinimizedView = 0;
constexpr int PreviewView = 1;
constexpr int FullView = 2;

constexpr Core::Color NormalLineBackground{0, 0, 0, 0.35f};
constexpr Core::Color HighlightedLineBackground{0.5f, 0.5f, 0.5f, 0.35f};

void BindColors(Core::Fields& fields, std::string_view prefix, OutputColor& colors) {
    const std::string p(prefix);
    Core::Field(fields, p + "LogColor", colors.Log);
    Core::Field(fields, p + "WarningColor", colors.Warning);
    Core::Field(fields, p + "ErrorColor", colors.Error);
}

std::string Counted(Core::Color color, std::uint32_t count) {
    return "<color=" + ColorQZ::ToHex(color) + ">" + std::to_string(count) + "</color>";
}

}  // namespace

void ConsoleWidget::Bind(Core::Fields& fields) {
    HUDWidget::Bind(fields);
    BindColors(fields, "min", minOutputColor);
    BindColors(fields, "output", outputColor);
    REQUIRED(fields, minErrorCountLabel, minLibraryLabel, minLibraryInfo, minimizePreBtn, previewBtn, fullscreenPreBtn,
             minimizeFullBtn, previewFullBtn, previewClearBtn, fullscreenClearBtn, fullscreenCopyAllBtn,
             _stackTraceField, _fullscreenLogToggle, _fullscreenWarningToggle, _fullscreenErrorToggle,
             _fullscreenLogCountLabel, _fullscreenWarningCountLabel, _fullscreenErrorCountLabel, itemPrefab, itemLayout,
             views);
    FIELDS(fields, fullviewScrollbar, autoScroll, _errorLimit, logText, _fullLogPrefab, _fullViewContent);
}

void ConsoleWidget::Initialize() {
    GameLibraryController::StatusChangedEvent.Add(this, &ConsoleWidget::UpdateLibraryInfo);
    Player::LibraryModeChangedEvent.Add(this, &ConsoleWidget::UpdateLibraryInfo);
    WireControls(true);
    _hudDelegate = HUDDelegate::Instance();
}

void ConsoleWidget::OnDismiss() {
    WireControls(false);
    GameLibraryController::StatusChangedEvent.Remove(this, &ConsoleWidget::UpdateLibraryInfo);
    Player::LibraryModeChangedEvent.Remove(this, &ConsoleWidget::UpdateLibraryInfo);
    Core::Log::MessageReceived().Remove(this, &ConsoleWidget::OnLogMessage);
    HUDWidget::OnDismiss();
}

void ConsoleWidget::OnEnable() { Core::Log::MessageReceived().Add(this, &ConsoleWidget::OnLogMessage); }

void ConsoleWidget::OnDisable() { Core::Log::MessageReceived().Remove(this, &ConsoleWidget::OnLogMessage); }

void ConsoleWidget::WireControls(bool on) {
    if (on == _wired) return;
    _wired = on;
    const ButtonHandler<ConsoleWidget> buttons[] = {
        {minimizePreBtn, &ConsoleWidget::OnMinimizeFromPreview},
        {previewBtn, &ConsoleWidget::OnPreview},
        {fullscreenPreBtn, &ConsoleWidget::OnFullscreenFromPreview},
        {minimizeFullBtn, &ConsoleWidget::OnMinimizeFromFull},
        {previewFullBtn, &ConsoleWidget::OnPreviewFromFull},
        {previewClearBtn, &ConsoleWidget::OnClear},
        {fullscreenClearBtn, &ConsoleWidget::OnClear},
        {fullscreenCopyAllBtn, &ConsoleWidget::OnCopyAll},
    };
    WireClickHandlers(this, buttons, on);
    const std::pair<Core::Ref<Stage::Toggle>&, void (ConsoleWidget::*)(bool)> toggles[] = {
        {_fullscreenLogToggle, &ConsoleWidget::OnLogToggle},
        {_fullscreenWarningToggle, &ConsoleWidget::OnWarningToggle},
        {_fullscreenErrorToggle, &ConsoleWidget::OnErrorToggle},
    };
    for (auto& [toggle, handler] : toggles) {
        if (!toggle) continue;
        if (on)
            toggle->OnValueChanged.Add(this, handler);
        else
            toggle->OnValueChanged.Remove(this, handler);
    }
}

// Collecting ----------------------------------------------------------------------------------

void ConsoleWidget::OnLogMessage(std::string_view message, std::string_view stack, Core::LogType type) {
    EConsoleType kind = EConsoleType::Log;
    switch (type) {
        case Core::LogType::Error:
            ++_errorCount;
            kind = EConsoleType::Error;
            break;
        case Core::LogType::Assert:
            ++_errorCount;
            kind = EConsoleType::Assert;
            break;
        case Core::LogType::Exception:
            ++_errorCount;
            kind = EConsoleType::Exception;
            break;
        case Core::LogType::Warning:
            ++_warningCount;
            kind = EConsoleType::Warning;
            break;
        case Core::LogType::Log:
            ++_logCount;
            break;
    }
    if (static_cast<std::int64_t>(_errorCount) > _errorLimit) return;
    // The line is made at the end of the frame, never inside the log call.
    StartRoutine(AddLine(ConsoleItem(std::string(message), std::string(stack), kind, outputColor)));
}

Core::Routine ConsoleWidget::AddLine(ConsoleItem item) {
    co_await Core::WaitEndOfFrame{};
    CreateLine(std::move(item));
    co_await Core::WaitEndOfFrame{};
    co_await Core::WaitEndOfFrame{};
    if (autoScroll) ScrollToNewest();
    RefreshCounts();
}

void ConsoleWidget::CreateLine(ConsoleItem item) {
    if (!itemPrefab || !itemLayout) return;
    // The list never holds more than AUTO_CLEAR_LIMIT lines: the one that would pass it first
    // trims the list to the newest AUTO_CLEAR_KEEP.
    if (_itemsViews.size() >= AUTO_CLEAR_LIMIT) TrimList();
    auto node = itemPrefab->Clone(itemLayout);
    node->SetName("line");
    node->SetLocalScale({1, 1, 1});
    node->SetActive(true);
    auto view = node->GetComponent<ConsoleItemView>();
    if (!view) {
        node->Destroy();
        return;
    }
    const auto type = item.Type();
    view->Setup(std::move(item), Core::Ref<ConsoleWidget>(this));
    node->SetActive(IsShown(type));
    _itemsViews.push_back(view);
}

void ConsoleWidget::TrimList() {
    const std::size_t drop = _itemsViews.size() - AUTO_CLEAR_KEEP;
    for (std::size_t i = 0; i < drop; ++i)
        if (auto& view = _itemsViews[i]) view->GetNode().Destroy();
    _itemsViews.erase(_itemsViews.begin(), _itemsViews.begin() + static_cast<std::ptrdiff_t>(drop));
}

bool ConsoleWidget::IsShown(EConsoleType type) const {
    switch (_displayMode) {
        case EDisplayMode::Errors:
            return type == EConsoleType::Error;
        case EDisplayMode::Warnings:
            return type == EConsoleType::Warning;
        case EDisplayMode::Logs:
            return type == EConsoleType::Log;
        case EDisplayMode::All:
            break;
    }
    return true;
}

// Counts --------------------------------------------------------------------------------------

void ConsoleWidget::RefreshCounts() {
    auto shown = [this](int view) {
        return view < static_cast<int>(views.size()) && views[view] && views[view]->ActiveSelf();
    };
    if (shown(MinimizedView)) {
        if (minErrorCountLabel)
            minErrorCountLabel->SetText(Counted(minOutputColor.Log, _logCount) + "/" +
                                        Counted(minOutputColor.Warning, _warningCount) + "/" +
                                        Counted(minOutputColor.Error, _errorCount));
    } else if (shown(FullView)) {
        if (_fullscreenLogCountLabel) _fullscreenLogCountLabel->SetText(std::to_string(_logCount));
        if (_fullscreenWarningCountLabel) _fullscreenWarningCountLabel->SetText(std::to_string(_warningCount));
        if (_fullscreenErrorCountLabel) _fullscreenErrorCountLabel->SetText(std::to_string(_errorCount));
    }
}

void ConsoleWidget::ResetCounters() {
    _errorCount = 0;
    _warningCount = 0;
    _logCount = 0;
    RefreshCounts();
}

Core::Color ConsoleWidget::ColorOf(Core::LogType type) const {
    switch (type) {
        case Core::LogType::Assert:
            return {1, 0, 1, 1};
        case Core::LogType::Warning:
            return outputColor.Warning;
        case Core::LogType::Log:
            return outputColor.Log;
        case Core::LogType::Error:
        case Core::LogType::Exception:
            return outputColor.Error;
    }
    return {1, 1, 1, 1};
}

Core::Routine ConsoleWidget::ScrollToNewestLater() {
    co_await Core::WaitEndOfFrame{};
    co_await Core::WaitEndOfFrame{};
    ScrollToNewest();
}

void ConsoleWidget::ScrollToNewest() {
    if (fullviewScrollbar && fullviewScrollbar->IsActiveAndEnabled())
        fullviewScrollbar->SetVerticalNormalizedPosition(0);
}

// Views and buttons ---------------------------------------------------------------------------

void ConsoleWidget::SwitchView(int from, int to) {
    if (to < static_cast<int>(views.size()) && views[to]) views[to]->SetActive(true);
    if (from < static_cast<int>(views.size()) && views[from]) views[from]->SetActive(false);
}

void ConsoleWidget::OnPreview(Core::Ref<BaseButton>) {
    SwitchView(MinimizedView, FullView);
    RefreshCounts();
    StartRoutine(ScrollToNewestLater());
}

void ConsoleWidget::OnMinimizeFromPreview(Core::Ref<BaseButton>) {
    SwitchView(PreviewView, MinimizedView);
    RefreshCounts();
}

void ConsoleWidget::OnFullscreenFromPreview(Core::Ref<BaseButton>) {
    SwitchView(PreviewView, FullView);
    RefreshCounts();
}

void ConsoleWidget::OnMinimizeFromFull(Core::Ref<BaseButton>) {
    // The full view's labels take the zeros first, then the counts line once it shows.
    ResetCounters();
    SwitchView(FullView, MinimizedView);
    RefreshCounts();
}

void ConsoleWidget::OnPreviewFromFull(Core::Ref<BaseButton>) { SwitchView(FullView, PreviewView); }

void ConsoleWidget::OnClear(Core::Ref<BaseButton>) { ClearLog(); }

void ConsoleWidget::ClearLog() {
    if (_stackTraceField) _stackTraceField->SetText({});
    for (auto& view : _itemsViews)
        if (view) view->GetNode().Destroy();
    _itemsViews.clear();
    _currentItemBg = {};
    ResetCounters();
}

void ConsoleWidget::OnCopyAll(Core::Ref<BaseButton>) { ExportLog(); }

// Lines ---------------------------------------------------------------------------------------

void ConsoleWidget::ShowStackTrace(const ConsoleItem& item) {
    if (!_stackTraceField) return;
    _stackTraceField->SetText(item.StackTrace());
    if (auto scroll = _stackTraceField->GetNode().GetComponentInParent<Stage::ScrollRect>())
        scroll->SetVerticalNormalizedPosition(1);
}

void ConsoleWidget::Highlight(ConsoleItemView& line) {
    if (_currentItemBg) _currentItemBg->SetColor(NormalLineBackground);
    _currentItemBg = line.GetNode().GetComponentInChildren<Stage::Image>();
    if (_currentItemBg) _currentItemBg->SetColor(HighlightedLineBackground);
}

void ConsoleWidget::CopyCurrentMsgToClipboard(const std::string& msg) {
    clickedMessage.message = msg;
    Core::Clipboard::Push(msg);
}

// Filters -------------------------------------------------------------------------------------

void ConsoleWidget::OnLogToggle(bool isOn) { Filter(isOn, EConsoleType::Log, EDisplayMode::Logs); }

void ConsoleWidget::OnWarningToggle(bool isOn) { Filter(isOn, EConsoleType::Warning, EDisplayMode::Warnings); }

void ConsoleWidget::OnErrorToggle(bool isOn) { Filter(isOn, EConsoleType::Error, EDisplayMode::Errors); }

void ConsoleWidget::Filter(bool isOn, EConsoleType type, EDisplayMode mode) {
    if (!isOn) {
        ShowAllLines();
        _displayMode = EDisplayMode::All;
        StartRoutine(ScrollToNewestLater());
        return;
    }
    // The other toggles go off first; each that was on shows every line again.
    const std::pair<Core::Ref<Stage::Toggle>&, EConsoleType> toggles[] = {
        {_fullscreenLogToggle, EConsoleType::Log},
        {_fullscreenWarningToggle, EConsoleType::Warning},
        {_fullscreenErrorToggle, EConsoleType::Error},
    };
    for (auto& [toggle, kind] : toggles)
        if (kind != type && toggle) toggle->SetIsOn(false);
    for (auto& view : _itemsViews)
        if (view) view->GetNode().SetActive(view->Item().Type() == type);
    _displayMode = mode;
}

void ConsoleWidget::ShowAllLines() {
    for (auto& view : _itemsViews)
        if (view) view->GetNode().SetActive(true);
}

// Content library -----------------------------------------------------------------------------

void ConsoleWidget::UpdateLibraryInfo() {
    if (!GetNode().ActiveInHierarchy()) return;
    StartRoutine(ShowLibraryInfo(GameLibraryController::GetCurrentVersionForShow(), LibraryInfoText()));
}

Core::Routine ConsoleWidget::ShowLibraryInfo(std::string label, std::string info) {
    co_await Core::WaitEndOfFrame{};
    co_await Core::WaitEndOfFrame{};
    if (minLibraryLabel) minLibraryLabel->SetText(std::move(label));
    if (minLibraryInfo) minLibraryInfo->SetText(std::move(info));
}

}  // namespace Quorlin::Game::HUDDebug
