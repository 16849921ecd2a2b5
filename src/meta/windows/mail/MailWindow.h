#pragma once

#include <string>
#include <vector>

#include "base/Callback.h"
#include "library/records/prompts/PlatformActionLibItem.h"
#include "library/rewards/Drops.h"
#include "monetization/social/Letter.h"
#include "ui/windows/Window.h"

namespace Quorlin::Stage {
class Image;
class Node;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

class PriceGroup;
class UserAvatar;

/// One letter of the inbox: the friend's picture and name, the letter's text, its small gift
/// (currency, a boost or lives) and the button that invites the friend or sends a request.
class MailInboxItem : public Stage::Component {
    STAGE_COMPONENT(MailInboxItem)

public:
    static constexpr int MAX_NAME_LENGTH = 20;
    static constexpr int GiftDropsPerPart = 100;
    static constexpr float GiftFlightTime = 0.5f;
    static constexpr const char* DropPlaceTag = "mail_window";

    /// Runs with the row once its gift has landed on the HUD.
    Core::Callback<void(Core::Ref<MailInboxItem>)> OnCompleteApplyDrops;

    void Load(const Letter& letter);
    /// The name, or its first `maxLength` characters followed by "..." when longer.
    void SetFriendName(const std::string& name, int maxLength);
    /// Grants the gift while the gift count has not passed the record's limit.
    void ApplyViralityDrop();
    void OnClick_ActionBtn();

    const Letter& GetLetter() const { return _letter; }
    const Drops& TargetDrops() const { return _targetDrops; }
    bool HasDropSource() const { return static_cast<bool>(_dropSourceTransform); }

    void Bind(Core::Fields& fields) override;
    void OnCreated() override;
    void OnDestroy() override;

private:
    void OnActionButton(Core::Ref<BaseButton> /*button*/) { OnClick_ActionBtn(); }
    void OnComplete_ApplyDrops();
    static void ShowGift(const Core::Ref<PriceGroup>& view, const Core::Shared<DropItem>& item);

    Core::Ref<UserAvatar> _avatar;
    Core::Ref<Stage::Text> _friendName;
    Core::Ref<Stage::Text> _inboxText;
    Core::Ref<PriceGroup> _priceGroup;
    Core::Ref<PriceGroup> _boostGroup;
    Core::Ref<PriceGroup> _livesGroup;
    Core::Ref<BaseButton> _actionButton;
    Core::Ref<Stage::Image> _actionButtonImage;
    std::string _inviteSprite;
    std::string _requestSprite;

    Letter _letter;
    Drops _targetDrops;
    PlatformActionLibItem::DropList _targetDropItem;
    Core::Ref<Stage::Node> _dropSourceTransform;
};

/// The inbox of letters from friends of a social network. Nothing fills it yet, so every
/// opening shows its empty state over the short background.
class MailWindow : public Window {
    STAGE_COMPONENT(MailWindow)

public:
    static constexpr float WebScrollSensitivity = 50.0f;

    /// `onClose` runs once the window has hidden.
    void Load(Core::Callback<void()> onClose);
    void RemoveItem(const Core::Ref<MailInboxItem>& item);
    const std::vector<Core::Ref<MailInboxItem>>& InboxItems() const { return _inboxItems; }

    void Bind(Core::Fields& fields) override;

protected:
    void ReloadContent() override;
    void OnCompleteHiding() override;
    void ClearOnDestroy(bool restart) override;

private:
    Core::Ref<Stage::ScrollRect> _lettersScrollRect;
    Core::Ref<Stage::Node> _itemTemplate;
    Core::Ref<Stage::Text> _description;
    Core::Ref<Stage::RectTransform> _bg;
    float _withMailsHeight = 0;
    float _withoutMailsHeight = 0;
    std::vector<Core::Ref<MailInboxItem>> _inboxItems;
    Core::Callback<void()> _onClose;
};

}  // namespace Quorlin::Game
