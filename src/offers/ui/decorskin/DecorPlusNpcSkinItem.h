#pragma once

#include "base/Ref.h"
#include "ui/widgets/BaseButton.h"

namespace Quorlin::Stage {
class Image;
class Node;
class Sprite;
class Text;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

class NpcSkinLibItem;

/// One reward of a decor plus skin offer's strip, a button: the preview of a room decor's skin or
/// of a character's skin, a download or loading icon while the picture is not there, and a bubble
/// with the skin's name.
class DecorPlusNpcSkinItem : public BaseButton {
    STAGE_COMPONENT(DecorPlusNpcSkinItem)

public:
    /// The preview of the decor skin of that id, in the skin's own state.
    void Load(int decorSkinId);
    /// The small preview ("preview_small_" and the skin's id) from the skin's own bundle.
    void Load(const Core::Shared<NpcSkinLibItem>& skin);

    void ShowTextBubble();
    void HideTextBubble();
    /// The picture is not there: the download icon while downloads wait (paused or offline),
    /// else the loader.
    void ShowLoadingIcon();
    void HideLoadingIcon();
    bool BubbleShown() const;

    void Bind(Core::Fields& fields) override;

private:
    void OnPicture(Core::Shared<Stage::Sprite> sprite);

    Core::Ref<Stage::Image> _image;
    Core::Ref<Stage::Node> _downloadIcon, _loaderIcon, _textBubble;
    Core::Ref<Stage::Text> _descriptionBubbleText;
};

}  // namespace Quorlin::Game
