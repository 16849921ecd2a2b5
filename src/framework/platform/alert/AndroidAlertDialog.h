#pragma once

#include "base/Ref.h"
#include "device/JavaBridge.h"
#include "framework/platform/alert/IAlertDialog.h"

namespace Quorlin::Core {

class AndroidAlertDialogListener;

/// The alert through the popup plug-in; its button press comes back to the listener object.
class AndroidAlertDialog : public IAlertDialog {
public:
    static constexpr const char* JavaClassName = "qzplugins.com.popup.PopupDelegate";
    static constexpr const char* ListenerName = "PopupListiner";

    /// Finds or makes the listener object; throws when the plug-in class is missing.
    AndroidAlertDialog();

    void Show(std::string_view title, std::string_view message, std::string_view okBtnText,
              Callback<void()> onOkBtnClick) override;

private:
    // The listener comes first: it exists even when the plug-in class turns out to be missing.
    Ref<AndroidAlertDialogListener> _listener;
    Device::JavaClass _javaClass;
};

}  // namespace Quorlin::Core
