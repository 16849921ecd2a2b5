/*
 * Forwards review requests to a single implementation, which the factory makes on the first
 * request and a function-local static then keeps until the program exits.
 */
#include "framework/platform/review/StoreReview.h"

#include "framework/platform/review/AndroidStoreReview.h"

namespace Quorlin::Core {

std::unique_ptr<IStoreReview> StoreReviewFactory::Create() { return std::make_unique<AndroidStoreReview>(); }

namespace {
IStoreReview* StoreReviewImplementation() {
    static std::unique_ptr<IStoreReview> s_review = StoreReviewFactory::Create();
    return s_review.get();
}
}  // namespace

void StoreReview::RequestReview() {
    if (auto* review = StoreReviewImplementation()) review->RequestReview();
}

}  // namespace Quorlin::Core
