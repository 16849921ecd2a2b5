#include "framework/platform/alert/AndroidAlertDialogListener.h"

#include "stage/scene/ComponentRegistry.h"

namespace Quorlin::Core {

void AndroidAlertDialogListener::OnClick(const std::string&) {
    if (OnOkBtnClick) OnOkBtnClick();
}

bool AndroidAlertDialogListener::OnJavaMessage(std::string_view method, const std::string& argument) {
    if (method != "OnClick") return false;
    OnClick(argument);
    return true;
}

STAGE_REGISTER(AndroidAlertDialogListener);

}  // namespace Quorlin::Core
