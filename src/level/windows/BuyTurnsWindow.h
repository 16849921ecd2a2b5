#pragma once

#include <string>
#include <vector>

#include "base/Callback.h"
#include "base/Ref.h"
#include "library/rewards/Drops.h"
#include "stage/tween/Tween.h"
#include "ui/windows/Window.h"

namespace Quorlin::Stage {
class Node;
class Text;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

class BankLibItem;
class SimpleTextButton;
class UIDrop;
enum class BankType;
struct PurchasingResult;

/// Sells one bank offer of extra turns through the store, with a way on to the bank. Kept ready;
/// only the window itself reopens it.
class BuyTurnsWindow : public Window {
    STAGE_COMPONENT(BuyTurnsWindow)

public:
    void Load(Core::Shared<BankLibItem> bankItem, Core::Callback<void(const Drops&)> onBuy);
    const std::vector<Core::Ref<UIDrop>>& Cells() const { return _cells; }

    void Bind(Core::Fields& fields) override;
    void Dispose(bool destroyObj) override;

protected:
    void AttachListeners() override;
    void DetachListeners() override;

private:
    void FillCells();
    void SetButtonsLocked(bool locked);
    void OnBuyClick(Core::Ref<BaseButton> button);
    void OnBankClick(Core::Ref<BaseButton> button);
    void OnCloseBtnClick(Core::Ref<BaseButton> button);
    void OnPurchaseCompleted(const PurchasingResult& result);
    void DestroyCells();

    Core::Ref<Stage::Text> _title;
    Core::Ref<Stage::Text> _boostTurnsLabel;
    Core::Ref<Stage::Node> _dropPlace;
    Core::Ref<SimpleTextButton> _buyBtn;
    Core::Ref<BaseButton> _bankBtn;
    Core::Ref<Stage::Text> _moreOffersTextst;
    std::string _moneyCellTemplate = "UIDropCell";
    std::string _otherCellTemplate = "UIDropCell";
    std::vector<Core::Ref<UIDrop>> _cells;
    Core::Shared<BankLibItem> _bankItem;
    Drops _drops;
    Core::Callback<void(const Drops&)> _onBuy;
    bool _purchaseSubscribed = false;
    static inline int _lastShowLevel = -1;
};

/// Explains in three steps what keys are for, with a play button that starts the level. Kept
/// ready; no opener shows it.
class NotEnoughKeysWindow : public Window {
    STAGE_COMPONENT(NotEnoughKeysWindow)

public:
    static constexpr float ANIM_DURATION = 0.4f;
    static constexpr float HALF_ANIM_DURATION = 0.2f;
    static constexpr float QUARTER_ANIM_DURATION = 0.1f;

    void Load(Core::Callback<void()> onDone);
    void Bind(Core::Fields& fields) override;
    void OnDestroy() override;

protected:
    void AttachListeners() override;
    void DetachListeners() override;
    void OnCompleteShowing() override;

private:
    void OnPlayClick(Core::Ref<BaseButton> button);
    void OnClosedWindow(Core::Ref<BaseWindow> window);

    Core::Ref<Stage::Text> _description1;
    Core::Ref<Stage::Text> _description2;
    Core::Ref<Stage::Text> _description3;
    Core::Ref<SimpleTextButton> _playButton;
    std::vector<Core::Ref<Stage::Node>> _slides;
    std::vector<Core::Ref<Stage::Node>> _arrows;
    Core::Callback<void()> _onDone;
    Stage::Sequence _sequence;
};

}  // namespace Quorlin::Game
