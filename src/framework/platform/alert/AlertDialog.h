#pragma once

#include <memory>
#include <string_view>

#include "base/Callback.h"

namespace Quorlin::Core {

class IAlertDialog;

/// Makes the platform's alert.
class AlertDialogFactory {
public:
    static std::unique_ptr<IAlertDialog> Create();
};

/// A native message box with one button, for when no game window can be shown yet.
class AlertDialog {
public:
    static void Show(std::string_view title, std::string_view message, std::string_view okBtnText,
                     Callback<void()> onOkBtnClick = {});
};

}  // namespace Quorlin::Core
