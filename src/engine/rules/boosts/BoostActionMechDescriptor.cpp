#include "engine/rules/boosts/BoostActionMechDescriptor.h"

#include "engine/rules/MechId.h"
#include "engine/rules/api/MechApi.h"
#include "engine/rules/boosts/BoostActionMech.h"

namespace Quorlin::Engines {

int BoostActionMechDescriptor::Id() const { return MechId::BOOST_ACTION; }
std::string BoostActionMechDescriptor::Name() const { return "boost-action"; }
Core::Shared<BaseMech> BoostActionMechDescriptor::CreateMech() const { return Core::MakeShared<BoostActionMech>(); }
InLevelIncludingPolicy BoostActionMechDescriptor::InLevelIncludingPolicy() const {
    return InLevelIncludingPolicy::Always;
}
LevelDataImportingPolicy BoostActionMechDescriptor::LevelDataImportingPolicy() const {
    return LevelDataImportingPolicy::Never;
}

}  // namespace Quorlin::Engines
