#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/Log.h"
#include "devtools/hud/core/HUDWidget.h"
#include "devtools/hud/widgets/console/ConsoleItem.h"

namespace Quorlin::Stage {
class Image;
class Node;
class ScrollRect;
class Text;
class Toggle;
}  // namespace Quorlin::Stage

namespace Quorlin::Device {
struct HttpResponse;
}

namespace Quorlin::Game {
class BaseButton;
}

namespace Quorlin::Game::HUDDebug {

class ConsoleItemView;
class HUDDelegate;

/// The overlay's log viewer. While its object is active it lists every log line with its kind's
/// colour and counts logs, warnings and errors; it filters by kind, shows a tapped line's stack
/// trace, copies a line held down, and exports the whole list. Three views: minimized (the
/// counts and the content library), preview and full.
class ConsoleWidget : public HUDWidget {
    STAGE_COMPONENT(ConsoleWidget)

public:
    enum class EDisplayMode : std::int32_t { All = 0, Logs = 1, Warnings = 2, Errors = 3 };
    struct ClickedMessage {
        std::string message;
    };

    /// Past this many listed lines the list trims itself to the newest AUTO_CLEAR_KEEP.
    static constexpr std::size_t AUTO_CLEAR_LIMIT = 1000;
    static constexpr std::size_t AUTO_CLEAR_KEEP = 100;
    /// The settings key of the file-transfer service the iPhone export puts the log on.
    static constexpr std::string_view LogUploadUrlKey = "logUploadUrl";
    static constexpr std::string_view LogUploadPath = "/log.txt";

    void Initialize() override;
    void Draw() override {}
    void OnDismiss() override;

    /// Keeps `msg` as the last copied text and puts it on the clipboard.
    void CopyCurrentMsgToClipboard(const std::string& msg);
    ClickedMessage clickedMessage;

    // Called by the listed lines.
    void ShowStackTrace(const ConsoleItem& item);
    void Highlight(ConsoleItemView& line);

    const std::vector<Core::Ref<ConsoleItemView>>& Lines() const { return _itemsViews; }
    std::uint32_t LogCount() const { return _logCount; }
    std::uint32_t WarningCount() const { return _warningCount; }
    std::uint32_t ErrorCount() const { return _errorCount; }
    EDisplayMode DisplayMode() const { return _displayMode; }
    /// The export's text: every listed line, hidden ones too, in list order.
    std::string ExportText() const;
    /// The name of the exported file for a local time, "log_2001-02-03_04-05-06-789.txt".
    static std::string ExportFileName(std::int64_t localMilliseconds);

    void Bind(Core::Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnLogMessage(std::string_view message, std::string_view stack, Core::LogType type);
    Core::Routine AddLine(ConsoleItem item);
    void CreateLine(ConsoleItem item);
    void TrimList();
    void RefreshCounts();
    void ResetCounters();
    /// A line's colour by the engine's log type (asserts magenta).
    Core::Color ColorOf(Core::LogType type) const;
    Core::Routine ScrollToNewestLater();
    void ScrollToNewest();
    bool IsShown(EConsoleType type) const;
    void ShowAllLines();

    void SwitchView(int from, int to);
    void OnPreview(Core::Ref<BaseButton> button);
    void OnMinimizeFromPreview(Core::Ref<BaseButton> button);
    void OnFullscreenFromPreview(Core::Ref<BaseButton> button);
    void OnMinimizeFromFull(Core::Ref<BaseButton> button);
    void OnPreviewFromFull(Core::Ref<BaseButton> button);
    void OnClear(Core::Ref<BaseButton> button);
    void OnCopyAll(Core::Ref<BaseButton> button);
    void ClearLog();

    void OnLogToggle(bool isOn);
    void OnWarningToggle(bool isOn);
    void OnErrorToggle(bool isOn);
    void Filter(bool isOn, EConsoleType type, EDisplayMode mode);

    void ExportLog();
    void OnLogPosted(const Device::HttpResponse& response);

    void UpdateLibraryInfo();
    /// "main | server ✓": the player's library mode and the library's source, and whether the
    /// data is the newest; empty without a library or a player.
    static std::string LibraryInfoText();
    Core::Routine ShowLibraryInfo(std::string label, std::string info);

    void WireControls(bool on);

    // NOLINTBEGIN(readability-identifier-naming): the documented names of these members
    OutputColor minOutputColor;
    OutputColor outputColor;
    Core::Ref<Stage::Text> minErrorCountLabel;
    // A template may point these at its log text, line template and full-view content; the
    // console's operations work through the fields below instead.
    Core::Ref<Stage::Text> logText;
    Core::Ref<Stage::Node> _fullLogPrefab;
    Core::Ref<Stage::Node> _fullViewContent;
    Core::Ref<Stage::Text> minLibraryLabel;
    Core::Ref<Stage::Text> minLibraryInfo;
    Core::Ref<BaseButton> minimizePreBtn;
    Core::Ref<BaseButton> previewBtn;
    Core::Ref<BaseButton> fullscreenPreBtn;
    Core::Ref<BaseButton> minimizeFullBtn;
    Core::Ref<BaseButton> previewFullBtn;
    Core::Ref<BaseButton> previewClearBtn;
    Core::Ref<BaseButton> fullscreenClearBtn;
    Core::Ref<BaseButton> fullscreenCopyAllBtn;
    Core::Ref<Stage::Text> _stackTraceField;
    Core::Ref<Stage::Toggle> _fullscreenLogToggle;
    Core::Ref<Stage::Toggle> _fullscreenWarningToggle;
    Core::Ref<Stage::Toggle> _fullscreenErrorToggle;
    Core::Ref<Stage::Text> _fullscreenLogCountLabel;
    Core::Ref<Stage::Text> _fullscreenWarningCountLabel;
    Core::Ref<Stage::Text> _fullscreenErrorCountLabel;
    /// The list's scroll view; its vertical position 0 shows the newest line.
    Core::Ref<Stage::ScrollRect> fullviewScrollbar;
    /// The inactive line the list copies for each line.
    Core::Ref<Stage::Node> itemPrefab;
    Core::Ref<Stage::Node> itemLayout;
    bool autoScroll = true;
    /// 0 the minimized view, 1 the preview, 2 the full view.
    std::vector<Core::Ref<Stage::Node>> views;
    // NOLINTEND(readability-identifier-naming)
    /// Lines are listed only while the error count has not passed this.
    std::int32_t _errorLimit = 999;

    Core::Ref<HUDDelegate> _hudDelegate;
    std::vector<Core::Ref<ConsoleItemView>> _itemsViews;
    std::uint32_t _errorCount = 0;
    std::uint32_t _warningCount = 0;
    std::uint32_t _logCount = 0;
    EDisplayMode _displayMode = EDisplayMode::All;
    Core::Ref<Stage::Image> _currentItemBg;
    bool _wired = false;
};

}  // namespace Quorlin::Game::HUDDebug
