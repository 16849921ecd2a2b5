#pragma once

#include "net/assets/downloads/AssetsManager.h"

namespace Quorlin::Game {

/// The background downloader's view of the story through the player's quest controller: its
/// chapter order and its two chapter-complete events.
class PlayerChapterSource : public IAssetsChapterSource {
public:
    int CurrentChapterOrder() override;
    void Subscribe(AssetsManager& manager) override;
    void Unsubscribe(AssetsManager& manager) override;
};

}  // namespace Quorlin::Game
