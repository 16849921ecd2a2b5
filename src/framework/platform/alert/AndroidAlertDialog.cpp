#include "framework/platform/alert/AndroidAlertDialog.h"

#include "framework/platform/alert/AndroidAlertDialogListener.h"
#include "framework/settings/ComponentUtility.h"

namespace Quorlin::Core {

AndroidAlertDialog::AndroidAlertDialog()
    : _listener(ComponentUtility::FindOrCreateDontDestroyable<AndroidAlertDialogListener>(ListenerName)),
      _javaClass(JavaClassName) {}

void AndroidAlertDialog::Show(std::string_view title, std::string_view message, std::string_view okBtnText,
                              Callback<void()> onOkBtnClick) {
    // An empty callback replaces the earlier one too: a click then does nothing.
    if (_listener) _listener->OnOkBtnClick = std::move(onOkBtnClick);
    _javaClass.CallStatic("ShowMessagePopup", title, message, okBtnText);
}

}  // namespace Quorlin::Core
