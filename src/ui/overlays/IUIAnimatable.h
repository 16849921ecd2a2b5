#pragma once

namespace Quorlin::Game {

/// A part of the UI that can be prepared, shown, hidden and cleared as one animation (overlays,
/// value groups).
class IUIAnimatable {
public:
    virtual ~IUIAnimatable() = default;
    virtual void PrepareForAnimation(float delay) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void ClearAnimation() = 0;
};

}  // namespace Quorlin::Game
