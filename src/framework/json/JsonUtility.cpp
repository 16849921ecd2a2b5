/*
 * Shortens a type's name for the failure log and writes the log line that FromJson needs before it
 * throws.
 */
#include "framework/json/JsonUtility.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "framework/Debug.h"

namespace Quorlin::Core::Json {

std::string JsonUtility::ShortTypeName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free as the deleter. When it
    // fails, the raw type name is used.
    const std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                           std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // Drop template arguments first, so that the namespaces inside them do not count.
    if (const auto angle = name.find('<'); angle != std::string::npos) name.erase(angle);
    // "A::Box<B::Item>" is "A::Box" by now and ends as "Box"; with the arguments still there it
    // would end as "Item>".
    if (const auto colon = name.rfind("::"); colon != std::string::npos) name.erase(0, colon + 2);
    return name;
}

void JsonUtility::LogFailure(std::string_view typeName, std::string_view json) {
    Debug::LogErrorFormat("Error parsing JSON: type:[{0}] source JSON:[{1}]", typeName, json);
}

}  // namespace Quorlin::Core::Json
