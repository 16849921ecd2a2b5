#pragma once

#include <glm/vec2.hpp>

#include <string>
#include <vector>

#include "base/Enum.h"
#include "base/Ref.h"
#include "base/fields/Fields.h"
#include "stage/scene/Component.h"
#include "stage/tween/Tween.h"

namespace Quorlin::Stage {
class CanvasGroup;
class Image;
class Node;
class Sprite;
class Text;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

class BaseDropItem;
class Drops;

/// One day of the scrollable daily-bonus window: the day's title, its reward (boosts in up to two
/// rows, a currency amount, a decor card or unlimited lives), a check once collected, a bigger
/// glowing cell for today and the countdown on tomorrow's. The window sets it on every visit.
class UiDailyBonusItemScrollable : public Stage::Component {
    STAGE_COMPONENT(UiDailyBonusItemScrollable)

public:
    enum class EState { Passed = 0, Current = 1, Next = 2, Closed = 3, Last = 4 };
    /// Kinds of a day's reward; kept for the content's sake, nothing reads them.
    enum class DailyBonusType { Boost = 0, Hard = 1, Decor = 2, Skin = 3 };

    static constexpr float FadeInDuration = 0.3f;
    static constexpr float SingleBoostSize = 200.0f;
    static constexpr int HardCurrencyId = 2;
    static constexpr const char* MoneySprite = "pic_money";
    static constexpr const char* InfiniteLivesSprite = "ico_unlimited_heart";

    /// Sets the state on the cell's own look: today's cell is `_scaleCoeff` times its own size,
    /// however often the window sets it again.
    void SetState(EState state);
    EState State() const { return _eState; }
    /// The day's reward: boosts first, else hard currency, decor, unlimited lives, else the dummy.
    void SetDrop(const Drops& drops);
    void SetTime(const std::string& text);
    void SetDate(const std::string& text);
    void EnableTutorialElement();
    /// Today's particles, and the cell's fade-in for the window's sequence.
    Stage::Tween PlayAnimation();
    void DisableImageAndParticles();
    void HideArrow();

    Core::Ref<Stage::Text> DayText() const { return _dayText; }
    Core::Ref<Stage::Text> NextBonusTime() const { return _nextBonusTime; }
    Core::Ref<Stage::Text> ItemName() const { return _itemNameText; }
    Core::Ref<Stage::Text> CurrencyCount() const { return _currencyCount; }
    Core::Ref<Stage::Image> PresentImage() const { return _presentImg; }
    Core::Ref<Stage::Image> CardImage() const { return _cardImg; }
    Core::Ref<Stage::Node> CheckIcon() const { return _checkIcoGO; }
    const std::vector<Core::Ref<BaseDropItem>>& BoostItems() const { return _boostItems; }
    glm::vec2 Size() const;

    void Bind(Core::Fields& fields) override;
    void OnCreated() override;
    void OnDestroy() override;

private:
    void RememberLook();
    void ResetLook();
    void ResetReward();
    void SetBoostInfo(const Drops& drops);
    void SetDecorSkin(const Drops& drops, const std::string& itemName, bool check);
    void SetupPresentImage(const std::string& spriteName, const std::string& itemName);
    void SetHardDropImage(const std::string& itemName);
    void SetInfiniteLivesImage(const std::string& itemName);
    void SetDummyImage();
    void ShowDecorPicture(const Core::Shared<Stage::Sprite>& card, int skinId);
    void SetItemName(const std::string& name);

    Core::Ref<Stage::CanvasGroup> _canvasGroup;
    Core::Ref<Stage::Image> _presentImg;
    Core::Ref<Stage::Text> _currencyCount;
    Core::Ref<Stage::Node> _hardText;
    Core::Ref<Stage::Image> _cardImg;
    Core::Ref<Stage::Image> _npcSkinImage;
    std::vector<Core::Ref<BaseDropItem>> _boostItems;
    Core::Ref<Stage::Node> _checkIcoGO;
    std::vector<Core::Ref<Stage::Node>> _particles;
    Core::Ref<Stage::Image> _uppedDayBg;
    Core::Color _upperDayPassedColor{1, 1, 1, 1};
    Core::Ref<Stage::Text> _nextBonusTime;
    Core::Ref<Stage::Image> _footer;
    Core::Color _decorColor{1, 1, 1, 1};
    Core::Color _skinColor{1, 1, 1, 1};
    Core::Color _checkColor{1, 1, 1, 1};
    Core::Ref<Stage::Text> _itemNameText;
    Core::Ref<Stage::Text> _dayText;
    Core::Ref<Stage::Image> _rightArrow;
    float _scaleCoeff = 1.2f;
    Core::Ref<Stage::Node> _tutorialElement;
    Core::Ref<Stage::Node> _currentDayShine;
    std::vector<Core::Ref<Stage::Node>> _currentDayInsideParticles;
    EState _eState = EState::Closed;

    // The template's look, which every state starts from.
    bool _lookKept = false;
    glm::vec2 _size{0.0f};
    Core::Color _dayBgColor{1, 1, 1, 1};
    Core::Color _footerColor{1, 1, 1, 1};
    std::vector<glm::vec2> _boostSizes;
    std::vector<bool> _boostShown;
    bool _secondRowShown = false;
    int _decorRequest = 0;
    bool _dropShowsCheck = false;
};

}  // namespace Quorlin::Game

ENUM_NAMES(Quorlin::Game::UiDailyBonusItemScrollable::EState, Passed, Current, Next, Closed, Last);
ENUM_NAMES(Quorlin::Game::UiDailyBonusItemScrollable::DailyBonusType, Boost, Hard, Decor, Skin);
