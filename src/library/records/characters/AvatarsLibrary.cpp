/*
 * Picks random avatars, either from the whole library or from a list the caller has narrowed down.
 */
#include "library/records/characters/AvatarsLibrary.h"

#include "base/Random.h"
#include "library/core/frame/LibraryError.h"

namespace Quorlin::Game {

AvatarsLibrary::AvatarsLibrary() : BaseItemListLibrary("avatars", false) {}

Core::Shared<AvatarsLibItem> AvatarsLibrary::GetRandomAvatar() const {
    return GetRandomAvatarFromList(EnumerateItems());
}

Core::Shared<AvatarsLibItem> AvatarsLibrary::GetRandomAvatarFromList(
    const std::vector<Core::Shared<AvatarsLibItem>>& avatars) {
    // An empty list has no valid index, so it must be refused before the draw.
    if (avatars.empty()) throw LibraryError("Avatars list is empty!");
    // Relies on Range leaving out its upper bound: three avatars give Range(0, 3), and index 3
    // would lie past the end.
    return avatars[Core::Random::Range(0, static_cast<int>(avatars.size()))];
}

}  // namespace Quorlin::Game
