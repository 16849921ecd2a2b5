#pragma once

#include <vector>

#include "library/core/frame/BaseItemListLibrary.h"
#include "library/records/characters/AvatarsLibItem.h"

namespace Quorlin::Game {

/// The player avatars.
class AvatarsLibrary : public BaseItemListLibrary<AvatarsLibrary, AvatarsLibItem> {
public:
    AvatarsLibrary();

    /// A uniformly random avatar of the library; throws "Avatars list is empty!" without one.
    Core::Shared<AvatarsLibItem> GetRandomAvatar() const;
    static Core::Shared<AvatarsLibItem> GetRandomAvatarFromList(
        const std::vector<Core::Shared<AvatarsLibItem>>& avatars);
};

}  // namespace Quorlin::Game
