#include "framework/platform/clipboard/AndroidClipboard.h"

#include <string>

#include "framework/platform/AndroidUtils.h"

namespace Quorlin::Core {

using Device::JavaClass;
using Device::JavaValue;

void AndroidClipboard::Push(std::string_view text) {
    // Every Java reference below is a Shared that goes at the end of its scope, also on failure.
    auto activity = AndroidUtils::GetEngineActivity();
    activity->Call("runOnUiThread", JavaValue::Runnable([activity, text = std::string(text)] {
                       auto manager = activity->Call("getSystemService", "clipboard").AsObject();
                       if (!manager)
                           throw Device::JavaException("java.lang.NullPointerException: no clipboard service");
                       JavaClass clipData("android.content.ClipData");
                       auto clip = clipData.CallStatic("newPlainText", ClipLabel, text).AsObject();
                       manager->Call("setPrimaryClip", clip);
                   }));
}

}  // namespace Quorlin::Core
