#pragma once

#include <string>

#include "base/Ref.h"
#include "stage/scene/Component.h"

namespace Quorlin::Stage {
class CanvasGroup;
class Image;
class Node;
class Sprite;
class Text;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

/// One cell of the decor reward overlay: the won variant's preview picture (a spinner until it
/// arrives), a lock with the chapter that opens it, sparkles, and a character-skin badge.
class DecorRewardItem : public Stage::Component {
    STAGE_COMPONENT(DecorRewardItem)

public:
    /// Loading look: no picture, no lock, no sparkles, no character skin.
    void SetDefault();
    void SetLock(const std::string& description);
    void SetIco(const Core::Shared<Stage::Sprite>& sprite);
    void SetNpcSkinIco(const Core::Shared<Stage::Sprite>& sprite);

    bool IsLockShown() const;
    std::string LockDescription() const;
    bool HasIco() const;
    /// The fading group of the picture, the item's own group when it has none.
    Core::Ref<Stage::CanvasGroup> IconGroup() const;

    void Bind(Core::Fields& fields) override;

private:
    Core::Ref<Stage::Image> _ico;
    Core::Ref<Stage::Node> _icoGO, _loadingGO, _lockGO;
    Core::Ref<Stage::Text> _lockDescription;
    Core::Ref<Stage::Node> _particles, _npcSkinGroup;
    Core::Ref<Stage::Image> _npcSkinIco;
    Core::Ref<Stage::CanvasGroup> _iconGroup;
};

}  // namespace Quorlin::Game
