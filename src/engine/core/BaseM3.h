#pragma once

#include <string>
#include <utility>
#include <vector>

#include "base/InsertionMap.h"
#include "base/Object.h"
#include "base/Ref.h"

namespace Quorlin::Engines {

class BaseBoardMech;
class BaseMechApi;
class BaseMechDescriptor;
class BaseReplay;
class BaseReplayDecoder;
class BaseReplayEncoder;
class IInputActionFactory;

/// The process-wide registry through which the engine core reaches the game: the project and
/// its versions, the mech descriptors in their fixed order, and the factories of the objects
/// whose class only the game knows. Made once with Create, never replaced.
class BaseM3 : public Core::Object {
public:
    /// A registered colour, immutable.
    class ColorDescriptor {
    public:
        ColorDescriptor(int id, std::string name) : _id(id), _name(std::move(name)) {}
        int Id() const { return _id; }
        const std::string& Name() const { return _name; }

    private:
        int _id;
        std::string _name;
    };

    static constexpr int CORE_VERSION = 3;

    /// Builds the registry and registers it; a second registry is the engine error
    /// "instance already created!" and leaves the first in place.
    template <class T, class... A>
    static Core::Shared<T> Create(A&&... args) {
        auto registry = Core::MakeShared<T>(std::forward<A>(args)...);
        registry->Register();
        return registry;
    }

    /// The one registry of the process; empty until the first is created.
    static Core::Ref<BaseM3> Instance() { return Core::Ref<BaseM3>(_instance); }
    /// Lets tests build registries of their own one after another; play never calls it.
    static void ResetInstanceForTesting() { _instance.Reset(); }

    const std::vector<int>& ColorIds() const { return _colorIds; }
    int ColorCount() const { return _colorCount; }
    const std::vector<int>& MechIds() const { return _mechIds; }
    const std::vector<Core::Shared<BaseMechDescriptor>>& Mechs() const { return _mechs; }

    virtual const std::string& ProjectName() const = 0;
    /// Exactly three characters: the replay header writes it at a fixed width.
    virtual const std::string& ProjectNameCode() const = 0;
    virtual int Version() const = 0;
    virtual int MinorVersion() const = 0;
    virtual std::vector<ColorDescriptor> EnumerateColorDescriptors() const = 0;
    /// The game's own descriptors, without the core ones.
    virtual std::vector<Core::Shared<BaseMechDescriptor>> EnumerateMechDescriptors() const = 0;
    virtual Core::Shared<BaseMechApi> CreateMechApi() const = 0;
    virtual Core::Shared<BaseBoardMech> CreateBoardMech() const = 0;
    virtual Core::Shared<BaseReplay> CreateReplay() const = 0;
    virtual Core::Shared<IInputActionFactory> CreateInputActionFactory() const = 0;
    virtual Core::Shared<BaseReplayEncoder> CreateReplayEncoder() const = 0;
    virtual Core::Shared<BaseReplayDecoder> CreateReplayDecoder() const = 0;
    /// The core answers 0, 1 and 2.
    virtual std::string GetLoadingResultMessageByCode(int code) const;
    virtual bool RoundStatesSupported() const = 0;

    int CoreVersion() const { return CORE_VERSION; }
    /// Null when no colour has the id.
    const ColorDescriptor* FindColorById(int id) const;
    /// Null when no mech descriptor has the id.
    const BaseMechDescriptor* FindMechById(int id) const;

    /// Each made on first use and kept.
    IInputActionFactory& InputActionFactory();
    BaseReplayEncoder& ReplayEncoder();
    BaseReplayDecoder& ReplayDecoder();

protected:
    BaseM3() = default;

private:
    void Register();
    void RegisterColors();
    void RegisterMechs();

    static inline Core::Shared<BaseM3> _instance;

    std::vector<int> _colorIds;
    int _colorCount = 0;
    Core::InsertionMap<int, ColorDescriptor> _colorsById;
    std::vector<int> _mechIds;
    std::vector<Core::Shared<BaseMechDescriptor>> _mechs;
    Core::InsertionMap<int, Core::Shared<BaseMechDescriptor>> _mechsById;
    Core::Shared<IInputActionFactory> _inputActionFactory;
    Core::Shared<BaseReplayEncoder> _replayEncoder;
    Core::Shared<BaseReplayDecoder> _replayDecoder;
};

}  // namespace Quorlin::Engines
