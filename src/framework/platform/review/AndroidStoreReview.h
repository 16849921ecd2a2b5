#pragma once

#include "device/JavaBridge.h"
#include "framework/platform/review/IStoreReview.h"

namespace Quorlin::Core {

/// The review through the review plug-in, set up once when made.
class AndroidStoreReview : public IStoreReview {
public:
    static constexpr const char* JavaClassName = "qzplugins.com.inappreview.ReviewDelegate";
    static constexpr const char* ListenerName = "StoreListener";

    /// Finds or makes the listener object and initialises the plug-in.
    AndroidStoreReview();

    void RequestReview() override;

private:
    Device::JavaClass _javaClass;
};

}  // namespace Quorlin::Core
