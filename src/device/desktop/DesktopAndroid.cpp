/*
 * Builds desktop objects that answer to Android class, method and field names, and defines them in
 * the given DesktopJava. Each method is a closure that checks its arguments and returns a value or
 * another such object. Clipboard text and device settings are read when a method is called, so
 * changes show up without defining the classes again. Errors are thrown as JavaException, with the
 * Java exception's name at the start of the message.
 */
#include <fmt/format.h>

#include "device/SystemClipboard.h"
#include "device/desktop/DesktopClasses.h"
#include "device/desktop/DesktopDevice.h"
#include "device/desktop/DesktopJava.h"

namespace Quorlin::Device {

namespace {

using Core::MakeShared;
using Core::Shared;

Shared<DesktopObject> MakeObject(std::string className) { return MakeShared<DesktopObject>(std::move(className)); }

// Turns a missing object into the exception Java would throw, with `where` naming the call that
// needed it.
Shared<JavaObject> NeedObject(const JavaValue& value, std::string_view where) {
    auto object = value.AsObject();
    if (!object) throw JavaException(fmt::format("java.lang.NullPointerException: {}", where));
    return object;
}

// The clip holds exactly one item, so getItemAt accepts index 0 and throws for any other. Label
// and text are captured by value: a clip already handed out keeps its text when the clipboard
// changes.
Shared<DesktopObject> MakeClipData(std::string label, std::string text) {
    auto item = MakeObject("android.content.ClipData$Item");
    item->Def("getText", [text = std::move(text)](JavaArgs args) {
        DesktopJava::ExpectArgs(args, 0, "ClipData$Item.getText");
        return JavaValue(text);
    });
    auto clip = MakeObject("android.content.ClipData");
    clip->Def("getItemCount", [](JavaArgs) { return JavaValue(std::int32_t{1}); });
    clip->Def("getItemAt", [item](JavaArgs args) {
        DesktopJava::ExpectArgs(args, 1, "ClipData.getItemAt");
        if (args[0].AsInt() != 0)
            throw JavaException(fmt::format("java.lang.IndexOutOfBoundsException: {}", args[0].AsInt()));
        return JavaValue(Shared<JavaObject>(item));
    });
    clip->DefField("label", [label = std::move(label)] { return JavaValue(label); });
    return clip;
}

Shared<DesktopObject> MakeClipboardManager() {
    auto manager = MakeObject("android.content.ClipboardManager");
    manager->Def("setPrimaryClip", [](JavaArgs args) {
        DesktopJava::ExpectArgs(args, 1, "ClipboardManager.setPrimaryClip");
        auto clip = NeedObject(args[0], "ClipboardManager.setPrimaryClip");
        // The text is reached through the clip's own methods, as Java code would do it, so the
        // steps MakeClipData defines are exercised rather than bypassed.
        auto item = NeedObject(clip->Call("getItemAt", std::int32_t{0}), "ClipData.getItemAt");
        SystemClipboard::SetText(item->Call("getText").AsString());
        return JavaValue();
    });
    // Each call makes a new clip from the clipboard's present text, under the fixed label "text".
    manager->Def("getPrimaryClip", [](JavaArgs) { return JavaValue(MakeClipData("text", SystemClipboard::Text())); });
    return manager;
}

// Lists the game's own package first, then the others configured for the device. The names are
// copied into the closures, so a list is a snapshot, and a later change appears only in a list
// requested afterwards. With two other packages the size is 3 and the valid indexes are 0 to 2;
// index 3 throws "Index 3 out of bounds for length 3".
Shared<DesktopObject> MakePackageList() {
    std::vector<std::string> names{DesktopDevice::Get().packageName};
    const auto& others = DesktopDevice::Get().otherPackages;
    names.insert(names.end(), others.begin(), others.end());
    auto list = MakeObject("java.util.ArrayList");
    list->Def("size", [names](JavaArgs) { return JavaValue(static_cast<std::int32_t>(names.size())); });
    list->Def("get", [names](JavaArgs args) {
        DesktopJava::ExpectArgs(args, 1, "ArrayList.get");
        auto index = args[0].AsInt();
        // The sign is tested first, so the cast to an unsigned size is applied only to indexes
        // from 0 up.
        if (index < 0 || static_cast<std::size_t>(index) >= names.size())
            throw JavaException(fmt::format("java.lang.IndexOutOfBoundsException: Index {} out of bounds for length {}",
                                            index, names.size()));
        auto info = MakeObject("android.content.pm.PackageInfo");
        // The name is copied into the field, so the info object does not depend on the list that
        // produced it.
        info->DefField("packageName", [name = names[static_cast<std::size_t>(index)]] { return JavaValue(name); });
        return JavaValue(Shared<JavaObject>(info));
    });
    return list;
}

Shared<DesktopObject> MakePackageManager() {
    auto manager = MakeObject("android.content.pm.PackageManager");
    manager->Def("getInstalledPackages", [](JavaArgs args) {
        // The argument has to be given, but its value does not change the list.
        DesktopJava::ExpectArgs(args, 1, "PackageManager.getInstalledPackages");
        (void)args[0].AsInt();
        return JavaValue(Shared<JavaObject>(MakePackageList()));
    });
    return manager;
}

Shared<DesktopObject> MakeActivity() {
    auto activity = MakeObject("android.app.Activity");
    // The managers, resolver and application are created once and captured below, so repeated
    // calls return the same objects, as callers that keep or compare them expect.
    auto clipboard = MakeClipboardManager();
    auto packages = MakePackageManager();
    // The resolver and the application have no methods here. They serve as non-null arguments for
    // the settings and advertising calls, which check only that an object was passed.
    auto resolver = MakeObject("android.content.ContentResolver");
    auto application = MakeObject("android.app.Application");
    activity->Def("runOnUiThread", [](JavaArgs args) {
        DesktopJava::ExpectArgs(args, 1, "Activity.runOnUiThread");
        // The desktop's UI thread is the game's own, a frame later: like a phone, the work
        // happens after the call has returned.
        JavaBridge::PostToMainThread(args[0].AsRunnable());
        return JavaValue();
    });
    activity->Def("getSystemService", [clipboard](JavaArgs args) {
        DesktopJava::ExpectArgs(args, 1, "Activity.getSystemService");
        // Another service name gives an empty value instead of an exception, so callers have to
        // check for it.
        if (args[0].AsString() == "clipboard") return JavaValue(Shared<JavaObject>(clipboard));
        return JavaValue();
    });
    activity->Def("getPackageManager", [packages](JavaArgs) { return JavaValue(Shared<JavaObject>(packages)); });
    activity->Def("getContentResolver", [resolver](JavaArgs) { return JavaValue(Shared<JavaObject>(resolver)); });
    activity->Def("getApplicationContext",
                  [application](JavaArgs) { return JavaValue(Shared<JavaObject>(application)); });
    return activity;
}

}  // namespace

void DesktopClasses::DefineAndroid(DesktopJava& java) {
    // One activity is made for each call of this method, and the field's getter captures it, so
    // every read of the current activity yields the same object.
    Shared<JavaObject> activity = MakeActivity();

    DesktopJava::ClassTable player;
    player.fields.emplace(std::string(JavaBridge::CurrentActivityField), [activity] { return JavaValue(activity); });
    java.Define(std::string(JavaBridge::EnginePlayerClass), std::move(player));

    DesktopJava::ClassTable clipData;
    clipData.methods.emplace("newPlainText", [](JavaArgs args) {
        DesktopJava::ExpectArgs(args, 2, "ClipData.newPlainText");
        return JavaValue(MakeClipData(args[0].AsString(), args[1].AsString()));
    });
    java.Define("android.content.ClipData", std::move(clipData));

    DesktopJava::ClassTable settings;
    settings.methods.emplace("getInt", [](JavaArgs args) {
        DesktopJava::ExpectArgs(args, 2, "Settings$System.getInt");
        NeedObject(args[0], "Settings$System.getInt");
        const auto& key = args[1].AsString();
        // Only the rotation setting is known. Another key throws, matching Android's two-argument
        // getInt, which has no default to return.
        if (key != "accelerometer_rotation")
            throw JavaException("android.provider.Settings$SettingNotFoundException: " + key);
        // Read from the device on each call, so a changed rotation setting is seen at once.
        return JavaValue(std::int32_t{DesktopDevice::Get().autoRotation});
    });
    java.Define("android.provider.Settings$System", std::move(settings));

    DesktopJava::ClassTable advertising;
    advertising.methods.emplace("getAdvertisingIdInfo", [](JavaArgs args) {
        DesktopJava::ExpectArgs(args, 1, "AdvertisingIdClient.getAdvertisingIdInfo");
        NeedObject(args[0], "AdvertisingIdClient.getAdvertisingIdInfo");
        const auto& id = DesktopDevice::Get().advertisingId;
        // An unset id stands for a device without advertising services, and callers meet the
        // IOException they must handle there. The test has to precede the dereference below.
        if (!id) throw JavaException("java.io.IOException: advertising services are not available");
        auto info = MakeObject("com.google.android.gms.ads.identifier.AdvertisingIdClient$Info");
        // The id is copied, so an info object keeps its value if the device's id changes later.
        info->Def("getId", [value = *id](JavaArgs) { return JavaValue(value); });
        return JavaValue(Shared<JavaObject>(info));
    });
    java.Define("com.google.android.gms.ads.identifier.AdvertisingIdClient", std::move(advertising));
}

void DesktopClasses::DefineAll(DesktopJava& java) {
    DefineAndroid(java);
    DefinePlugins(java);
    DefineNotifications(java);
}

}  // namespace Quorlin::Device
