/*
 * Shows the count of golden shells and flies a collected shell's icon into it. ShowIconFlyFx
 * borrows an icon from the level's effects, converts the screen point into the space of the icon's
 * parent, and plays movement, turn, scale and fade as one sequence. The count goes up inside that
 * sequence, at the moment of landing, or at once for debug calls and when the art is missing.
 * Running sequences are kept in _flights, so that hiding can complete them and disposal can kill
 * them.
 */
#include "level/hud/LevelGoldenPanel.h"

#include <fmt/format.h>

#include "base/Random.h"
#include "framework/tween/DebugTweenShortcutExtensions.h"
#include "level/gfx/M3Gfx.h"
#include "level/gfx/M3GfxAnimation.h"
#include "level/gfx/M3GfxObject.h"
#include "shell/hud/GameUIController.h"
#include "stage/canvas/Canvas.h"
#include "stage/canvas/graphics/Image.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/render/Camera.h"
#include "stage/render/SpriteRenderer.h"
#include "stage/render/effects/TrailRenderer.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

STAGE_REGISTER(LevelGoldenPanel);

using D = Core::DebugTweenShortcutExtensions;

namespace {

LevelGoldenPanel* g_levelGoldenPanel = nullptr;

constexpr glm::vec3 kIconShift{5.0f, -5.0f, 0.0f};
// The three turns add up to an upright icon: -354.7 + 309.7 = -45 at the end of the flight, and
// +45 on landing gives 0. Changing one means adjusting another.
constexpr float kStartRotation = -354.7f;
constexpr float kFlyRotation = 309.7f;
constexpr float kLandRotation = 45.0f;
constexpr float kStartScale = 1.8f;
constexpr float kFlyScale = 1.4f;
constexpr float kPulseScale = 1.1f;
constexpr float kFadeInDuration = 0.1f;
constexpr float kLandDuration = 0.2f;
constexpr float kPulseDuration = 0.1f;
// These times follow from the durations: the flight ends at 0.75 and the landing at 0.75 + 0.2 =
// 0.95, where the pulse starts. It turns back at 0.95 + 0.1 = 1.05, and everything ends at 1.15. A
// changed duration has to be carried over here by hand.
constexpr float kPanelFxAt = 0.95f;
constexpr float kPulseBackAt = 1.05f;
constexpr float kBendXMin = 0.7f, kBendXMax = 0.8f;
constexpr float kBendYMin = -200.0f, kBendYMax = -160.0f;
/// The level's art is sized in board units, a hundred canvas units each: a sprite effect flying
/// over the HUD is scaled up by that and drawn on the HUD's layer.
constexpr float kLevelArtCanvasUnits = 100.0f;

// Maps the random value linearly onto the range: 0.5 between -200 and -160 gives -180.
float Uniform(float min, float max) { return min + (max - min) * Core::Random::Value(); }

// Null while the level's effects are not there, so callers test it each time and do not keep the
// pointer.
GoldenShellMechGfx* GoldenGfx() { return M3Gfx::mechs ? M3Gfx::mechs->goldenShell.get() : nullptr; }

}  // namespace

Core::Ref<LevelGoldenPanel> LevelGoldenPanel::Instance() {
    return g_levelGoldenPanel ? Core::Ref<LevelGoldenPanel>(g_levelGoldenPanel) : Core::Ref<LevelGoldenPanel>();
}

void LevelGoldenPanel::Bind(Core::Fields& fields) {
    Panel::Bind(fields);
    REQUIRED(fields, _text, _iconLayer);
}

void LevelGoldenPanel::PerformInit() {
    g_levelGoldenPanel = this;
    Panel::PerformInit();
}

void LevelGoldenPanel::PerformDispose() {
    // The callbacks of a flight capture this panel, so none may outlive it. The exchange empties
    // _flights before the loop, so the loop walks a list that nothing else can change.
    for (auto& flight : std::exchange(_flights, {})) flight.Kill();
    if (g_levelGoldenPanel == this) g_levelGoldenPanel = nullptr;
    Panel::PerformDispose();
}

