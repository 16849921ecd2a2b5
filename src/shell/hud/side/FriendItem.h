#pragma once

#include <cstdint>
#include <string>

#include "base/Ref.h"
#include "library/records/prompts/PlatformActionLibItem.h"
#include "stage/scene/Component.h"

namespace Quorlin::Stage {
class Node;
class RectTransform;
class Text;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

class BaseButton;
class DummyButton;
class User;
class UserAvatar;

/// One friend of the friends feed: an empty place that invites a friend until one is loaded,
/// then the friend's avatar, with an invite or request button and the daily gift's mark.
class FriendItem : public Stage::Component {
    STAGE_COMPONENT(FriendItem)

public:
    enum class EPlatformActionType : std::int32_t { invite = 0, request = 1 };

    void Init(Core::Ref<Stage::RectTransform> viewport, Core::Shared<PlatformActionLibItem> action, bool giftsAllowed);
    /// The friend shown; none shows the add-friend place.
    void Load(Core::Shared<User> user, EPlatformActionType actionType);
    /// Loads the avatar when the item is inside the list's viewport (or when forced).
    void UpdateAvatar(bool force);
    const Core::Shared<User>& Friend() const { return _user; }
    bool GiftShown() const;
    void HideGift();
    /// The text that the tap hands to the platform (logged; no platform takes it on phones).
    std::string LastActionLog() const { return _lastActionLog; }

    void Bind(Core::Fields& fields) override;
    void OnDestroy() override;

private:
    void OnActionClick(Core::Ref<BaseButton> button);
    bool InsideViewport() const;
    /// The gift is offered for requests while the action's daily limit allows one more.
    bool GiftAvailable() const;

    Core::Ref<UserAvatar> _avatar;
    Core::Ref<Stage::Node> _addFriendPlaceholder;
    Core::Ref<DummyButton> _actionBtn;
    Core::Ref<Stage::Node> _gift;
    Core::Ref<Stage::Text> _addFriendLabel;
    Core::Ref<Stage::Text> _friendName;
    Core::Ref<Stage::RectTransform> _viewport;
    Core::Shared<User> _user;
    Core::Shared<PlatformActionLibItem> _action;
    EPlatformActionType _actionType = EPlatformActionType::invite;
    bool _giftsAllowed = false;
    std::string _lastActionLog;
};

}  // namespace Quorlin::Game
