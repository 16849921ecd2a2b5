#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "stage/scene/Component.h"

namespace Quorlin::Stage {

/// Component types by name, so templates and clones can create them.
class ComponentRegistry {
public:
    struct Entry {
        std::string name;
        std::uint32_t hooks;
        std::function<Shared<Component>()> create;
    };

    static ComponentRegistry& Instance();

    template <class T>
    bool Register() {
        return Add(
            {std::string(T::StaticTypeName), HooksOf<T>(), [] { return Shared<Component>(Core::MakeShared<T>()); }});
    }
    bool Add(Entry entry);
    const Entry* Find(std::string_view name) const;
    std::vector<std::string> Names() const;

private:
    std::vector<Entry> _entries;
};

}  // namespace Quorlin::Stage

#define STAGE_REGISTER_JOIN2(a, b) a##b
#define STAGE_REGISTER_JOIN(a, b) STAGE_REGISTER_JOIN2(a, b)
/// In the component's source file, at namespace scope inside its namespace.
#define STAGE_REGISTER(Type)                                                           \
    [[maybe_unused]] static const bool STAGE_REGISTER_JOIN(registered_, __COUNTER__) = \
        ::Quorlin::Stage::ComponentRegistry::Instance().Register<Type>()
