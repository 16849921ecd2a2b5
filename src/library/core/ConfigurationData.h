#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Event.h"
#include "base/Ref.h"
#include "base/fields/Fields.h"

namespace Quorlin::Game {

/// The build's own configuration, the shipped file "GameConfiguration": the project name the
/// server knows the game by, the game server's hosts, the library versions the build asks for and
/// the advertising platforms. Read once on first use.
class ConfigurationData {
public:
    static constexpr const char* RESOURCE_NAME = "GameConfiguration";
    static constexpr const char* DEBUG_HOST_KEY = "DEBUG_HOST";

    /// The game server's hosts. The host values come from the settings, never from the file.
    class ServerData {
    public:
        const std::string& CurrentHostUrl() const { return _currentHostUrl; }
        const std::string& DevHostUrl() const { return _devHostUrl; }
        const std::string& ProductionHostUrl() const { return _productionHostUrl; }
        const std::string& DebugHostUrl() const { return _debugHostUrl; }
        /// The developer tools' host for this run; the stored "DEBUG_HOST" wins at the next GetHostUrl.
        void SetDebugHostUrl(std::string host) { _debugHostUrl = std::move(host); }

        /// The stored developer host when one is set, else the current host.
        const std::string& GetHostUrl();
        bool IsValid(const std::string& host) const;
        bool IsDevServer(const std::string& host) const;

        void SetHosts(std::string current, std::string dev, std::string production);

    private:
        std::string _currentHostUrl;
        std::string _devHostUrl;
        std::string _productionHostUrl;
        std::string _debugHostUrl;
    };

    /// The content-library versions of the build.
    class LibraryData {
    public:
        static constexpr const char* PRODUCTION_LIBVER = "";
        static constexpr const char* PREPROD_LIBVER = "preprod";
        static constexpr const char* TRY_LIBVER = "try";
        static constexpr const char* PRODUCTION_LIBVER_FOR_SHOW = "production";

        const std::string& EmbeddedLibver() const { return _embeddedLibver; }
        const std::string& MainLibver() const { return _mainLibver; }
        const std::string& AssetVariant() const { return _assetVariant; }

        /// Throws "invalid libver" when either tag is absent; "production" counts as "".
        static bool AreLibversEqual(const std::string* a, const std::string* b);
        static bool AreLibversEqual(const std::string& a, const std::string& b) { return AreLibversEqual(&a, &b); }
        static bool IsProductionLibver(const std::string& tag);
        static bool IsTryLibver(const std::string& tag);
        bool IsEmbeddedLibver(const std::string& tag) const;
        bool IsMainLibver(const std::string& tag) const;
        /// "null" for an absent tag, "production" for "", the tag otherwise.
        static std::string GetLibverForShow(const std::string* tag);
        /// Throws "invalid libver" for an absent tag; "production" becomes "".
        static std::string GetLibverForData(const std::string* tag);

        void Bind(Core::Fields& fields) { FIELDS(fields, _embeddedLibver, _mainLibver, _assetVariant); }

    private:
        std::string _embeddedLibver;
        std::string _mainLibver;
        std::string _assetVariant;
    };

    /// One advertising platform of the build; nothing in the game reads these.
    class Platform {
    public:
        const std::string& Guid() const { return _guid; }
        const std::string& Name() const { return _name; }
        std::int32_t NetworkFlags() const { return _networkFlags; }
        Core::Event<> OnApply;
        Core::Event<> OnRemove;
        void DispatchApply() { OnApply.Raise(); }
        void DispatchRemove() { OnRemove.Raise(); }

        void Bind(Core::Fields& fields) { FIELDS(fields, _guid, _name, _networkFlags); }

    private:
        std::string _guid;
        std::string _name;
        std::int32_t _networkFlags = 0;
    };

    class AdsData {
    public:
        const std::vector<Core::Shared<Platform>>& Platforms() const { return _platforms; }
        void Bind(Core::Fields& fields) { FIELDS(fields, _platforms); }

    private:
        std::vector<Core::Shared<Platform>> _platforms;
    };

    /// Loads the shipped file on first use; throws "Can't load game configuration asset" when it
    /// is missing or unreadable, and refuses to serve a tool that runs outside the game.
    static ConfigurationData& Instance();
    /// Set by tools that run the game's code outside the game (the packer): they read a
    /// configuration of their own with FromJson, never the one the game ships with.
    static void SetOutsidePlayMode(bool outside) { _outsidePlayMode = outside; }
    /// Forgets the loaded configuration (tests, another shipped folder).
    static void Reset();
    /// Reads a configuration from JSON text; the hosts are taken from the settings.
    static Core::Shared<ConfigurationData> FromJson(const std::string& text, std::string* error = nullptr);

    const std::string& ProjectName() const { return _projectName; }
    ServerData& Server() { return _server; }
    const LibraryData& Library() const { return _library; }
    const AdsData& Ads() const { return _ads; }

    void Bind(Core::Fields& fields) { FIELDS(fields, _projectName, _library, _ads); }

private:
    static inline bool _outsidePlayMode = false;

    std::string _projectName;
    ServerData _server;
    LibraryData _library;
    AdsData _ads;
};

}  // namespace Quorlin::Game
