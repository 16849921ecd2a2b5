/*
 * Fills the process's registry from the lists the game's subclass returns, then serves lookups by
 * id and builds the input factory and replay coders on demand. Registration publishes the instance
 * first, then takes colours, then mechs; a duplicate id in either list aborts it.
 */
#include "engine/core/BaseM3.h"

#include <fmt/format.h>

#include "engine/core/M3Exception.h"
#include "engine/core/board/BoardMechDescriptor.h"
#include "engine/core/input/IInputActionFactory.h"
#include "engine/core/mech/BaseMechDescriptor.h"
#include "engine/core/replay/BaseReplay.h"
#include "engine/core/round/BaseLevelRound.h"

namespace Quorlin::Engines {

// Runs from `Create`, after construction: `shared_from_this` needs a shared owner, and the virtual
// Enumerate calls must reach the game's overrides.
void BaseM3::Register() {
    // Stays outside the try, since the catch would otherwise reset the first registry when a
    // second is refused.
    if (_instance) throw M3Exception("BaseM3", "instance already created!");
    // Registered before anything else, so descriptor code may reach the registry.
    _instance = Core::Shared<BaseM3>(std::static_pointer_cast<BaseM3>(shared_from_this()));
    try {
        RegisterColors();
        RegisterMechs();
    } catch (...) {
        // A registry that failed half-way must not stand as the process's registry.
        _instance.Reset();
        throw;
    }
}

void BaseM3::RegisterColors() {
    for (auto& descriptor : EnumerateColorDescriptors()) {
        // Read before the descriptor is moved into the map, as the error text and the id list
        // still need it.
        const int id = descriptor.Id();
        if (!_colorsById.TryEmplace(id, std::move(descriptor)).second)
            throw M3Exception("BaseM3", fmt::format("colour id {} registered twice!", id));
        _colorIds.push_back(id);
    }
    _colorCount = static_cast<int>(_colorIds.size());
}

void BaseM3::RegisterMechs() {
    // The core's board descriptor goes in first, so it leads `Mechs()` and a game descriptor that
    // reuses its id is the one refused.
    std::vector<Core::Shared<BaseMechDescriptor>> descriptors{Core::MakeShared<BoardMechDescriptor>()};
    for (auto& descriptor : EnumerateMechDescriptors()) descriptors.push_back(std::move(descriptor));
    for (auto& descriptor : descriptors) {
        const int id = descriptor->Id();
        // The map gets a shared copy, because the same descriptor is moved into `_mechs` below.
        if (!_mechsById.TryEmplace(id, descriptor).second)
            throw M3Exception("BaseM3", fmt::format("mech id {} registered twice!", id));
        _mechIds.push_back(id);
        _mechs.push_back(std::move(descriptor));
    }
}

std::string BaseM3::GetLoadingResultMessageByCode(int code) const {
    switch (code) {
        case BaseLevelLoadingResultCode::OK:
            return "OK";
        case BaseLevelLoadingResultCode::NOT_READY:
            return "NOT_READY";
        case BaseLevelLoadingResultCode::INFINITE_POST_LOAD_LOOP_DETECTED:
            return "INFINITE_POST_LOAD_LOOP_DETECTED";
        default:
            return fmt::format("Not implemented loading result message for code: {}!", code);
    }
}

const BaseM3::ColorDescriptor* BaseM3::FindColorById(int id) const { return _colorsById.Find(id); }

const BaseMechDescriptor* BaseM3::FindMechById(int id) const {
    const auto* descriptor = _mechsById.Find(id);
    return descriptor ? descriptor->Get() : nullptr;
}

// Made on first call rather than in the constructor, where the game's override of the factory
// method could not be reached yet.
IInputActionFactory& BaseM3::InputActionFactory() {
    if (!_inputActionFactory) _inputActionFactory = CreateInputActionFactory();
    return *_inputActionFactory;
}

BaseReplayEncoder& BaseM3::ReplayEncoder() {
    if (!_replayEncoder) _replayEncoder = CreateReplayEncoder();
    return *_replayEncoder;
}

BaseReplayDecoder& BaseM3::ReplayDecoder() {
    if (!_replayDecoder) _replayDecoder = CreateReplayDecoder();
    return *_replayDecoder;
}

}  // namespace Quorlin::Engines
