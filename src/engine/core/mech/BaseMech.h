#pragma once

#include <string>
#include <typeinfo>

#include "base/Object.h"
#include "base/Ref.h"

namespace Quorlin::Engines {

class BaseLevel;
class BaseMechApi;
class BaseMechDescriptor;

/// What every mech shows of itself.
class IMech {
public:
    virtual ~IMech() = default;
    virtual int Id() const = 0;
    virtual const BaseMechDescriptor& Descriptor() const = 0;
    virtual std::string Name() const = 0;
};

/// A mech's share of a round state snapshot.
class BaseMechState {
public:
    virtual ~BaseMechState() = default;
};

/// One plug-in rule of a level round. Mechs are made anew for every load, meet one another
/// through the round's mech API and are disposed by the round's Clear.
class BaseMech : public Core::Object, public virtual IMech {
public:
    int Id() const override { return _id; }
    const BaseMechDescriptor& Descriptor() const override;
    std::string Name() const override;

    /// Keeps the descriptor and takes the id from it.
    virtual void Init(const Core::Shared<BaseMechDescriptor>& descriptor, BaseMechApi& api);
    virtual void Load(BaseLevel& level) { (void)level; }
    /// A loading result code; 1 (not ready) asks to be called again in the next pass.
    virtual int TryPostLoad(BaseLevel& level) {
        (void)level;
        return 0;
    }
    /// Lower starts first.
    virtual int StartOrder() const { return 0; }
    virtual void Start() {}
    virtual void Dispose() = 0;
    /// Round state snapshots; a mech without state returns null and ignores the others.
    virtual Core::Shared<BaseMechState> CreateState() { return nullptr; }
    virtual void SaveState(BaseMechState& state) { (void)state; }
    virtual void LoadState(const BaseMechState& state) { (void)state; }

    /// Set by the round's post-load passes.
    bool isPostLoaded = false;

private:
    int _id = 0;
    Core::Shared<BaseMechDescriptor> _descriptor;
};

/// A mech that works with the mech API class TApi; a round whose API is not a TApi makes
/// Init fail with std::bad_cast.
template <class TApi>
class BaseMechT : public BaseMech {
public:
    void Init(const Core::Shared<BaseMechDescriptor>& descriptor, BaseMechApi& api) override {
        BaseMech::Init(descriptor, api);
        auto* typed = dynamic_cast<TApi*>(&api);
        if (!typed) throw std::bad_cast();
        this->api = Core::Ref<TApi>(typed);
    }

protected:
    Core::Ref<TApi> api;
};

}  // namespace Quorlin::Engines
