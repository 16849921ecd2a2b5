#pragma once

#include "base/Callback.h"
#include "base/Ref.h"
#include "library/rewards/Drops.h"
#include "ui/windows/Window.h"

namespace Quorlin::Stage {
class Image;
class Text;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

/// Presents a boost that was granted; the take and close buttons close it. Its opener exists,
/// nothing calls it.
class NewBoostWindow : public Window {
    STAGE_COMPONENT(NewBoostWindow)

public:
    void Load(const Drops& drops, Core::Callback<void()> onDone);
    void Bind(Core::Fields& fields) override;

protected:
    void AttachListeners() override;
    void DetachListeners() override;
    /// The content has hidden: the caller hears of it.
    void OnCompleteHiding() override;

private:
    void OnTakeClick(Core::Ref<BaseButton> button);

    Core::Ref<Stage::Image> _boostImage;
    Core::Ref<Stage::Text> _countLabel;
    Core::Ref<Stage::Text> _description;
    Core::Ref<BaseButton> _takeButton;
    Core::Callback<void()> _onDone;
};

}  // namespace Quorlin::Game
