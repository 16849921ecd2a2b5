/*
 * Answers calls on two Java classes in C++ and passes them to the static
 * DesktopNotificationCenter, which holds all the lasting state. A caller gets the centre object
 * from InitializeImpl, asks it for an empty intent, fills that intent through putExtra and hands
 * it to ScheduleNotification, which reads the extras back into a Notification. Argument counts are
 * checked before the arguments are read, and a call that does not fit throws a JavaException whose
 * text starts with the Java exception's name.
 */
#include <fmt/format.h>

#include "device/desktop/DesktopClasses.h"
#include "device/desktop/DesktopJava.h"
#include "device/desktop/DesktopNotificationCenter.h"
#include "stage/scene/Time.h"

namespace Quorlin::Device {

namespace {

using Core::MakeShared;
using Core::Shared;

constexpr const char* CentreClass = "qzplugins.com.notification.NotificationCenter";
constexpr const char* LogClass = "qzplugins.com.notification.NotificationLog";
constexpr std::int64_t kNotificationMsPerSecond = 1000;

/// The intent the centre makes for one notification: extras in the order they were put.
class DesktopIntent : public JavaObject {
public:
    DesktopIntent() : JavaObject("android.content.Intent") {}

    // Returns the intent itself, so putExtra calls can be chained; another method name throws.
    JavaValue Invoke(std::string_view method, JavaArgs args) override {
        if (method != "putExtra") throw JavaException(fmt::format("java.lang.NoSuchMethodError: Intent.{}", method));
        DesktopJava::ExpectArgs(args, 2, "Intent.putExtra");
        const auto& key = args[0].AsString();
        // A key put again replaces the old value and moves to the end: id=7, title, id=8 leaves
        // title, id=8. Keys therefore stay unique, and Extra can stop at the first match.
        std::erase_if(_extras, [&](const auto& extra) { return extra.first == key; });
        _extras.emplace_back(key, args[1]);
        return JavaValue(Shared<JavaObject>(std::static_pointer_cast<JavaObject>(shared_from_this())));
    }

    // The pointer leads into _extras, so it holds only until the next putExtra changes the list;
    // null means the key was not put.
    const JavaValue* Extra(std::string_view key) const {
        for (const auto& [name, value] : _extras)
            if (name == key) return &value;
        return nullptr;
    }
    // A missing extra reads as 0, so a notification without showInterval is shown once.
    int Int(std::string_view key) const {
        const auto* value = Extra(key);
        return value ? value->AsInt() : 0;
    }
    bool Bool(std::string_view key) const {
        const auto* value = Extra(key);
        return value && value->AsBool();
    }
    // A missing extra and a Java null both become an empty string; the centre cannot tell them
    // apart.
    std::string Text(std::string_view key) const {
        const auto* value = Extra(key);
        return value && !value->IsNull() ? value->AsString() : std::string();
    }

private:
    std::vector<std::pair<std::string, JavaValue>> _extras;
};

DesktopNotificationCenter::Notification FromIntent(const DesktopIntent& intent) {
    DesktopNotificationCenter::Notification notification;
    notification.id = intent.Int("id");
    notification.channelId = intent.Text("channelId");
    notification.title = intent.Text("title");
    notification.textContent = intent.Text("textContent");
    // The relative wait in seconds becomes an absolute UTC time, counted from the moment of
    // scheduling and not from when the intent was filled. The product is made in 64 bits: a wait
    // of 30 days is 2,592,000 s, and its 2,592,000,000 ms would not fit a 32-bit int.
    notification.dueUtcMilliseconds =
        Stage::Time::UtcMilliseconds() + std::int64_t{intent.Int("timeToWait")} * kNotificationMsPerSecond;
    notification.showInterval = intent.Int("showInterval");
    notification.enableLog = intent.Bool("enableLog");
    notification.color = intent.Int("color");
    notification.smallIcon = intent.Text("smallIcon");
    notification.largeIcon = intent.Text("largeIcon");
    notification.noClearFlag = intent.Bool("noClearFlag");
    return notification;
}

Shared<DesktopObject> MakeCentre() {
    auto centre = MakeShared<DesktopObject>(CentreClass);
    centre->Def("RegisterChannel", [](JavaArgs args) {
        DesktopJava::ExpectArgs(args, 6, "NotificationCenter.RegisterChannel");
        // The braces fill Channel by position, so the argument order here and the order of
        // Channel's fields have to change together.
        DesktopNotificationCenter::RegisterChannel({args[0].AsString(), args[1].AsString(), args[2].AsInt(),
                                                    args[3].AsBool(), args[4].AsBool(), args[5].AsIntArray()});
        return JavaValue();
    });
    centre->Def("CreateNotificationIntent", [](JavaArgs args) {
        DesktopJava::ExpectArgs(args, 0, "NotificationCenter.CreateNotificationIntent");
        return JavaValue(Shared<JavaObject>(MakeShared<DesktopIntent>()));
    });
    centre->Def("CancelPendingNotification", [](JavaArgs args) {
        DesktopJava::ExpectArgs(args, 1, "NotificationCenter.CancelPendingNotification");
        DesktopNotificationCenter::CancelPending(args[0].AsInt());
        return JavaValue();
    });
    centre->Def("CancelDisplayedNotifications", [](JavaArgs args) {
        DesktopJava::ExpectArgs(args, 0, "NotificationCenter.CancelDisplayedNotifications");
        DesktopNotificationCenter::CancelDisplayed();
        return JavaValue();
    });
    return centre;
}

}  // namespace

void DesktopClasses::DefineNotifications(DesktopJava& java) {
    // Made once and captured below, so repeated InitializeImpl calls hand out the same centre
    // object.
    Shared<JavaObject> centre = MakeCentre();

    DesktopJava::ClassTable centreClass;
    centreClass.methods.emplace("InitializeImpl", [centre](JavaArgs args) {
        DesktopJava::ExpectArgs(args, 1, "NotificationCenter.InitializeImpl");
        // The argument only has to be non-null; nothing else is read from it.
        if (!args[0].AsObject())
            throw JavaException("java.lang.NullPointerException: NotificationCenter.InitializeImpl");
        return JavaValue(centre);
    });
    centreClass.methods.emplace("ScheduleNotification", [](JavaArgs args) {
        DesktopJava::ExpectArgs(args, 1, "NotificationCenter.ScheduleNotification");
        auto object = args[0].AsObject();
        // The cast gives null both for a null object and for an object that is no DesktopIntent,
        // so one check covers both. The local `object` keeps the intent alive while the raw
        // pointer is in use.
        auto* intent = dynamic_cast<DesktopIntent*>(object.Get());
        if (!intent) throw JavaException("java.lang.IllegalArgumentException: not a notification intent");
        DesktopNotificationCenter::Schedule(FromIntent(*intent));
        return JavaValue();
    });
    java.Define(CentreClass, std::move(centreClass));

    DesktopJava::ClassTable logClass;
    logClass.methods.emplace("getData", [](JavaArgs args) {
        DesktopJava::ExpectArgs(args, 1, "NotificationLog.getData");
        if (!args[0].AsObject()) throw JavaException("java.lang.NullPointerException: NotificationLog.getData");
        // Taking the log empties it, so a line is handed over once and the caller has to keep what
        // it needs.
        return JavaValue(DesktopNotificationCenter::TakeLog());
    });
    java.Define(LogClass, std::move(logClass));
}

}  // namespace Quorlin::Device
