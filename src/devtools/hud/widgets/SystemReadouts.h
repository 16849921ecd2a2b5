#pragma once

#include <cstdint>
#include <string>

#include "devtools/hud/core/HUDWidget.h"

namespace Quorlin::Stage {
class Text;
}

namespace Quorlin::Game::HUDDebug {

/// The screen's width and height in pixels, kept up to date every frame.
class ScreenInfoWidget : public HUDWidget {
    STAGE_COMPONENT(ScreenInfoWidget)

public:
    void Initialize() override {}
    void Draw() override;
    void Bind(Core::Fields& fields) override;

private:
    Core::Ref<Stage::Text> _horizontalText;
    Core::Ref<Stage::Text> _verticalText;
};

/// The graphics device's version text, read once.
class GraphicsApiWidget : public HUDWidget {
    STAGE_COMPONENT(GraphicsApiWidget)

public:
    void Initialize() override;
    void Draw() override {}
    void Bind(Core::Fields& fields) override;

private:
    Core::Ref<Stage::Text> _apiLabel;
};

/// The largest texture side the device supports, read once.
class MaxTexSizeWidget : public HUDWidget {
    STAGE_COMPONENT(MaxTexSizeWidget)

public:
    void Initialize() override;
    void Draw() override {}
    void Bind(Core::Fields& fields) override;

private:
    Core::Ref<Stage::Text> _maxTexSizeLabel;
};

/// When the app was built, in the device's local time and its usual date-and-time form.
class BuildDateWidget : public HUDWidget {
    STAGE_COMPONENT(BuildDateWidget)

public:
    /// Seconds since 1970-01-01 00:00:00 UTC, written in when the build is configured.
    static std::int64_t BuildTime();
    /// `seconds` since the epoch as local date and time.
    static std::string LocalDateTime(std::int64_t seconds);

    void Initialize() override;
    void Draw() override {}
    void Bind(Core::Fields& fields) override;

private:
    Core::Ref<Stage::Text> _text;
};

}  // namespace Quorlin::Game::HUDDebug
