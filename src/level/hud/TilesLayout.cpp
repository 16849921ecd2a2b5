/*
 * Picks one of three HUD arrangements from the screen's orientation and the UI canvas's height,
 * and answers area requests from the picked one. Init makes the first choice and subscribes to the
 * root canvas; each later corner change runs the same choice again, and listeners hear of it only
 * if the variant differs. The area getters go through Current, so they follow the active variant
 * and must be asked again after a switch.
 */
#include "level/hud/TilesLayout.h"

#include "framework/app/AppContent.h"
#include "framework/screen/ScreenUtil.h"
#include "stage/canvas/Canvas.h"
#include "stage/canvas/CanvasScaler.h"
#include "stage/canvas/RectTransform.h"
#include "stage/canvas/ScreenMetrics.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "ui/fitting/RootCanvasController.h"

namespace Quorlin::Game {

STAGE_REGISTER(TilesLayoutVariant);
STAGE_REGISTER(TilesLayout);

namespace {

TilesLayout* g_tilesLayout = nullptr;

/// The UI canvas's height in canvas units: the screen's pixels over the scaler's factor.
float UiCanvasHeight() {
    const auto pixels = Stage::ScreenMetrics::Size();
    auto* content = Core::AppContent::Instance();
    if (content && content->UiCanvas)
        if (auto scaler = content->UiCanvas->GetNode().GetComponent<Stage::CanvasScaler>()) {
            // A screen 2400 pixels high with a factor of 1.25 is 1920 units high; with 1.0 it
            // stays 2400.
            const float factor = scaler->ScaleFactorFor(pixels);
            // A zero factor cannot be divided by; the pixel height stands in.
            if (factor > 0) return pixels.y / factor;
        }
    return pixels.y;
}

}  // namespace

void TilesLayoutVariant::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    REQUIRED(fields, settingsArea, titleArea, pageArea, goldenArea, boostsArea, boardArea);
    FIELDS(fields, _boostItems);
}

void TilesLayoutVariant::OnCreated() {
    Component::OnCreated();
    // Areas already in the list are kept, so the children are not added a second time.
    if (_boostItems && boostItemAreas.empty())
        for (const auto& child : _boostItems->Children()) boostItemAreas.emplace_back(child);
}

Core::Ref<TilesLayout> TilesLayout::Instance() {
    return g_tilesLayout ? Core::Ref<TilesLayout>(g_tilesLayout) : Core::Ref<TilesLayout>();
}

void TilesLayout::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    REQUIRED(fields, _verVariant, _verWideVariant, _horVariant);
}

void TilesLayout::OnCreated() {
    Component::OnCreated();
    g_tilesLayout = this;
}

void TilesLayout::OnDestroy() {
    // The canvas may outlive this layout and must not call into it afterwards.
    if (_rootCanvas) _rootCanvas->CornersChanged.Remove(this, &TilesLayout::OnCanvasChanged);
    _rootCanvas = {};
    if (g_tilesLayout == this) g_tilesLayout = nullptr;
    Component::OnDestroy();
}

Core::Ref<TilesLayoutVariant> TilesLayout::ChooseVariant(bool isVertical, float canvasHeight) const {
    if (!isVertical) return _horVariant;
    // Heights of 1920 and exactly 2042 take the ordinary variant, 2400 the wide one.
    return canvasHeight > WIDE_CANVAS_HEIGHT ? _verWideVariant : _verVariant;
}

void TilesLayout::Init() {
    Activate(ChooseVariant(Core::ScreenUtil::IsVertical(), UiCanvasHeight()));
    // A repeated Init chooses again but does not subscribe twice; if no root canvas was found, the
    // next Init looks once more.
    if (_rootCanvas) return;
    _rootCanvas = GetNode().GetComponentInParent<RootCanvasController>();
    if (_rootCanvas) _rootCanvas->CornersChanged.Add(this, &TilesLayout::OnCanvasChanged);
}

void TilesLayout::Activate(Core::Ref<TilesLayoutVariant> chosen) {
    _currentVariant = std::move(chosen);
    // All go off first, so at most the chosen one is active, whatever the template had switched
    // on.
    for (const auto& variant : {_verVariant, _verWideVariant, _horVariant})
        if (variant) variant->GetNode().SetActive(false);
    if (_currentVariant) _currentVariant->GetNode().SetActive(true);
}

void TilesLayout::OnCanvasChanged() {
    auto chosen = ChooseVariant(Core::ScreenUtil::IsVertical(), UiCanvasHeight());
    // Corners can change without a change of variant; the panels then keep their areas and no
    // event is raised.
    if (chosen.Get() == _currentVariant.Get()) return;
    Activate(std::move(chosen));
    OnVariantChanged.Raise();
}

Core::Ref<TilesLayoutVariant> TilesLayout::Current() const {
    // Before Init the areas read the ordinary portrait variant.
    return _currentVariant ? _currentVariant : _verVariant;
}

// Empty when neither a chosen nor the ordinary portrait variant is bound.
Core::Ref<Stage::Node> TilesLayout::SettingsArea() const {
    auto variant = Current();
    return variant ? variant->settingsArea : Core::Ref<Stage::Node>();
}

Core::Ref<Stage::Node> TilesLayout::TitleArea() const {
    auto variant = Current();
    return variant ? variant->titleArea : Core::Ref<Stage::Node>();
}

Core::Ref<Stage::Node> TilesLayout::PageArea() const {
    auto variant = Current();
    return variant ? variant->pageArea : Core::Ref<Stage::Node>();
}

Core::Ref<Stage::Node> TilesLayout::GoldenArea() const {
    auto variant = Current();
    return variant ? variant->goldenArea : Core::Ref<Stage::Node>();
}

Core::Ref<Stage::Node> TilesLayout::BoostsArea() const {
    auto variant = Current();
    return variant ? variant->boostsArea : Core::Ref<Stage::Node>();
}

Core::Ref<Stage::RectTransform> TilesLayout::BoardArea() const {
    auto variant = Current();
    return variant ? variant->boardArea : Core::Ref<Stage::RectTransform>();
}

Core::Ref<Stage::Node> TilesLayout::GetBoostItemArea(int index) const {
    auto variant = Current();
    if (!variant || index < 0 || index >= static_cast<int>(variant->boostItemAreas.size())) return {};
    return variant->boostItemAreas[static_cast<std::size_t>(index)];
}

}  // namespace Quorlin::Game
