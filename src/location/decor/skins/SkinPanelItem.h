#pragma once

#include <optional>
#include <string>

#include "base/Callback.h"
#include "base/Enum.h"
#include "base/Ref.h"
#include "library/rewards/PaidSettings.h"
#include "player/save/story/SkinAdProgress.h"
#include "stage/tween/Tween.h"
#include "ui/widgets/BaseButton.h"

namespace Quorlin::Stage {
class Image;
class Node;
class Sprite;
class Text;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

class DecorSkinLibItem;
class IconButton;
class NpcSkinLibItem;
class Progressbar;

class SceneDecor;

/// One card of the skins panel: the skin's picture, its chosen look with the confirm bubble, and
/// for a skin that adverts unlock the frame with the progress "current/required" and a watch
/// button.
class SkinPanelItem : public BaseButton {
    STAGE_COMPONENT(SkinPanelItem)
public:
    enum class State { Normal = 0, Chosen = 1, Empty = 2 };
    using Confirm = Core::Callback<void(Core::Ref<SkinPanelItem>)>;
    using WatchAds = Core::Callback<void(Core::Callback<void(Core::Callback<void()>)>)>;
    static constexpr const char* APPLY_KEY = "panels.skins.apply";
    static constexpr const char* ADS_LEFT_KEY = "panels.skins.adsLeft";
    static constexpr float CONTENT_HIDDEN_Y = -500.0f;

    /// Decor mode: the skin's `systemId`, and the decor.
    std::string DecorVariant;
    Core::Ref<SceneDecor> Decor;
    Core::Shared<NpcSkinLibItem> SkinLibItem;
    Core::Shared<Game::DecorSkinLibItem> DecorSkinLibItem;
    bool IsSelected = false;

    void Load(Core::Shared<NpcSkinLibItem> skin, const std::string& bodyPartName, Confirm onConfirm, WatchAds watchAds);
    void Load(Core::Shared<Game::DecorSkinLibItem> skin, Core::Ref<SceneDecor> decor, Confirm onConfirm,
              WatchAds watchAds);
    void ToggleSelection();
    void SetNormal();
    void SetChosen();
    void PrepareForAnimation();
    void AnimateShow(float duration);
    void AnimateHide(float duration);

    State GetState() const { return _state; }
    std::optional<PaidSettings::EPaidType> PaidType() const { return _paidType; }
    /// The shown "current/required" text of an ads card.
    std::string AdProgressText() const;

    void Bind(Core::Fields& fields) override;
    void OnDestroy() override;

protected:
    // The button's own show and hide stay beside the timed ones of a card.
    using BaseButton::AnimateHide;
    using BaseButton::AnimateShow;
    void PerformOnClick() override;

private:
    void LoadCommon(bool isDefault, Confirm onConfirm, WatchAds watchAds);
    void OnConfirmClick();
    void OnWatchAds();
    void ShowConfirmBubble(bool shown);
    void ShowAdFrame(bool chosen);
    void ShowAdProgress(int current, int required);
    void OnPreviewLoaded(Core::Shared<Stage::Sprite> sprite);

    Core::Ref<Stage::Node> _content;
    Core::Ref<Stage::Image> _decorIcon;
    Core::Ref<Stage::Node> _loaderIcon;
    Core::Ref<Stage::Image> _background;
    Core::Ref<Stage::Node> _icoEmpty;
    Core::Ref<BaseButton> _confirmBubble;
    Core::Ref<Stage::Text> _confirmBubbleText;
    Core::Ref<Stage::Node> _adFrameNotChosen;
    Core::Ref<Stage::Node> _adFrame;
    Core::Ref<Stage::Node> _adFrameFront;
    Core::Ref<Progressbar> _adProgressBar;
    Core::Ref<Stage::Text> _adProgressBarText;
    Core::Ref<Stage::Text> _adLabel;
    Core::Ref<BaseButton> _adWatchButton;
    Core::Ref<Stage::Node> _chosenBackground;
    Core::Ref<Stage::Node> _normalBackground;

    State _state = State::Empty;
    Confirm _onConfirmClick;
    WatchAds _watchAds;
    std::optional<PaidSettings::EPaidType> _paidType;
    int _skinId = 0;
    Save::SkinType _adSkinType = Save::SkinType::Decor;
    Stage::Tween _punch;
    Stage::Tween _move;
};

}  // namespace Quorlin::Game

ENUM_NAMES(Quorlin::Game::SkinPanelItem::State, Normal, Chosen, Empty);
