#pragma once

#include "devtools/hud/core/HUDWidget.h"

namespace Quorlin::Stage {
class Text;
}

namespace Quorlin::Game {
class BaseButton;
}

namespace Quorlin::Game::HUDDebug {

/// Shows the build, the engine's rules version, the content library and the player's server id,
/// and sends the error-report form on demand.
class AppStatsWidget : public HUDWidget {
    STAGE_COMPONENT(AppStatsWidget)

public:
    static constexpr const char* NONE = "-";
    static constexpr const char* LIBRARY_ACTUAL = "Актуальная";
    static constexpr const char* LIBRARY_FROM_CACHE = "Из кэша";

    void Initialize() override;
    void Draw() override {}
    void OnDismiss() override;
    void Bind(Core::Fields& fields) override;

    void OnKibanaBtnClick(Core::Ref<BaseButton> button);

private:
    void OnClose(Core::Ref<BaseButton> button);
    void Dismiss();

    Core::Ref<Stage::Text> _buildVersionLabel;
    Core::Ref<Stage::Text> _m3VersionLabel;
    Core::Ref<Stage::Text> _libraryLabel;
    Core::Ref<Stage::Text> _libraryInfoLabel;
    Core::Ref<Stage::Text> _userIdLabel;
    Core::Ref<BaseButton> _closeBtn;
    Core::Ref<BaseButton> _kibanaBtn;
};

}  // namespace Quorlin::Game::HUDDebug
