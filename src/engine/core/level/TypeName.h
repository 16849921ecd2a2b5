#pragma once

#include <string>
#include <typeinfo>

namespace Quorlin::Engines {

/// The readable, fully qualified name of a type ("Quorlin::Engines::Level"), for error texts.
std::string DemangledTypeName(const std::type_info& type);

template <class T>
std::string FullTypeName() {
    return DemangledTypeName(typeid(T));
}

}  // namespace Quorlin::Engines
