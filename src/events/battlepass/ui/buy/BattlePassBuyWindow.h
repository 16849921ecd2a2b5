#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "base/Callback.h"
#include "base/Ref.h"
#include "events/battlepass/BattlePassLocalPlayerData.h"
#include "framework/process/AsyncActionProcess.h"
#include "ui/windows/Window.h"

namespace Quorlin::Stage {
class Animator;
class Image;
class Node;
class RawImage;
class RectTransform;
class Text;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

class BattlePass;
class BorrowedCharacter;
class BaseButton;
class DummyButton;
class SimpleTextButton;
struct PurchasingResult;

/// Sells the gold track of a battle pass: what it gives (the hard currency of all its rewards, the
/// texts of its bank record, the lives benefit, its decor), the story character dressed in its
/// outfits, and a buy button with the store's price.
class BattlePassBuyWindow : public Window {
    STAGE_COMPONENT(BattlePassBuyWindow)

public:
    using PurchaseCallback = Core::Callback<void(const PurchasingResult*)>;
    /// The character's scale for a measured span of CharacterHeightUnit: our characters stand
    /// about 1000 canvas units tall at scale 1.
    static constexpr float CharacterScale = 0.9f;
    static constexpr float CharacterHeightUnit = 873.42f;
    static constexpr int HardCurrencyId = 2;

    BattlePassBuyWindow();

    /// Fills the window for `pass`; `onPurchaseComplete` hears the store's answer, when one came.
    void Load(Core::Ref<BattlePass> pass, std::string openedFromTag, PurchaseCallback onPurchaseComplete);

    void Close() override;
    void Bind(Core::Fields& fields) override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnEnable() override;
    void OnDisable() override;

    /// The hard currency of every reward of both tracks; tested without a window.
    static int HardCurrencyOf(const BattlePass& pass);
    /// The character's scale: ((h / 2 + |y2|) - (h / 2 - y1)) / 873.42 x CharacterScale.
    static float CharacterScaleFor(float contentHeight, float firstY, float secondY);

protected:
    void ReloadContent() override;
    void AnimateShow(Core::Callback<void()> onDone) override;
    void AnimateHide(Core::Callback<void()> onDone) override;
    void ClearOnDestroy(bool restart) override;
    void AttachListeners() override;
    void DetachListeners() override;
    void OnCompleteShowing() override;
    void OnCompleteHiding() override;

private:
    void SetCounts();
    void SetColorsAndImages();
    /// Writes the window's labels from the locale texts and the pass's bank record, and picks the lives row.
    void FillLabels();
    void SetDecorImages();
    /// Shows the preview picture of the decor skin in the image once it arrives.
    void LoadSkinDecor(int decorSkinId, Core::Ref<Stage::Image> image);
    void StartCharacterLoading();
    float GetCharScale() const;
    void ReleaseHandlers();
    void RestoreMultiTouch();
    void OnBuyClick(Core::Ref<BaseButton> button);
    void ShowInfoOverlay(Core::Ref<BaseButton> button);
    void OnPurchaseAnswer(const PurchasingResult* result);
    void OnBpChangeState(BattlePass& pass, Save::BattlePassState state);
    void PlayAnimators(const char* state);

    Core::Ref<Stage::Text> _description;
    Core::Ref<Stage::Text> _contentLabel;
    Core::Ref<DummyButton> _infoBtn;
    Core::Ref<SimpleTextButton> _buyBtn;
    Core::Ref<Stage::Text> _livesCounter;
    Core::Ref<Stage::Text> _livesDescription;
    Core::Ref<Stage::Text> _boostsDescription;
    Core::Ref<Stage::Text> _moneyDescription;
    Core::Ref<Stage::Text> _bonusDescriptrion;
    Core::Ref<Stage::Text> _goldTicket;
    Core::Ref<Stage::Node> _characterPoint;
    Core::Ref<Stage::RawImage> _characterProjection;
    std::vector<Core::Ref<Stage::Image>> _decorImages;
    Core::Ref<Stage::Node> _first;
    Core::Ref<Stage::Node> _second;
    Core::Ref<Stage::RectTransform> _content;
    Core::Ref<Stage::Node> _shine;
    Core::Ref<Stage::Animator> _crystallsAnim;
    Core::Ref<Stage::Animator> _shineAnim;
    Core::Ref<Stage::Image> _decor;
    Core::Ref<Stage::Node> _infinityLives;
    Core::Ref<Stage::Node> _lives;
    Core::Ref<Stage::Image> _bg;
    Core::Ref<Stage::Image> _contentBg;
    glm::vec3 _characterRotation{0};

    Core::Ref<BattlePass> _controller;
    std::string _openedFromTag;
    int _moneyCount = 0;
    std::vector<int> _npcSkins;
    Core::Shared<BorrowedCharacter> _character;
    PurchaseCallback _onPurchaseComplete;
    /// The multi-touch switch as it was before this visit turned it off; given back on close.
    bool _multiTouchBefore = true;
    bool _multiTouchTaken = false;
    /// Counts the decor picture requests: an answer for an earlier visit is dropped.
    int _decorLoads = 0;
};

}  // namespace Quorlin::Game
