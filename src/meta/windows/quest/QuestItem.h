#pragma once

#include <string>

#include "base/Event.h"
#include "base/Ref.h"
#include "stage/scene/Component.h"
#include "stage/tween/Tween.h"

namespace Quorlin::Stage {
class Button;
class CanvasGroup;
class Image;
class Node;
class RectTransform;
class Sprite;
class Text;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

class BaseButton;
class QuestLibItem;
class TextPriceButton;

/// One row of the quest window: a quest the player can start now, with its icon, title and
/// price. The price button and the whole background both report the row's quest; starting it
/// plays a hop with a tick in place of the price.
class QuestItem : public Stage::Component {
    STAGE_COMPONENT(QuestItem)

public:
    static constexpr float HopHeight = 40.0f;
    static constexpr float HopUpDuration = 0.37f;
    static constexpr float HopDownDuration = 0.27f;
    static constexpr float PriceFadeAt = 0.15f;
    static constexpr float PriceFadeDuration = 0.09f;
    static constexpr float TickDuration = 0.2f;
    static constexpr float PauseAfterStart = 0.3f;

    /// Raised with the row's quest when the price button or the background is clicked.
    Core::Event<Core::Shared<QuestLibItem>> OnButtonClick;

    /// Shows the quest: title, soft price and the background of its range's kind (a kind the
    /// template has no background for throws std::runtime_error).
    void Load(Core::Shared<QuestLibItem> quest);
    void SetIcon(const Core::Shared<Stage::Sprite>& sprite);
    /// The hop, the price fading out and the tick popping in; `onDone` after a short pause.
    Stage::Sequence AnimateStart(std::function<void()> onDone);
    /// Forgets the quest and lets go of the row's own click handlers.
    void Clear();

    Core::Ref<BaseButton> GetButton() const;
    Core::Ref<Stage::Button> GetBgButton() const { return _bgButton; }
    Core::Ref<Stage::RectTransform> PriceIcon() const { return _priceIcon; }
    Core::Ref<Stage::Image> TutorialMask() const { return _tutorialMask; }
    const Core::Shared<QuestLibItem>& CurrentQuest() const { return _currentQuest; }
    int Id() const { return _id; }
    /// "(id=row,q=quest)" for the window's log lines.
    std::string DbgString() const;

    void Bind(Core::Fields& fields) override;

private:
    void OnPriceClick(Core::Ref<BaseButton> button);
    void OnBgClick();
    void Raise();
    std::string BackgroundSprite(int questType) const;

    static inline int _idCounter = 0;

    Core::Ref<Stage::Image> _icon;
    Core::Ref<Stage::Text> _description;
    Core::Ref<TextPriceButton> _button;
    Core::Ref<Stage::Image> _bg;
    Core::Ref<Stage::Button> _bgButton;
    Core::Ref<Stage::RectTransform> _priceIcon;
    Core::Ref<Stage::Image> _tutorialMask;
    std::string _unknownSprite;
    std::string _decoratingSprite;
    std::string _wardrobeSprite;
    std::string _makeupSprite;
    Core::Ref<Stage::RectTransform> _content;
    Core::Ref<Stage::CanvasGroup> _buttonGroup;
    Core::Ref<Stage::Node> _check;
    Core::Ref<Stage::Node> _checkEffect;
    Core::Shared<QuestLibItem> _currentQuest;
    int _id = 0;
};

}  // namespace Quorlin::Game
