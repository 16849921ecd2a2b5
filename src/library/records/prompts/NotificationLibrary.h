#pragma once

#include <string>

#include "library/core/frame/BaseItemListLibrary.h"
#include "library/records/prompts/NotificationLibItem.h"

namespace Quorlin::Game {

/// The local notifications' texts.
class NotificationLibrary : public BaseItemListLibrary<NotificationLibrary, NotificationLibItem> {
public:
    NotificationLibrary();

    /// The first record whose `name` equals the identifier exactly, or absent.
    Core::Shared<NotificationLibItem> GetItemByIdentifier(const std::string& identifier) const;
};

}  // namespace Quorlin::Game
