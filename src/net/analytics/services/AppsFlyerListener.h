#pragma once

#include <string>
#include <string_view>

#include "device/JavaBridge.h"
#include "stage/scene/Component.h"

namespace Quorlin::Game {

/// Takes the attribution service's answers on the main thread, on its own scene object.
class AppsFlyerListener : public Stage::Component, public Device::IJavaMessageReceiver {
    STAGE_COMPONENT(AppsFlyerListener)

public:
    bool OnJavaMessage(std::string_view method, const std::string& argument) override;

    void onConversionDataSuccess(const std::string& conversionData);
    void onConversionDataFail(const std::string& error);
    void onAppOpenAttribution(const std::string& attributionData);
    void onAppOpenAttributionFailure(const std::string& error);
};

}  // namespace Quorlin::Game
