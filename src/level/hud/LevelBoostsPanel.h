#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "engine/rules/boosts/BoostActionType.h"
#include "level/hud/LevelHudPanel.h"

namespace Quorlin::Stage {
class Image;
class Text;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

class BaseButton;
class MarketLibItem;

/// One arrangement of the boost buttons (portrait or landscape): the parent they are made under.
class LevelBoostPanelContent : public Stage::Component {
    STAGE_COMPONENT(LevelBoostPanelContent)

public:
    Core::Ref<Stage::Node> buttonsContent;

    void Bind(Core::Fields& fields) override;
};

/// One boost button of the level: the owned count on a badge, or a plus that leads to buying.
/// The boost type doubles as the boost's id in the player's counts.
class LevelBoostsPanelItem : public Stage::Component {
    STAGE_COMPONENT(LevelBoostsPanelItem)

public:
    void Init(Engines::BoostActionType boostActionType);
    void Load();
    void OnBoostsCountChanged(std::int32_t boostId);
    void OnButtonClick(Core::Ref<BaseButton> button);
    void Show();
    void Hide();
    void Dispose();

    Core::Ref<BaseButton> Button() const { return _button; }
    Engines::BoostActionType BoostActionType() const { return _boostActionType; }
    Core::Shared<MarketLibItem> Market() const { return _market; }
    /// The count label is shown (boosts left) rather than the plus mark.
    bool ShowsCount() const;
    /// Logs the two analytics records of one boost used; a boost no shop sells counts price 0.
    void LogSpend();

    void Bind(Core::Fields& fields) override;

private:
    void OpenPurchase();

    Core::Ref<BaseButton> _button;
    Core::Ref<Stage::Text> _count;
    Core::Ref<Stage::Image> _countFone;
    Core::Ref<Stage::Node> _plusImage;
    std::string _useBoostSprite;
    std::string _buyBoostSprite;
    Engines::BoostActionType _boostActionType = Engines::BoostActionType::SendToExtraBoard;
    Core::Shared<MarketLibItem> _market;
    bool _subscribed = false;
};

/// The level HUD's three boost buttons (send to the extra stacks, undo, shuffle): a tap uses one
/// owned boost at once, or opens a purchase when none is left.
class LevelBoostsPanel : public LevelHudPanel {
    STAGE_COMPONENT(LevelBoostsPanel)

public:
    static constexpr int ITEM_COUNT = 3;

    static Core::Ref<LevelBoostsPanel> Instance();

    void Load();
    /// The item of a boost id (1..3); none outside.
    Core::Ref<LevelBoostsPanelItem> GetItem(int boostId) const;
    const std::vector<Core::Ref<LevelBoostsPanelItem>>& Items() const { return _items; }
    void LockItems();
    void UnlockItems();
    /// The screen turned: the buttons move into the row (portrait) or the column (landscape).
    void SetOrientation(bool isVertical);

    void Bind(Core::Fields& fields) override;

protected:
    void PerformInit() override;
    void PerformBeforeShow() override;
    void PerformBeforeHide() override;
    void PerformDispose() override;

private:
    void SetupBoostPanelContent(bool isVertical);
    void CreateAndAddBoostButton(Core::Ref<LevelBoostPanelContent> content);

    Core::Ref<LevelBoostPanelContent> _horContent;
    Core::Ref<LevelBoostPanelContent> _verContent;
    std::vector<Core::Ref<LevelBoostsPanelItem>> _items;
};

}  // namespace Quorlin::Game
