#pragma once

#include <cstdint>

#include "base/Callback.h"
#include "base/Ref.h"
#include "ui/windows/Window.h"

namespace Quorlin::Game {

class RateUsController;
class RateUsWindowLibItem;

/// What every rate-us window shares: the record it shows (the one the rules prepared, or the last
/// one), the answer routine that sends a top rating to the review or the store and a lower one to
/// the support mail or another page, the done callback that runs once per showing, and the close
/// trigger that counts as "not now" until an answer was given. The window object is reused, so
/// every showing starts from `Load` with the answer, the destroyed mark and the listeners anew.
class BaseRateUsWindow : public Window {
public:
    static constexpr int TopRating = 5;

    /// Whether a rating below the top one still runs the done callback as it closes.
    BaseRateUsWindow& SetNeedToCallback(bool value);
    virtual void Load(Core::Callback<void()> onDone);
    void OnCloseTriggered() override;

    bool RateClicked() const { return _onRateClicked; }
    int CurrentRate() const { return _currentRate; }
    const Core::Shared<RateUsWindowLibItem>& LibItem() const { return _libItem; }

protected:
    /// The common answer: the record's action for the rating, the rating recorded, then the close
    /// (`needClose`) with or without the done callback.
    void OnRateBtnClick(bool needClose, bool withCallback);
    void CloseWithCallback();
    /// The in-app review when the native limit allows it (true), else the store link (false).
    bool OpenNative();
    /// The record's link for the current rating: positive from `goodRatingMinValue` on.
    void MoveToStore();
    /// Runs the done callback once and forgets it.
    void RunDone();
    void LogOpen(std::int32_t counter);
    void LogRate(int rating);
    void LogClose(std::int32_t counter);
    static Core::Ref<RateUsController> Controller();

    void ReloadContent() override;
    void ClearOnDestroy(bool restart) override;

    Core::Callback<void()> _onDone;
    bool _onRateClicked = false;
    int _currentRate = 0;
    Core::Shared<RateUsWindowLibItem> _libItem;
    bool _needCloseCallback = true;
    /// Set when the window is cleared after a showing: its routines and tweens stop.
    bool _isDestroyed = false;
};

}  // namespace Quorlin::Game
