/*
 * Adds the game's values to the base error document when it is built.
 */
#include "net/errors/GameLogForm.h"

#include "framework/log/Syslog.h"
#include "framework/platform/deviceinfo/OperatingSystem.h"
#include "library/core/loading/GameLibraryController.h"
#include "net/errors/ErrorReportPorts.h"

namespace Quorlin::Game {

GameLogForm::ErrorDicT GameLogForm::ErrorDic() const {
    auto dic = LogForm::ErrorDic();
    auto version = Core::OperatingSystem::GameVersion();
    // An empty version leaves the engine version that the base form filled in.
    if (!version.empty()) dic.build_version = version;
    return dic;
}

GameLogForm::TypeDicT GameLogForm::TypeDic() const {
    auto dic = LogForm::TypeDic();
    auto state = ErrorReportPorts::Read();
    // Without a player the install id stays empty, whatever the port returned.
    if (state.hasPlayer) dic.iid = state.installId;
    auto [libraryVersion, isOverride] = GameLibraryController::GetCurrentVersionInfo();
    (void)isOverride;
    dic.build_lib = libraryVersion.value_or("");
    dic.syslog = Core::Syslog::AppLog();
    dic.requestLog = Core::Syslog::RequestsLog();
    return dic;
}

}  // namespace Quorlin::Game
