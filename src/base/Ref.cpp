/*
 * Holds the one throw of NullRefError that Ref.h's templates call.
 */
#include "base/Ref.h"

namespace Quorlin::Core {

void ThrowNullRef(const char* what) { throw NullRefError(what); }

}  // namespace Quorlin::Core
