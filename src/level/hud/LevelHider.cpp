/*
 * Dims the screen around a set of pictures and decides which touches the dimmer catches.
 * RenderForms draws the pictures over black into a square texture, the raw image shows the part of
 * it that matches the board camera's viewport, and the touch filter reads pixels of the same
 * texture. Init has to run before Show, because it makes the texture and installs the filter.
 */
#include "level/hud/LevelHider.h"

#include <algorithm>

#include "base/Callback.h"
#include "framework/tween/DebugTweenShortcutExtensions.h"
#include "level/views/LevelViewScene.h"
#include "stage/canvas/CanvasGroup.h"
#include "stage/canvas/ScreenMetrics.h"
#include "stage/canvas/graphics/Image.h"
#include "stage/render/Camera.h"
#include "stage/render/textures/RenderTexture.h"
#include "stage/render/textures/Sprite.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

using D = Core::DebugTweenShortcutExtensions;

namespace {
constexpr glm::vec4 kOpaqueBlack{0.0f, 0.0f, 0.0f, 1.0f};
}  // namespace

// Defined here, where the types that the header only forward-declares are complete.
LevelHider::~LevelHider() = default;

void LevelHider::Bind(Core::Fields& fields) {
    Panel::Bind(fields);
    FIELDS(fields, _hiderImage);
}

// Fractions are cut off: at ratio 0.5 the point (301, 80) reads pixel (150, 40).
glm::ivec2 LevelHider::RenderPixelOf(glm::vec2 screenPoint, float ratio) {
    return {static_cast<int>(screenPoint.x * ratio), static_cast<int>(screenPoint.y * ratio)};
}

Stage::Rect LevelHider::UvRectFor(const Stage::Rect& viewport, glm::vec2 screenSize, float ratio) {
    // The screen fills the texture's top-left corner; texture rows run top first, so the
    // viewport's bottom edge is the larger v.
    const float size = static_cast<float>(RAW_IMAGE_SIZE);
    // On a 1000 by 2000 screen the ratio is 0.512, so the screen uses 0.5 of the texture's width
    // and all of its height. A full viewport then gives {0, 1, 0.5, -1}, the negative height
    // turning the rows over.
    const float used = screenSize.x * ratio / size, usedUp = screenSize.y * ratio / size;
    return {viewport.x * used, (1.0f - viewport.y) * usedUp, viewport.width * used, -viewport.height * usedUp};
}

void LevelHider::MeasureScreen() {
    const auto size = Stage::ScreenMetrics::Size();
    _screenWidth = size.x;
    _screenHeight = size.y;
    const float longest = std::max(_screenWidth, _screenHeight);
    // Scales the longer side to the full texture, so the shorter one fits as well. A screen of
    // size zero gets 1 instead of a division by zero.
    _ratio = longest > 0 ? static_cast<float>(RAW_IMAGE_SIZE) / longest : 1.0f;
}

void LevelHider::Init() {
    if (!_hiderImage) _hiderImage = GetNode().GetComponentInChildren<Stage::RawImage>(true);
    MeasureScreen();
    _renderTexture = Stage::RenderTexture::Create(RAW_IMAGE_SIZE, RAW_IMAGE_SIZE, "LevelHider");
    if (!_hiderImage) return;
    _hiderImage->SetTexture(_renderTexture);
    auto camera = LevelViewScene::BoardCamera();
    const Stage::Rect viewport = camera ? camera->Viewport() : Stage::Rect{0, 0, 1, 1};
    _hiderImage->SetUvRect(UvRectFor(viewport, {_screenWidth, _screenHeight}, _ratio));
    _hiderImage->SetRaycastFilter(Core::Callback<bool(glm::vec2)>(this, &LevelHider::IsRaycastLocationValid));
}

void LevelHider::RenderForms() {
    MeasureScreen();
    if (!_renderTexture) return;
    // Wipes the forms of an earlier Show, which would otherwise stay visible and let touches
    // through.
    _renderTexture->Clear(kOpaqueBlack);
    for (const auto& form : _formsForRender) {
        if (!form.texture) continue;
        const auto& r = form.screenRect;
        _renderTexture->DrawSprite(*form.texture, {r.x * _ratio, r.y * _ratio, r.z * _ratio, r.w * _ratio});
    }
}

bool LevelHider::InsideAnyForm(glm::vec2 screenPoint) const {
    return std::any_of(_formsForRender.begin(), _formsForRender.end(), [&](const LevelHiderElementForm& form) {
        const auto& r = form.screenRect;
        // The right and bottom edges are outside: x 100 with width 50 covers 100 up to, but not
        // including, 150.
        return screenPoint.x >= r.x && screenPoint.x < r.x + r.z && screenPoint.y >= r.y && screenPoint.y < r.y + r.w;
    });
}

bool LevelHider::IsScreenPointHidden(glm::vec2 screenPoint) const {
    if (!_activeStatus) return false;
    const glm::ivec2 pixel = RenderPixelOf(screenPoint, _ratio);
    // Only red is compared, so a form's pixels with almost no red catch touches just as the black
    // around them does.
    if (_renderTexture)
        if (auto rendered = _renderTexture->ReadPixel(pixel.x, pixel.y)) return rendered->r < DARK_RED;
    // Without video memory nothing was drawn: the forms' rectangles stand for their pictures.
    return !InsideAnyForm(screenPoint);
}

void LevelHider::Show(std::vector<LevelHiderElementForm> forms, bool hiderOn) {
    _formsForRender = std::move(forms);
    _activeStatus = true;
    if (hiderOn) RenderForms();
    GetNode().SetActive(true);
    // A hide stopped the panel taking touches; shown, the dimmer takes them again.
    if (auto group = CanvasGroup()) group->SetBlocksRaycasts(true);
    if (!_hiderImage) return;
    _hiderImage->SetEnabled(hiderOn);
    // White keeps the drawn forms visible through the dimmer; only the alpha fades in.
    _hiderImage->SetColor(Core::Color{1.0f, 1.0f, 1.0f, 0.0f});
    // Stops a fade-out still running, whose last callback would switch the node off again after
    // this Show.
    _sequence.Kill();
    _sequence = Stage::Sequence(this).Append(D::DOFadeDbg(_hiderImage, "LevelHider::Show", SHOWN_ALPHA, FADE_DURATION));
}

void LevelHider::Hide() {
    // Finishes a running fade-in first, so the fade-out starts from the full shown alpha.
    _sequence.Complete();
    // Cleared before the fade, so touches pass as soon as hiding begins, while the node stays
    // active until the fade ends.
    _activeStatus = false;
    if (!_hiderImage) {
        GetNode().SetActive(false);
        return;
    }
    _sequence = Stage::Sequence(this)
                    .Append(D::DOFadeDbg(_hiderImage, "LevelHider::Hide", 0.0f, FADE_DURATION))
                    .AppendCallback([this] { GetNode().SetActive(false); });
}

void LevelHider::PerformDispose() {
    _sequence.Kill();
    if (_hiderImage) {
        // The image lets go of the texture before it is released, and of the filter, which calls
        // back into this panel.
        _hiderImage->SetTexture({});
        _hiderImage->SetRaycastFilter({});
    }
    _renderTexture.Reset();
    Panel::PerformDispose();
}

}  // namespace Quorlin::Game
