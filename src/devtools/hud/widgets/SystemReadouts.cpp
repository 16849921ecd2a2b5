/*
 * Four small read-outs that share no state. The screen size is read again on each Draw because it
 * can change while the widget is open; the graphics version, the texture limit and the build time
 * are written to their labels once, in Initialize.
 */
#include "devtools/hud/widgets/SystemReadouts.h"

#include <ctime>

#include <fmt/format.h>

#include "stage/canvas/ScreenMetrics.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/render/GraphicsInfo.h"
#include "stage/scene/ComponentRegistry.h"

#ifndef LUMORA_BUILD_TIME
#error "LUMORA_BUILD_TIME: the build's time in seconds since 1970, given by the build"
#endif

namespace Quorlin::Game::HUDDebug {

STAGE_REGISTER(ScreenInfoWidget);
STAGE_REGISTER(GraphicsApiWidget);
STAGE_REGISTER(MaxTexSizeWidget);
STAGE_REGISTER(BuildDateWidget);

void ScreenInfoWidget::Bind(Core::Fields& fields) {
    HUDWidget::Bind(fields);
    REQUIRED(fields, _horizontalText, _verticalText);
}

void ScreenInfoWidget::Draw() {
    const auto size = Stage::ScreenMetrics::Size();
    // The cast drops any fraction, so a width of 1079.6 shows as 1079.
    if (_horizontalText) _horizontalText->SetText(fmt::format("{}", static_cast<int>(size.x)));
    if (_verticalText) _verticalText->SetText(fmt::format("{}", static_cast<int>(size.y)));
}

void GraphicsApiWidget::Bind(Core::Fields& fields) {
    HUDWidget::Bind(fields);
    REQUIRED(fields, _apiLabel);
}

void GraphicsApiWidget::Initialize() {
    if (_apiLabel) _apiLabel->SetText(Stage::GraphicsInfo::DeviceVersion());
}

void MaxTexSizeWidget::Bind(Core::Fields& fields) {
    HUDWidget::Bind(fields);
    REQUIRED(fields, _maxTexSizeLabel);
}

void MaxTexSizeWidget::Initialize() {
    if (_maxTexSizeLabel) _maxTexSizeLabel->SetText(fmt::format("{}", Stage::GraphicsInfo::MaxTextureSize()));
}

// The value is fixed at compile time; the #error above stops a build that does not supply it.
std::int64_t BuildDateWidget::BuildTime() { return LUMORA_BUILD_TIME; }

std::string BuildDateWidget::LocalDateTime(std::int64_t seconds) {
    const auto time = static_cast<std::time_t>(seconds);
    std::tm local{};
    // Fills the caller's own struct rather than a shared static one. A time it cannot convert
    // yields an empty string.
    if (!::localtime_r(&time, &local)) return {};
    char text[64] = {};
    // The locale's own date-and-time form.
    const std::size_t length = std::strftime(text, sizeof(text), "%c", &local);
    // strftime returns 0 when the text does not fit the 64 bytes and leaves the buffer
    // unspecified, so the length, not the buffer, decides the result: empty in that case.
    return std::string(text, length);
}

void BuildDateWidget::Bind(Core::Fields& fields) {
    HUDWidget::Bind(fields);
    REQUIRED(fields, _text);
}

void BuildDateWidget::Initialize() {
    if (_text) _text->SetText(LocalDateTime(BuildTime()));
}

}  // namespace Quorlin::Game::HUDDebug
