#pragma once

#include "meta/windows/rateus/BaseRateUsWindow.h"

namespace Quorlin::Stage {
class Text;
}

namespace Quorlin::Game {

/// The "thumbsUp" window: a like (the top rating) and a dislike (the lowest), each answering at
/// once and closing with the done callback.
class RateUsWindow2 : public BaseRateUsWindow {
    STAGE_COMPONENT(RateUsWindow2)

public:
    void Load(Core::Callback<void()> onDone) override;
    void OnLikeClick();
    void OnDislikeClick();

    void Bind(Core::Fields& fields) override;

protected:
    void AttachListeners() override;
    void DetachListeners() override;
    /// The description's text; the starless window shows the long one.
    virtual const std::string& DescriptionText();

private:
    void OnLikeButton(Core::Ref<BaseButton> /*button*/) { OnLikeClick(); }
    void OnDislikeButton(Core::Ref<BaseButton> /*button*/) { OnDislikeClick(); }

    Core::Ref<Stage::Text> _description;
    Core::Ref<BaseButton> _likeBtn;
    Core::Ref<BaseButton> _dislikeBtn;
};

/// The "starless" window: the thumbs window with the long description.
class RateUsWindow4 : public RateUsWindow2 {
    STAGE_COMPONENT(RateUsWindow4)

protected:
    const std::string& DescriptionText() override;
};

}  // namespace Quorlin::Game
