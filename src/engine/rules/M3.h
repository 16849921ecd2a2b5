#pragma once

#include "engine/core/BaseM3.h"

namespace Quorlin::Engines {

/// The project's constants as the registry reports them.
namespace M3Diff {
inline constexpr const char* PROJECT_NAME = "lumora";
inline constexpr const char* PROJECT_NAME_CODE = "LMX";
}  // namespace M3Diff

/// The game's engine registry: the project, its rules versions, the game's thirteen mech kinds
/// after the core board, and the factories of the game's mech API, board, replay, input actions
/// and replay codec. Made once with BaseM3::Create<M3>().
// The loading process makes it during the first start-up, only while BaseM3::Instance() is
// empty, so a soft restart keeps it.
class M3 : public BaseM3 {
public:
    static constexpr int VERSION = 3;
    static constexpr int MINOR_VERSION = 1;

    /// The registry as the game's class; empty before it is created.
    static Core::Ref<M3> Instance();

    const std::string& ProjectName() const override;
    const std::string& ProjectNameCode() const override;
    int Version() const override { return VERSION; }
    int MinorVersion() const override { return MINOR_VERSION; }
    std::vector<ColorDescriptor> EnumerateColorDescriptors() const override { return {}; }
    std::vector<Core::Shared<BaseMechDescriptor>> EnumerateMechDescriptors() const override;
    Core::Shared<BaseMechApi> CreateMechApi() const override;
    Core::Shared<BaseBoardMech> CreateBoardMech() const override;
    Core::Shared<BaseReplay> CreateReplay() const override;
    Core::Shared<IInputActionFactory> CreateInputActionFactory() const override;
    Core::Shared<BaseReplayEncoder> CreateReplayEncoder() const override;
    Core::Shared<BaseReplayDecoder> CreateReplayDecoder() const override;
    std::string GetLoadingResultMessageByCode(int code) const override;
    bool RoundStatesSupported() const override { return false; }
};

}  // namespace Quorlin::Engines
