#include "engine/rules/shells/GoldenShellMechDescriptor.h"

#include "engine/rules/MechId.h"
#include "engine/rules/api/MechApi.h"
#include "engine/rules/level/GoldenShellLevelMech.h"
#include "engine/rules/shells/GoldenShellMech.h"

namespace Quorlin::Engines {

int GoldenShellMechDescriptor::Id() const { return MechId::GOLDEN_SHELL; }
std::string GoldenShellMechDescriptor::Name() const { return "golden-shell"; }
Core::Shared<BaseMech> GoldenShellMechDescriptor::CreateMech() const { return Core::MakeShared<GoldenShellMech>(); }
InLevelIncludingPolicy GoldenShellMechDescriptor::InLevelIncludingPolicy() const {
    return InLevelIncludingPolicy::Always;
}
LevelDataImportingPolicy GoldenShellMechDescriptor::LevelDataImportingPolicy() const {
    return LevelDataImportingPolicy::Optional;
}
Core::Shared<BaseLevelMech> GoldenShellMechDescriptor::CreateLevelMech() const {
    return Core::MakeShared<GoldenShellLevelMech>();
}

}  // namespace Quorlin::Engines
