#pragma once

#include <list>

#include "base/Object.h"
#include "base/Ref.h"
#include "level/IM3Updatable.h"

namespace Quorlin::Game {

/// The level's per-frame update list: the views and effect waiters that move every frame while a
/// level is loaded. Targets may join or leave during a pass; one that joins is updated in that
/// same pass, one that leaves before its turn is skipped. Using it while inactive throws.
class M3Juggler : public Core::Object {
public:
    M3Juggler();
    ~M3Juggler() override;

    static Core::Ref<M3Juggler> Instance();

    void Activate();
    void ClearAndDeactivate();
    bool IsActive() const { return _isActive; }
    void Add(IM3Updatable* target);
    void Remove(IM3Updatable* target);
    void Update();
    /// Clears `Instance`.
    void Dispose();

private:
    using Targets = std::list<IM3Updatable*>;

    bool _isActive = false;
    bool _isUpdateInProcess = false;
    Targets::iterator _nextTargetNodeForUpdate;
    bool _hasNextTarget = false;
    Targets _targets;
};

}  // namespace Quorlin::Game
