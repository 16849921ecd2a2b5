#pragma once

#include <stdexcept>
#include <typeinfo>

#include "base/Object.h"
#include "base/Ref.h"
#include "engine/core/mech/BaseMech.h"
#include "level/views/IMechView.h"

namespace Quorlin::Game {

/// The base of the views that show one engine mech each. The round view drives the life cycle:
/// made by the factory and bound with SetMech; PerformLoad, then PerformPostLoad, in loading
/// order (the input view's post-load last); BeginWork once when the level starts; Dispose at a
/// page switch or when the level clears. A view is never reused after Dispose.
class MechView : public Core::Object, public IMechView {
public:
    Engines::BaseMech* BaseMech() const override { return _baseMech.Get(); }
    virtual void SetMech(Engines::BaseMech& mech) { _baseMech = Core::Ref<Engines::BaseMech>(&mech); }
    void Load() { PerformLoad(); }
    void PostLoad() { PerformPostLoad(); }
    virtual void Dispose() { _baseMech.Reset(); }
    virtual void BeginWork() {}
    /// Views load in ascending order; equal orders keep the engine's mech order.
    virtual int LoadingOrder() const { return 0; }

protected:
    virtual void PerformLoad() = 0;
    virtual void PerformPostLoad() {}

    Core::Ref<Engines::BaseMech> _baseMech;
};

/// A mech view of the engine mech class T; its own clean-up is PerformClear.
template <class T>
class MechViewT : public MechView {
public:
    void SetMech(Engines::BaseMech& mech) override {
        // Checked first: a refused mech leaves the view as it was.
        auto* typed = dynamic_cast<T*>(&mech);
        if (!typed) throw std::bad_cast();
        MechView::SetMech(mech);
        _mech = Core::Ref<T>(typed);
    }
    void Dispose() override {
        PerformClear();
        _mech.Reset();
        MechView::Dispose();
    }

protected:
    virtual void PerformClear() = 0;

    Core::Ref<T> _mech;
};

}  // namespace Quorlin::Game