// Starts the count over: a total of 12 shows as "0 / 12".
void LevelGoldenPanel::Load(std::int32_t totalCount) {
    _totalCount = totalCount;
    _currentCount = 0;
    UpdateText();
}

void LevelGoldenPanel::UpdateText() {
    if (_text) _text->SetText(fmt::format("{0} / {1}", _currentCount, _totalCount));
}

// Sets the count outright. Icons still in flight add their one on top of this value when they
// land.
void LevelGoldenPanel::ChangeCurrentCount(std::int32_t count) {
    _currentCount = count;
    UpdateText();
}

// Real flights use this on landing too, not just debug calls.
void LevelGoldenPanel::AddCurrentCountForDebug(std::int32_t delta) {
    _currentCount += delta;
    UpdateText();
}

void LevelGoldenPanel::ShowIconFlyFx(glm::vec2 screenPoint, bool debug) {
    if (debug) {
        AddCurrentCountForDebug(1);
        return;
    }
    auto* gfx = GoldenGfx();
    auto icon = gfx ? gfx->GetPanelIconFlyFx(_iconLayer) : Core::Ref<M3GfxImage>();
    auto node = icon ? icon->Display() : Core::Ref<Stage::Node>();
    if (!node) {
        // Without the art the shell still counts.
        AddCurrentCountForDebug(1);
        return;
    }
    glm::vec3 start{0.0f};
    // Without a parent the flight starts from the local origin. Without a UI camera the screen
    // point itself is taken as the world point.
    if (auto parent = node->Parent()) {
        auto hud = GameUIController::Instance();
        auto camera = hud ? hud->UICamera() : Core::Ref<Stage::Camera>();
        const glm::vec3 world = camera ? camera->ScreenToWorld(screenPoint) : glm::vec3(screenPoint, 0.0f);
        start = parent->InverseTransformPoint(world);
        // Drops the depth the camera conversion may bring in, so the icon flies in its parent's
        // plane.
        start.z = 0.0f;
    }
    // The icon is a UI image or a sprite, as its art makes it; either starts white and clear.
    auto image = node->GetComponent<Stage::Image>();
    auto sprite = node->GetComponent<Stage::SpriteRenderer>();
    // At the start scale of 1.8 an image gets 1.8 and a sprite 180. Every later scale goes through
    // the same factor.
    const float unit = image ? 1.0f : kLevelArtCanvasUnits;
    const auto scaled = [unit](float scale) { return glm::vec3(scale * unit, scale * unit, 1.0f); };
    if (!image) node->SetLayer(_iconLayer->Layer(), true);
    node->SetLocalPosition(start + kIconShift);
    node->SetLocalRotation(glm::quat(glm::radians(glm::vec3(0.0f, 0.0f, kStartRotation))));
    node->SetLocalScale(scaled(kStartScale));
    if (image) image->SetColor(Core::Color{1.0f, 1.0f, 1.0f, 0.0f});
    if (sprite) sprite->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
    // The icon is reused, so its trail is cleared after the move to the start. Otherwise a streak
    // could run there from the icon's last place.
    if (auto trail = node->GetComponent<Stage::TrailRenderer>()) trail->Clear();

    const glm::vec3 from = node->LocalPosition();
    // The path passes through this point on its way to the local origin, where the counter's icon
    // sits. From (400, 300) with random values 0.75 and -180 it is (300, 120), and the spread
    // keeps flights from sharing one curve.
    const glm::vec3 bend{from.x * Uniform(kBendXMin, kBendXMax), from.y + Uniform(kBendYMin, kBendYMax), 0.0f};
    auto sequence = Stage::Sequence(this);
    sequence.Insert(0.0f, D::DOLocalPathDbg(node, "LevelGoldenPanel::ShowIconFlyFx", {bend, glm::vec3(0.0f)},
                                            ICON_FLY_DURATION, Stage::PathType::CatmullRom));
    sequence.Insert(0.0f,
                    D::DOLocalRotateDbg(node, "LevelGoldenPanel::ShowIconFlyFx(2)", glm::vec3(0.0f, 0.0f, kFlyRotation),
                                        ICON_FLY_DURATION, Stage::RotateMode::Beyond360)
                        .SetRelative());
    sequence.Insert(0.0f,
                    D::DOScaleDbg(node, "LevelGoldenPanel::ShowIconFlyFx(3)", scaled(kFlyScale), ICON_FLY_DURATION));
    if (image) sequence.Insert(0.0f, D::DOFadeDbg(image, "LevelGoldenPanel::ShowIconFlyFx(4)", 1.0f, kFadeInDuration));
    if (sprite)
        sequence.Insert(0.0f, D::DOFadeDbg(sprite, "LevelGoldenPanel::ShowIconFlyFx(4)", 1.0f, kFadeInDuration));
    sequence.Insert(ICON_FLY_DURATION, D::DOLocalRotateDbg(node, "LevelGoldenPanel::ShowIconFlyFx(5)",
                                                           glm::vec3(0.0f, 0.0f, kLandRotation), kLandDuration,
                                                           Stage::RotateMode::Beyond360)
                                           .SetRelative());
    sequence.Insert(ICON_FLY_DURATION,
                    D::DOScaleDbg(node, "LevelGoldenPanel::ShowIconFlyFx(6)", scaled(1.0f), kLandDuration));
    sequence.InsertCallback(ICON_FLY_DURATION, [this] { AddCurrentCountForDebug(1); });
    // The effects are looked up again when the callback runs, since they may have changed or gone
    // during the flight.
    sequence.InsertCallback(kPanelFxAt, [this, unit] {
        auto* golden = GoldenGfx();
        auto fx = golden ? golden->GetPanelFx(_iconLayer) : Core::Ref<M3GfxAnimation>();
        if (!fx) return;
        // A unit other than 1 means the icon was a sprite, and the landing effect then gets the
        // same layer and scale.
        if (auto display = fx->Display(); display && unit != 1.0f) {
            display->SetLayer(_iconLayer->Layer(), true);
            display->SetLocalScale({unit, unit, 1.0f});
        }
        fx->PlayOnceAndRelease();
    });
    sequence.Insert(kPanelFxAt,
                    D::DOScaleDbg(node, "LevelGoldenPanel::ShowIconFlyFx(7)", scaled(kPulseScale), kPulseDuration));
    sequence.Insert(kPulseBackAt,
                    D::DOScaleDbg(node, "LevelGoldenPanel::ShowIconFlyFx(8)", scaled(1.0f), kPulseDuration));
    if (image)
        sequence.Insert(kPulseBackAt, D::DOFadeDbg(image, "LevelGoldenPanel::ShowIconFlyFx(9)", 0.0f, kPulseDuration));
    if (sprite)
        sequence.Insert(kPulseBackAt, D::DOFadeDbg(sprite, "LevelGoldenPanel::ShowIconFlyFx(9)", 0.0f, kPulseDuration));
    // Appended last, so the icon goes back only after its fade-out. The lambda holds its own
    // reference, as the local one ends with this method.
    sequence.AppendCallback([icon] {
        if (icon) icon->Release();
    });
    // Finished flights are dropped at each new launch, which keeps the list from growing through
    // the level.
    std::erase_if(_flights, [](const Stage::Sequence& flight) { return !flight.IsActive(); });
    _flights.push_back(sequence);
}

// Completing rather than killing lets the callbacks run, so the shells in flight are counted and
// their icons released.
void LevelGoldenPanel::PerformBeforeHide() {
    // The level's pools go with the level: every icon still in flight lands and goes back now.
    for (auto& flight : std::exchange(_flights, {})) flight.Complete();
    Panel::PerformBeforeHide();
}

}  // namespace Quorlin::Game
