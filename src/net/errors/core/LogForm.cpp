/*
 * Turns a flat error record into the nested document that is sent. ToJson starts at DataDic, which
 * gathers the type and user parts, and TypeDic pulls in the error and server parts. These builders
 * are virtual, so a subclass can extend one part and leave the rest alone.
 */
#include "net/errors/core/LogForm.h"

#include "base/fields/Json.h"
#include "device/SystemInfo.h"
#include "framework/Debug.h"
#include "framework/platform/deviceinfo/OperatingSystem.h"

namespace Quorlin::Core::Debugging::Logger {

#ifndef LUMORA_BUILD_STAMP
#define LUMORA_BUILD_STAMP 0
#endif
// Stays 0 unless the build defines the macro.
const std::int64_t LogForm::BuildStamp = LUMORA_BUILD_STAMP;

// "register" is a keyword of the language, so its field carries an underscore in code only.
void ReportState::BindState(Fields& fields) {
    FIELDS(fields, session_id, level, event_level_id, current_scene, quest);
    Field(fields, "register", register_);
    FIELDS(fields, isOnline);
}

void LogForm::ErrorDicT::Bind(Fields& fields) {
    FIELDS(fields, build_version);
    BindState(fields);
    FIELDS(fields, message, elapsed_time, log, stack_trace, capabilities, scene, used_memory, clientStamp);
}

void LogForm::Bind(Fields& fields) {
    // This is the record's own stored layout, apart from the nested one ToJson writes; the state
    // fields sit between uid and scene.
    FIELDS(fields, errorMessage, stackTrace, elapsedTime, debugLog, type, platform, social_id, uid);
    BindState(fields);
    FIELDS(fields, scene, used_memory, clientStamp, web, pid, method, duration, generation);
}

LogForm::SystemDataT LogForm::SystemData() const {
    SystemDataT data;
    data.model = OperatingSystem::DeviceModel();
    data.os = Device::SystemInfo::OperatingSystem();
    data.lang = OperatingSystem::SystemLanguage();
    return data;
}

LogForm::ErrorDicT LogForm::ErrorDic() const {
    ErrorDicT dic;
    // Copies just the shared state fields in one step; the others follow by hand because several
    // names differ.
    static_cast<ReportState&>(dic) = *this;
    dic.build_version = Device::SystemInfo::EngineVersion;
    dic.message = errorMessage;
    dic.elapsed_time = elapsedTime;
    dic.log = debugLog;
    dic.stack_trace = stackTrace;
    dic.capabilities = SystemData();
    dic.scene = scene;
    dic.used_memory = used_memory;
    dic.clientStamp = clientStamp;
    return dic;
}

LogForm::TypeDicT LogForm::TypeDic() const {
    TypeDicT dic;
    dic.build_type = Debug::isDebugBuild() ? "debug" : "release";
    dic.buildStamp = BuildStamp;
    // The virtual call puts a subclass's changes to the error part into this document.
    dic.error = ErrorDic();
    dic.server = ServerDic();
    return dic;
}

// The platform is read now, while both ids come from the record.
LogForm::UserDicT LogForm::UserDic() const { return UserDicT{OperatingSystem::ExternalPlatformName(), social_id, uid}; }

LogForm::DataDicT LogForm::DataDic() const { return DataDicT{TypeDic(), UserDic()}; }

LogForm::ServerDicT LogForm::ServerDic() const { return ServerDicT{web, pid, method, duration, generation}; }

std::string LogForm::ToJson() const { return Json::ToJson(DataDic()); }

}  // namespace Quorlin::Core::Debugging::Logger
