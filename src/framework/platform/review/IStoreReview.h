#pragma once

namespace Quorlin::Core {

/// Asks the store for its in-app review flow.
class IStoreReview {
public:
    virtual ~IStoreReview() = default;
    virtual void RequestReview() = 0;
};

}  // namespace Quorlin::Core
