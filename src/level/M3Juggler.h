#pragma once

#include <list>
#include <memory>

#include "base/Object.h"
#include "base/Ref.h"
#include "level/IM3Updatable.h"

namespace Quorlin::Game {

/// The level's per-frame update list: the views and effect waiters that move every frame while a
/// level is loaded. Targets may join or leave during a pass; one that joins is updated in that
/// same pass, one that leaves before its turn is skipped. Using it while inactive throws.
/// A target that is an object is watched itself and must be owned when it joins; another is
/// watched through the owner given with it, and with none given it must leave before it goes
/// (as the effects' waiters do on destruction). A watched target gone without leaving is dropped,
/// never called, and one that runs is kept alive until its update returns.
class M3Juggler : public Core::Object {
public:
    M3Juggler();
    ~M3Juggler() override;

    static Core::Ref<M3Juggler> Instance();

    void Activate();
    void ClearAndDeactivate();
    bool IsActive() const { return _isActive; }
    void Add(IM3Updatable* target);
    /// A target that is not an object itself (an effect's waiter) lives as long as `owner`.
    void Add(IM3Updatable* target, Core::Ref<Core::Object> owner);
    void Remove(IM3Updatable* target);
    void Update();
    /// Clears `Instance`.
    void Dispose();

private:
    struct Target {
        IM3Updatable* target;  ///< called only while `watch` lives (or when nothing watches it)
        std::weak_ptr<Core::Object> watch;
        bool watched;
        bool Gone() const;
    };
    using Targets = std::list<Target>;

    bool _isActive = false;
    bool _isUpdateInProcess = false;
    Targets::iterator _nextTargetNodeForUpdate;
    bool _hasNextTarget = false;
    Targets _targets;
};

}  // namespace Quorlin::Game
