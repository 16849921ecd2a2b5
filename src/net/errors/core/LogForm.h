#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/fields/Fields.h"

namespace Quorlin::Core::Debugging::Logger {

/// The game's state at the moment of a report, stored flat in the form and in its error part.
struct ReportState {
    std::uint32_t session_id = 0;
    std::uint32_t level = 0;
    std::uint32_t event_level_id = 0;
    std::string current_scene;
    std::uint32_t quest = 0;
    std::int64_t register_ = 0;
    bool isOnline = false;

    /// Writes the fields in place, in the order above, into the record being bound.
    void BindState(Fields& fields);
};

/// One error report: the message with its shortened stack trace, the debug lines before it and
/// the game's state at that moment. It writes itself as the document the server stores; the
/// parts marked "at send time" are read when the document is built.
class LogForm : public ReportState {
public:
    /// The device's capabilities.
    struct SystemDataT {
        std::string model;
        std::string os;
        std::int32_t memory = 0;
        std::string lang;
        std::string gpu_name;
        std::string gpu_api;
        std::string cpu_type;
        std::int32_t cpu_count = 0;
        std::int32_t max_texture_size = 0;
        std::int32_t shader_level = 0;
        void Bind(Fields& fields) {
            FIELDS(fields, model, os, memory, lang, gpu_name, gpu_api, cpu_type, cpu_count, max_texture_size,
                   shader_level);
        }
    };
    struct ServerDicT {
        std::string web;
        std::uint32_t pid = 0;
        std::string method;
        float duration = 0;
        float generation = 0;
        void Bind(Fields& fields) { FIELDS(fields, web, pid, method, duration, generation); }
    };
    struct ErrorDicT : ReportState {
        std::string build_version;
        std::string message;
        std::uint32_t elapsed_time = 0;
        std::string log;
        std::string stack_trace;
        SystemDataT capabilities;
        std::string scene;
        std::uint32_t used_memory = 0;
        std::int64_t clientStamp = 0;
        void Bind(Fields& fields);
    };
    struct TypeDicT {
        std::string iid;
        std::string build_type;
        std::string build_lib;
        std::int64_t buildStamp = 0;
        std::string build_asset_variant;
        ErrorDicT error;
        std::string syslog;
        std::string requestLog;
        ServerDicT server;
        void Bind(Fields& fields) {
            FIELDS(fields, iid, build_type, build_lib, buildStamp, build_asset_variant, error, syslog, requestLog,
                   server);
        }
    };
    struct UserDicT {
        std::string platform;
        std::string social_id;
        std::string uid;
        void Bind(Fields& fields) { FIELDS(fields, platform, social_id, uid); }
    };
    struct DataDicT {
        TypeDicT mobile;
        UserDicT user;
        void Bind(Fields& fields) { FIELDS(fields, mobile, user); }
    };

    /// The build time stamped into every report.
    static const std::int64_t BuildStamp;

    virtual ~LogForm() = default;

    std::string errorMessage;
    std::string stackTrace;
    std::uint32_t elapsedTime = 0;
    std::string debugLog;
    std::string type;
    std::string platform;
    std::string social_id;
    std::string uid;
    std::string scene;
    std::uint32_t used_memory = 0;
    std::int64_t clientStamp = 0;
    std::string web;
    std::uint32_t pid = 0;
    std::string method;
    float duration = 0;
    float generation = 0;

    /// The stored form: every field by name, in the order above.
    void Bind(Fields& fields);

    virtual SystemDataT SystemData() const;
    virtual ErrorDicT ErrorDic() const;
    virtual TypeDicT TypeDic() const;
    virtual UserDicT UserDic() const;
    virtual DataDicT DataDic() const;
    virtual ServerDicT ServerDic() const;

    /// The document sent with the report.
    std::string ToJson() const;
};

/// A list of stored reports: {"messageList":[record, ...]}.
template <class TMessageListLogForm>
struct MessageList {
    std::vector<TMessageListLogForm> messageList;
    void Bind(Fields& fields) { FIELDS(fields, messageList); }
};

}  // namespace Quorlin::Core::Debugging::Logger
