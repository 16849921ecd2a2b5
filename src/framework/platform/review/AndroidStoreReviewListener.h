#pragma once

#include "device/JavaBridge.h"
#include "stage/scene/Component.h"

namespace Quorlin::Core {

/// Hears the review plug-in's results on the scene object "StoreListener". The game does not act
/// on the outcome, so each result only arrives.
class AndroidStoreReviewListener : public Stage::Component, public Device::IJavaMessageReceiver {
    STAGE_COMPONENT(AndroidStoreReviewListener)

public:
    void OnRequestReviewFlowComplete(const std::string& info);
    void OnRequestReviewFlowFailure(const std::string& info);
    void OnLaunchReviewFlowComplete(const std::string& info);
    void OnLaunchReviewFlowFailure(const std::string& info);

    bool OnJavaMessage(std::string_view method, const std::string& argument) override;
};

}  // namespace Quorlin::Core
