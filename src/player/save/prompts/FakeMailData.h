/*
 * Declares the saved list of generated letters and the time of the last generation.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Ref.h"

namespace Quorlin::Core {
class Fields;
}

namespace Quorlin::Game::Save {

using Core::MakeShared;
using Core::Ref;
using Core::Shared;

/// One generated inbox letter.
class FakeMailInfo {
public:
    std::int32_t fakeMailLibItemId = 0;
    std::int32_t platformLibItemId = 0;
    std::string userId;

    void Bind(Core::Fields& fields);
};

/// Generated inbox letters.
class FakeMailData {
public:
    std::int64_t lastGenerateTime = 0;
    // Copying this vector copies handles, not letters; use CopyFrom rather than assignment when
    // the two records must not share entries.
    std::vector<Shared<FakeMailInfo>> fakeMailInfo;

    void Bind(Core::Fields& fields);
    void CopyFrom(const FakeMailData& source);
};

}  // namespace Quorlin::Game::Save
