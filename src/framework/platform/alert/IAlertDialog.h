#pragma once

#include <string_view>

#include "base/Callback.h"

namespace Quorlin::Core {

/// A native message box with one button.
class IAlertDialog {
public:
    virtual ~IAlertDialog() = default;
    virtual void Show(std::string_view title, std::string_view message, std::string_view okBtnText,
                      Callback<void()> onOkBtnClick) = 0;
};

}  // namespace Quorlin::Core
