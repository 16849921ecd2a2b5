#pragma once

#include <string>

#include "base/Ref.h"

namespace Quorlin::Core {

/// An object in a parent and children tree that disposes its children with itself.
class IObject {
public:
    virtual ~IObject() = default;
    virtual Ref<IObject> Parent() const = 0;
    virtual bool Disposed() const = 0;
    virtual std::string Name() const = 0;
    virtual void Dispose() = 0;
};

}  // namespace Quorlin::Core
