#include "framework/platform/review/AndroidStoreReview.h"

#include "framework/platform/review/AndroidStoreReviewListener.h"
#include "framework/settings/ComponentUtility.h"

namespace Quorlin::Core {

namespace {
Device::JavaClass WithListener() {
    // The plug-in addresses its results to the object by name; the component itself is not kept.
    ComponentUtility::FindOrCreateDontDestroyable<AndroidStoreReviewListener>(AndroidStoreReview::ListenerName);
    return Device::JavaClass(AndroidStoreReview::JavaClassName);
}
}  // namespace

AndroidStoreReview::AndroidStoreReview() : _javaClass(WithListener()) { _javaClass.CallStatic("Initialize"); }

void AndroidStoreReview::RequestReview() { _javaClass.CallStatic("CreateReview"); }

}  // namespace Quorlin::Core
