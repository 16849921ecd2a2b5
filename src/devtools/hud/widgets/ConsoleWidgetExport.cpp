// The console's export of the whole log and its content-library line.
#include <fmt/format.h>

#include "base/Callback.h"
#include "device/DataFolder.h"
#include "device/network/Http.h"
#include "devtools/hud/widgets/ConsoleWidget.h"
#include "devtools/hud/widgets/console/ConsoleItemView.h"
#include "framework/Debug.h"
#include "framework/config/GameConfig.h"
#include "framework/platform/deviceinfo/OperatingSystem.h"
#include "framework/storage/UniversalFile.h"
#include "framework/util/TimeUtil.h"
#include "library/core/loading/GameLibraryController.h"
#include "player/Player.h"

namespace Quorlin::Game::HUDDebug {
namespace {

std::string ModeLabel(Player::LibraryMode mode) {
    switch (mode) {
        case Player::LibraryMode::Undefined:
            return "undef";
        case Player::LibraryMode::Main:
            return "main";
        case Player::LibraryMode::Ab:
            return "ab";
        case Player::LibraryMode::Hack:
            return "hack";
    }
    return {};
}

std::string SourceLabel(LibrarySource source) {
    switch (source) {
        case LibrarySource::Undefined:
            return "undef";
        case LibrarySource::Server:
            return "server";
        case LibrarySource::Cache:
            return "cache";
        case LibrarySource::Embed:
            return "embed";
    }
    return {};
}

}  // namespace

std::string ConsoleWidget::ExportText() const {
    std::string text;
    for (const auto& view : _itemsViews) {
        if (!view) continue;
        const auto& item = view->Item();
        text += item.Message() + "\n" + item.StackTrace() + "\n";
    }
    return text;
}

std::string ConsoleWidget::ExportFileName(std::int64_t localMilliseconds) {
    const Core::Utils::DateTime at{localMilliseconds, Core::Utils::DateTimeKind::Local};
    return fmt::format("log_{:04}-{:02}-{:02}_{:02}-{:02}-{:02}-{:03}.txt", at.Year(), at.Month(), at.Day(), at.Hour(),
                       at.Minute(), at.Second(), at.Millisecond());
}

void ConsoleWidget::ExportLog() {
    using Platform = Core::OperatingSystem::RuntimePlatform;
    switch (Core::OperatingSystem::Platform()) {
        case Platform::Android: {
            const auto name = ExportFileName(Core::Utils::TimeUtil::Local().milliseconds);
            Core::UniversalFile::Save(Device::DataFolder::Path() + "/" + name, std::string_view(ExportText()));
            break;
        }
        case Platform::IPhonePlayer: {
            const auto base = Core::GameConfig::Instance().GetString(LogUploadUrlKey);
            Device::Http::Send(Device::HttpRequest::Put(base + std::string(LogUploadPath), ExportText()),
                               Core::Callback<void(const Device::HttpResponse&)>(this, &ConsoleWidget::OnLogPosted));
            break;
        }
        default:
            break;
    }
}

void ConsoleWidget::OnLogPosted(const Device::HttpResponse& response) {
    if (!response.Ok()) Core::Debug::LogError("COULD NOT POST LOG");
}

std::string ConsoleWidget::LibraryInfoText() {
    auto library = GameLibraryController::Instance();
    auto player = Player::Instance();
    if (!library || !library->CurrentData() || !player) return {};
    return ModeLabel(player->GetCurrentLibraryMode()) + " | " + SourceLabel(library->CurrentSource()) + " " +
           (library->CurrentIsActual() ? "✓" : "?");
}

}  // namespace Quorlin::Game::HUDDebug
