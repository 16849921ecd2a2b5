#pragma once

#include <memory>

namespace Quorlin::Core {

class IStoreReview;

/// Makes the platform's store review.
class StoreReviewFactory {
public:
    static std::unique_ptr<IStoreReview> Create();
};

/// The store's in-app review, through the implementation made on first use.
class StoreReview {
public:
    static void RequestReview();
};

}  // namespace Quorlin::Core
