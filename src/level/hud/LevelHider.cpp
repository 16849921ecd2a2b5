#include "level/hud/LevelHider.h"

#include "framework/tween/DebugTweenShortcutExtensions.h"
#include "stage/canvas/Image.h"
#include "stage/canvas/ScreenMetrics.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

using D = Core::DebugTweenShortcutExtensions;

void LevelHider::Bind(Core::Fields& fields) {
    Panel::Bind(fields);
    FIELDS(fields, _hiderImage);
}

void LevelHider::Init() {
    if (!_hiderImage) _hiderImage = GetNode().GetComponentInChildren<Stage::Image>();
    RenderForms();
}

void LevelHider::RenderForms() {
    const auto size = Stage::ScreenMetrics::Size();
    _screenWidth = size.x;
    _screenHeight = size.y;
    const float longest = std::max(_screenWidth, _screenHeight);
    _ratio = longest > 0 ? static_cast<float>(RAW_IMAGE_SIZE) / longest : 1.0f;
}

bool LevelHider::IsScreenPointHidden(glm::vec2 screenPoint) const {
    if (!_activeStatus) return false;
    for (const auto& form : _formsForRender) {
        const auto& r = form.screenRect;
        if (screenPoint.x >= r.x && screenPoint.x < r.x + r.z && screenPoint.y >= r.y && screenPoint.y < r.y + r.w)
            return false;
    }
    return true;
}

void LevelHider::Show(std::vector<LevelHiderElementForm> forms, bool hiderOn) {
    _formsForRender = std::move(forms);
    _activeStatus = true;
    if (hiderOn) RenderForms();
    GetNode().SetActive(true);
    if (!_hiderImage) return;
    _hiderImage->SetEnabled(hiderOn);
    _hiderImage->SetColor(Core::Color{0.0f, 0.0f, 0.0f, 0.0f});
    _sequence.Kill();
    _sequence = Stage::Sequence(this).Append(D::DOFadeDbg(_hiderImage, "LevelHider::Show", SHOWN_ALPHA, FADE_DURATION));
}

void LevelHider::Hide() {
    _sequence.Complete();
    _activeStatus = false;
    if (!_hiderImage) {
        GetNode().SetActive(false);
        return;
    }
    _sequence = Stage::Sequence(this)
                    .Append(D::DOFadeDbg(_hiderImage, "LevelHider::Hide", 0.0f, FADE_DURATION))
                    .AppendCallback([this] { GetNode().SetActive(false); });
}

}  // namespace Quorlin::Game
