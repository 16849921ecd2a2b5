#pragma once

#include <vector>

#include "base/Ref.h"
#include "events/battlepass/BattlePassLocalPlayerData.h"
#include "offers/ui/IUiBuyableItem.h"
#include "offers/ui/items/BaseBankItem.h"

namespace Quorlin::Stage {
class Image;
class LayoutElement;
class Node;
class RawImage;
class Text;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

class BankWindow;
class BaseButton;
class BattlePass;
class BorrowedCharacter;
class SimpleTextButton;

/// The pass's row at the top of the bank: the story character in the pass's outfits, the time
/// left and a button that opens the gold-pass purchase window.
class BattlePassBankItem : public BaseBankItem, public IUiBuyableItem {
    STAGE_COMPONENT(BattlePassBankItem)

public:
    /// Our characters stand about 1000 canvas units tall at scale 1: this fits the row's 420.
    static constexpr float CharacterScale = 0.55f;
    static constexpr const char* OpenedFromTag = "bank";

    /// Binds the row to the pass; the bank calls it every time it sets the row up.
    void SetInfo(Core::Ref<BattlePass> pass, Core::Ref<BankWindow> bankWindow);
    /// Stops the character and the render and lets the pass go.
    void Clear();
    /// The render follows the row while the bank slides in.
    void WinAnimateShowStart();

    OfferSubItemType Type() const override { return OfferSubItemType::Bank; }
    std::int32_t ItemId() const override;
    void Lock() override;
    void Unlock() override;
    Core::Ref<Stage::Node> ItemTransform() const override;
    void SetAnimActive(bool active) override;
    void SetParticleActive(bool) override {}

    void Bind(Core::Fields& fields) override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetOrientationContent();
    void SetText();
    void AttachListeners();
    void DetachListeners();
    void UpdateTimer(std::int32_t seconds);
    void OnBpChangeState(BattlePass& pass, Save::BattlePassState state);
    void OnActivateClick(Core::Ref<BaseButton> button);

    Core::Ref<Stage::Node> _characterPoint;
    Core::Ref<Stage::RawImage> _characterProjection;
    Core::Ref<SimpleTextButton> _activateBtn;
    Core::Ref<Stage::Text> _title;
    Core::Ref<Stage::Text> _description;
    Core::Ref<Stage::Text> _goldPass;
    Core::Ref<Stage::Text> _timer;
    Core::Ref<Stage::Image> _bg;
    Core::Ref<Stage::LayoutElement> _layoutElement;
    Core::Ref<Stage::Node> _particles;
    float _verticalXSize = 0;
    float _verticalYSize = 0;
    float _horizontalXSize = 0;
    float _horizontalYSize = 0;

    Core::Ref<BankWindow> _rootController;
    Core::Ref<BattlePass> _controller;
    Core::Shared<BorrowedCharacter> _character;
    bool _followRender = false;
};

}  // namespace Quorlin::Game
