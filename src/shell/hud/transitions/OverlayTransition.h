#pragma once

#include "base/Callback.h"
#include "stage/scene/Component.h"
#include "ui/overlays/Overlay.h"

namespace Quorlin::Game {

/// The show and hide animation of a full-screen overlay, on the overlay's template: the overlay
/// starts it and hears when each is complete. When first active it prepares and registers its
/// listeners; when destroyed it removes them.
class OverlayTransition : public Stage::Component, public IOverlayTransition {
public:
    /// Single callbacks the owner sets (not lists of subscribers).
    void SetOnCompleteShowing(Core::Callback<void()> onCompleteShowing) {
        _onCompleteShowing = std::move(onCompleteShowing);
    }
    void SetOnCompleteHiding(Core::Callback<void()> onCompleteHiding) override {
        _onCompleteHiding = std::move(onCompleteHiding);
    }

    virtual void Prepare() {}
    void Show() override {}
    void Hide() override {}
    virtual void RegisterListeners() {}
    virtual void RemoveListeners() {}
    bool NeedClickForHide() const override { return true; }

    void OnCreated() override;
    void OnDestroy() override;

protected:
    void OnCompleteShow();
    void OnCompleteHide();

private:
    Core::Callback<void()> _onCompleteShowing;
    Core::Callback<void()> _onCompleteHiding;
};

}  // namespace Quorlin::Game
