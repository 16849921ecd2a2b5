/*
 * Supplies the concrete classes behind the engine's abstract registry: the core asks through
 * virtual factories and gets this game's mech descriptors, API, board, replay and codec as base
 * pointers. Each factory builds a fresh object on every call and keeps no reference, so ownership
 * passes to the caller. The only state held here is two static strings with the project's names.
 * Loading codes become text here first and fall through to the base class when unknown.
 */
#include "engine/rules/M3.h"

#include "base/text/Format.h"
#include "engine/rules/LevelLoadingResultCode.h"
#include "engine/rules/api/MechApi.h"
#include "engine/rules/bar/BarMechDescriptor.h"
#include "engine/rules/board/MjBoardMechDescriptor.h"
#include "engine/rules/boosts/BoostActionMechDescriptor.h"
#include "engine/rules/cellboard/BoardMech.h"
#include "engine/rules/finish/FailProlongMechDescriptor.h"
#include "engine/rules/finish/FinishMechDescriptor.h"
#include "engine/rules/hidden/HiddenTileMechDescriptor.h"
#include "engine/rules/input/InputActionFactory.h"
#include "engine/rules/input/InputMechDescriptor.h"
#include "engine/rules/marks/ShuffleMechDescriptor.h"
#include "engine/rules/replay/Replay.h"
#include "engine/rules/replay/ReplayDecoder.h"
#include "engine/rules/replay/ReplayEncoder.h"
#include "engine/rules/shells/GoldenShellMechDescriptor.h"
#include "engine/rules/sources/ExtraTileStackMechDescriptor.h"
#include "engine/rules/sources/SimpleTileMechDescriptor.h"
#include "engine/rules/sources/SingleTileMechDescriptor.h"
#include "engine/rules/sources/TileStackMechDescriptor.h"

namespace Quorlin::Engines {

// The base class keeps the one instance; this only views it as the derived type, so there is no
// second pointer to keep in step.
Core::Ref<M3> M3::Instance() { return Core::RefCast<M3>(BaseM3::Instance()); }

const std::string& M3::ProjectName() const {
    // The function returns a reference while the constant is a plain C string, so a static
    // std::string is needed; a temporary would be gone before the caller read it.
    static const std::string name = M3Diff::PROJECT_NAME;
    return name;
}

const std::string& M3::ProjectNameCode() const {
    static const std::string code = M3Diff::PROJECT_NAME_CODE;
    return code;
}

// Alphabetical by class name: this order is the order in which every round makes its mechs.
std::vector<Core::Shared<BaseMechDescriptor>> M3::EnumerateMechDescriptors() const {
    // Position in this list counts, not the numbers in MechId: the bar's descriptor comes first
    // and the input's eighth. A new kind belongs at its alphabetical place, since appending it
    // would give a different creation order.
    return {
        Core::MakeShared<BarMechDescriptor>(),
        Core::MakeShared<BoostActionMechDescriptor>(),
        Core::MakeShared<ExtraTileStackMechDescriptor>(),
        Core::MakeShared<FailProlongMechDescriptor>(),
        Core::MakeShared<FinishMechDescriptor>(),
        Core::MakeShared<GoldenShellMechDescriptor>(),
        Core::MakeShared<HiddenTileMechDescriptor>(),
        Core::MakeShared<InputMechDescriptor>(),
        Core::MakeShared<MjBoardMechDescriptor>(),
        Core::MakeShared<ShuffleMechDescriptor>(),
        Core::MakeShared<SimpleTileMechDescriptor>(),
        Core::MakeShared<SingleTileMechDescriptor>(),
        Core::MakeShared<TileStackMechDescriptor>(),
    };
}

Core::Shared<BaseMechApi> M3::CreateMechApi() const { return Core::MakeShared<MechApi>(); }

Core::Shared<BaseBoardMech> M3::CreateBoardMech() const { return Core::MakeShared<BoardMech>(); }

Core::Shared<BaseReplay> M3::CreateReplay() const { return Core::MakeShared<Replay>(); }

Core::Shared<IInputActionFactory> M3::CreateInputActionFactory() const {
    return Core::MakeShared<Engines::InputActionFactory>();
}

Core::Shared<BaseReplayEncoder> M3::CreateReplayEncoder() const { return Core::MakeShared<Engines::ReplayEncoder>(); }

Core::Shared<BaseReplayDecoder> M3::CreateReplayDecoder() const { return Core::MakeShared<Engines::ReplayDecoder>(); }

// Turns a code into the name of its constant, so 104 gives "FAILED_START_GENERATION". A constant
// added to LevelLoadingResultCode needs its own case here too.
std::string M3::GetLoadingResultMessageByCode(int code) const {
    switch (code) {
        case LevelLoadingResultCode::TILES_NOT_FOUND:
            return "TILES_NOT_FOUND";
        case LevelLoadingResultCode::INVALID_TILE_COUNT:
            return "INVALID_TILE_COUNT";
        case LevelLoadingResultCode::VARIATION_COUNT_NOT_DEFINED:
            return "VARIATION_COUNT_NOT_DEFINED";
        case LevelLoadingResultCode::NOT_ENOUGH_TILES_FOR_START_GENERATION:
            return "NOT_ENOUGH_TILES_FOR_START_GENERATION";
        case LevelLoadingResultCode::FAILED_START_GENERATION:
            return "FAILED_START_GENERATION";
        case LevelLoadingResultCode::CUSTOM_VARIATIONS_NOT_SUPPORTED:
            return "CUSTOM_VARIATIONS_NOT_SUPPORTED";
        case LevelLoadingResultCode::NON_CUSTOM_VARIATIONS_NOT_SUPPORTED:
            return "NON_CUSTOM_VARIATIONS_NOT_SUPPORTED";
        case LevelLoadingResultCode::INVALID_CUSTOM_TILES_COUNT:
            return "INVALID_CUSTOM_TILES_COUNT";
        case LevelLoadingResultCode::TOO_MANY_PAGES:
            return "TOO_MANY_PAGES";
        // Codes outside the game's range of 100 to 108 are left to the core; 99, for example, ends
        // up here.
        default:
            return BaseM3::GetLoadingResultMessageByCode(code);
    }
}

}  // namespace Quorlin::Engines
