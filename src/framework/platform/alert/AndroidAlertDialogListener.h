#pragma once

#include "base/Callback.h"
#include "device/JavaBridge.h"
#include "stage/scene/Component.h"

namespace Quorlin::Core {

/// Hears the popup plug-in's button presses on the scene object "PopupListiner".
class AndroidAlertDialogListener : public Stage::Component, public Device::IJavaMessageReceiver {
    STAGE_COMPONENT(AndroidAlertDialogListener)

public:
    /// The click callback of the last Show.
    Callback<void()> OnOkBtnClick;

    /// Any tag: the callback runs and stays stored.
    void OnClick(const std::string& btnTag);
    bool OnJavaMessage(std::string_view method, const std::string& argument) override;
};

}  // namespace Quorlin::Core
