#include "framework/platform/alert/AlertDialog.h"

#include "framework/platform/alert/AndroidAlertDialog.h"

namespace Quorlin::Core {

std::unique_ptr<IAlertDialog> AlertDialogFactory::Create() { return std::make_unique<AndroidAlertDialog>(); }

namespace {
IAlertDialog* AlertDialogImplementation() {
    static std::unique_ptr<IAlertDialog> s_dialog = AlertDialogFactory::Create();
    return s_dialog.get();
}
}  // namespace

void AlertDialog::Show(std::string_view title, std::string_view message, std::string_view okBtnText,
                       Callback<void()> onOkBtnClick) {
    if (auto* dialog = AlertDialogImplementation()) dialog->Show(title, message, okBtnText, std::move(onOkBtnClick));
}

}  // namespace Quorlin::Core
