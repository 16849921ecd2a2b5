#pragma once

#include <vector>

#include "base/Event.h"
#include "base/Ref.h"
#include "stage/scene/Component.h"

namespace Quorlin::Stage {
class Node;
class RectTransform;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

class RootCanvasController;

/// One arrangement of the level HUD: the anchors the level panels are made under and the
/// rectangle the board is fitted into.
class TilesLayoutVariant : public Stage::Component {
    STAGE_COMPONENT(TilesLayoutVariant)

public:
    Core::Ref<Stage::Node> settingsArea;
    Core::Ref<Stage::Node> titleArea;
    Core::Ref<Stage::Node> pageArea;
    Core::Ref<Stage::Node> goldenArea;
    Core::Ref<Stage::Node> boostsArea;
    std::vector<Core::Ref<Stage::Node>> boostItemAreas;  ///< one per boost button
    Core::Ref<Stage::RectTransform> boardArea;

    /// The template names `boostItems`, whose children are the item areas in button order.
    void Bind(Core::Fields& fields) override;
    void OnCreated() override;

private:
    Core::Ref<Stage::Node> _boostItems;
};

/// Chooses the level HUD's arrangement for the screen's shape (portrait, tall portrait,
/// landscape) and hands every level panel its anchor.
class TilesLayout : public Stage::Component {
    STAGE_COMPONENT(TilesLayout)

public:
    /// A portrait canvas taller than this takes the wide variant.
    static constexpr float WIDE_CANVAS_HEIGHT = 2042.0f;

    static Core::Ref<TilesLayout> Instance();

    /// Raised when the screen has turned and another variant was chosen, after it was activated.
    Core::Event<> OnVariantChanged;

    /// Activates the variant for the current screen and deactivates the other two; from then on
    /// the choice follows the root canvas's turns.
    void Init();
    /// The variant for a screen of that shape and UI canvas height.
    Core::Ref<TilesLayoutVariant> ChooseVariant(bool isVertical, float canvasHeight) const;
    Core::Ref<TilesLayoutVariant> CurrentVariant() const { return _currentVariant; }

    Core::Ref<Stage::Node> SettingsArea() const;
    Core::Ref<Stage::Node> TitleArea() const;
    Core::Ref<Stage::Node> PageArea() const;
    Core::Ref<Stage::Node> GoldenArea() const;
    Core::Ref<Stage::Node> BoostsArea() const;
    Core::Ref<Stage::RectTransform> BoardArea() const;
    /// None when the index is outside the variant's list.
    Core::Ref<Stage::Node> GetBoostItemArea(int index) const;

    void Bind(Core::Fields& fields) override;  ///< verVariant, verWideVariant, horVariant
    void OnCreated() override;
    void OnDestroy() override;

private:
    Core::Ref<TilesLayoutVariant> Current() const;
    void Activate(Core::Ref<TilesLayoutVariant> variant);
    void OnCanvasChanged();

    Core::Ref<TilesLayoutVariant> _verVariant;
    Core::Ref<TilesLayoutVariant> _verWideVariant;
    Core::Ref<TilesLayoutVariant> _horVariant;
    Core::Ref<TilesLayoutVariant> _currentVariant;
    Core::Ref<RootCanvasController> _rootCanvas;
};

}  // namespace Quorlin::Game
