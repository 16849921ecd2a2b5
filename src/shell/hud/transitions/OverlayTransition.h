#pragma once

#include "base/Callback.h"
#include "stage/scene/Component.h"
#include "ui/overlays/Overlay.h"

namespace Quorlin::Game {

/// The component of an overlay's template that plays its show and hide and reports when each is
/// complete. The base does nothing and asks for a tap on the dimming layer to hide.
class OverlayTransition : public Stage::Component, public IOverlayTransition {
    STAGE_COMPONENT(OverlayTransition)

public:
    /// Single callbacks the owner sets, not lists.
    Core::Callback<void()> OnCompleteShowing;
    Core::Callback<void()> OnCompleteHiding;

    void Show() override {}
    void Hide() override {}
    bool NeedClickForHide() const override { return true; }
    void SetOnCompleteHiding(Core::Callback<void()> onCompleteHiding) override {
        OnCompleteHiding = std::move(onCompleteHiding);
    }

    void OnCreated() override;
    void OnDestroy() override;

protected:
    virtual void Prepare() {}
    virtual void RegisterListeners() {}
    virtual void RemoveListeners() {}
    void OnCompleteShow();
    void OnCompleteHide();
};

/// The transitions of the chapter-complete, decor and return rewards: the show lifts the
/// location's curtain and is complete at once; the hide is complete at once.
class CurtainRewardTransition : public OverlayTransition {
public:
    void Show() override;
    void Hide() override { OnCompleteHide(); }
};

class ChapterCompleteTransition : public CurtainRewardTransition {
    STAGE_COMPONENT(ChapterCompleteTransition)
};
class DecorRewardTransition : public CurtainRewardTransition {
    STAGE_COMPONENT(DecorRewardTransition)
};
class ReturnRewardTransition : public CurtainRewardTransition {
    STAGE_COMPONENT(ReturnRewardTransition)
};

}  // namespace Quorlin::Game
