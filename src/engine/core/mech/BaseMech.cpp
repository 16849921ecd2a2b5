/*
 * Binds a mech to its descriptor, from which the id and name come.
 */
#include "engine/core/mech/BaseMech.h"

#include "base/Ref.h"
#include "engine/core/mech/BaseMechDescriptor.h"

namespace Quorlin::Engines {

// Needs Init first; Name, by contrast, is empty before it.
const BaseMechDescriptor& BaseMech::Descriptor() const { return *_descriptor; }

std::string BaseMech::Name() const { return _descriptor ? _descriptor->Name() : std::string(); }

void BaseMech::Init(const Core::Shared<BaseMechDescriptor>& descriptor, BaseMechApi&) {
    _descriptor = descriptor;
    _id = descriptor->Id();
}

}  // namespace Quorlin::Engines
