/*
 * Fills a panel of labels with the build, engine, library and user details, and offers a button
 * that sends the log form. The helper functions turn each missing source into the NONE text, so
 * the panel can open before a player, engine or library exists. Both buttons end in Dismiss, which
 * closes the widget through its parent node.
 */
#include "devtools/hacks/widgets/AppStatsWidget.h"

#include <fmt/format.h>

#include "devtools/hud/core/HUDNode.h"
#include "engine/rules/M3.h"
#include "framework/platform/deviceinfo/OSInfo.h"
#include "framework/platform/deviceinfo/OperatingSystem.h"
#include "library/core/loading/GameLibraryController.h"
#include "net/errors/DebugLogger.h"
#include "player/Player.h"
#include "player/SettingsController.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/scene/ComponentRegistry.h"
#include "ui/widgets/BaseButton.h"

namespace Quorlin::Game::HUDDebug {

STAGE_REGISTER(AppStatsWidget);

namespace {

// An empty version and the platform's "not available" value are shown alike, as NONE.
std::string BuildVersionText() {
    const auto version = Core::OperatingSystem::GameVersion();
    return version.empty() || version == Core::OSInfo::NotAvailable ? AppStatsWidget::NONE : version;
}

std::string EngineVersionText() {
    auto m3 = Engines::M3::Instance();
    if (!m3) return AppStatsWidget::NONE;
    // Version 2, minor version 5 and core version 7 would read "2.5 (core:7)".
    return fmt::format("{0}.{1} (core:{2})", m3->Version(), m3->MinorVersion(), m3->CoreVersion());
}

std::string LibrarySourceText() {
    auto library = GameLibraryController::Instance();
    if (!library) return AppStatsWidget::NONE;
    return library->CurrentIsActual() ? AppStatsWidget::LIBRARY_ACTUAL : AppStatsWidget::LIBRARY_FROM_CACHE;
}

std::string UserIdText() {
    auto player = Player::Instance();
    // A missing player yields an empty settings reference, so the one test below covers both a
    // missing player and missing settings.
    auto settings = player ? player->Settings() : Core::Ref<SettingsController>();
    return settings ? std::to_string(settings->Id()) : AppStatsWidget::NONE;
}

}  // namespace

void AppStatsWidget::Bind(Core::Fields& fields) {
    HUDWidget::Bind(fields);
    // Initialize uses these fields without a null test, so they have to be bound before it runs.
    REQUIRED(fields, _buildVersionLabel, _m3VersionLabel, _libraryLabel, _libraryInfoLabel, _userIdLabel, _closeBtn,
             _kibanaBtn);
}

void AppStatsWidget::Initialize() {
    _buildVersionLabel->SetText(BuildVersionText());
    _m3VersionLabel->SetText(EngineVersionText());
    _libraryLabel->SetText(GameLibraryController::GetCurrentVersionForShow());
    _libraryInfoLabel->SetText(LibrarySourceText());
    _userIdLabel->SetText(UserIdText());
    _closeBtn->AddClickListener(this, &AppStatsWidget::OnClose);
    _kibanaBtn->AddClickListener(this, &AppStatsWidget::OnKibanaBtnClick);
}

void AppStatsWidget::OnDismiss() {
    HUDWidget::OnDismiss();
    if (_closeBtn) _closeBtn->RemoveListenersOf(this);
    if (_kibanaBtn) _kibanaBtn->RemoveListenersOf(this);
}

void AppStatsWidget::OnClose(Core::Ref<BaseButton> /*button*/) { Dismiss(); }

void AppStatsWidget::OnKibanaBtnClick(Core::Ref<BaseButton> /*button*/) {
    // The form is sent before the widget is dismissed.
    Debugging::DebugLogger::ForceSendLogForm();
    Dismiss();
}

void AppStatsWidget::Dismiss() {
    // Without a parent node nothing happens and the widget stays open.
    if (ParentNode) ParentNode->DismissWidget();
}

}  // namespace Quorlin::Game::HUDDebug
