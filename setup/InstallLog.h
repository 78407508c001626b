// The install log of unattended runs, and pass-through registry and
// profile stores that put every value written into it.
#pragma once

#include <memory>
#include <string>

#include "platform/Files.h"
#include "platform/Profile.h"
#include "platform/Registry.h"
#include "platform/RegistryKeys.h"

namespace setup {

// Defines a log that takes one line of text per call: NullLog drops the line and FileLog appends
// it to a file through platform::Files. LoggingRegistry and LoggingProfiles implement the platform
// registry, key and profile interfaces over real ones held by reference, so a caller can pass them
// wherever the plain services go. Reads go straight through, while writes and deletes reach the
// real store and then the log. Neither the log nor the wrapped objects are owned, so both must
// outlive the wrappers.
class InstallLog {
public:
    virtual ~InstallLog() = default;
    virtual void Line(const std::string& text) = 0;
};

// Lets the logging wrappers run unchanged when no log file was asked for.
class NullLog final : public InstallLog {
public:
    void Line(const std::string&) override {}
};

// Appends each line with CR LF to a file; a line that cannot be written is lost.
class FileLog final : public InstallLog {
public:
    // files is held by reference and must outlive the log; the path is kept as given and not
    // checked here.
    FileLog(platform::Files& files, std::string path) : files_(files), path_(std::move(path)) {}
    void Line(const std::string& text) override;

private:
    platform::Files& files_;
    std::string path_;
};

// Supplies the root part of every registry log line.
std::string RootName(platform::RegRoot root);   // "HKEY_LOCAL_MACHINE" ...

// One object serves as both Registry and RegistryKeys: value and whole-key operations go to
// inner_, while per-key enumeration, single deletion and access control go to keys_.
class LoggingRegistry final : public platform::Registry, public platform::RegistryKeys {
public:
    LoggingRegistry(platform::Registry& inner, platform::RegistryKeys& keys, InstallLog& log)
        : inner_(inner), keys_(keys), log_(log) {}
    bool CreateKey(platform::RegRoot root, const std::string& path) override;
    bool KeyExists(platform::RegRoot root, const std::string& path) override { return inner_.KeyExists(root, path); }
    std::optional<std::string> ReadString(platform::RegRoot root, const std::string& path, const std::string& name) override {
        return inner_.ReadString(root, path, name);
    }
    std::optional<std::uint32_t> ReadDword(platform::RegRoot root, const std::string& path, const std::string& name) override {
        return inner_.ReadDword(root, path, name);
    }
    bool WriteString(platform::RegRoot root, const std::string& path, const std::string& name, const std::string& value) override;
    bool WriteDword(platform::RegRoot root, const std::string& path, const std::string& name, std::uint32_t value) override;
    bool DeleteValue(platform::RegRoot root, const std::string& path, const std::string& name) override;
    bool DeleteKey(platform::RegRoot root, const std::string& path) override;
    std::vector<std::string> SubKeys(platform::RegRoot root, const std::string& path) override {
        return inner_.SubKeys(root, path);
    }
    bool DeleteSingleKey(platform::RegRoot root, const std::string& path) override;
    std::optional<std::string> SubKeyAt(platform::RegRoot root, const std::string& path, std::uint32_t index) override {
        return keys_.SubKeyAt(root, path, index);
    }
    // Security data is passed through unlogged, both when it is read and when it is restored.
    std::optional<std::vector<std::uint8_t>> OpenAccess(platform::RegRoot root, const std::string& path) override {
        return keys_.OpenAccess(root, path);
    }
    bool RestoreAccess(platform::RegRoot root, const std::string& path, const std::vector<std::uint8_t>& security) override {
        return keys_.RestoreAccess(root, path, security);
    }
    // A key or value write failed since the registry was wrapped.
    bool WriteFailed() const { return writeFailed_; }

private:
    platform::Registry& inner_;
    platform::RegistryKeys& keys_;
    InstallLog& log_;
    // Starts false and is only ever set to true.
    bool writeFailed_ = false;
};

// Profile stores whose writes are logged with the file's name.
class LoggingProfiles final : public platform::ProfileProvider {
public:
    // Builds the win.ini wrapper at once, so WinIni() never creates one.
    LoggingProfiles(platform::ProfileProvider& inner, InstallLog& log);
    ~LoggingProfiles() override;
    std::unique_ptr<platform::ProfileStore> OpenPrivate(const std::string& path) override;
    platform::ProfileStore& WinIni() override;
    // Whole-file reads are not logged.
    std::string ReadWholeText(const std::string& path) override { return inner_.ReadWholeText(path); }

private:
    platform::ProfileProvider& inner_;
    InstallLog& log_;
    // Every WinIni() call returns this same wrapper, so all win.ini writes go through one logger.
    std::unique_ptr<platform::ProfileStore> winIni_;
};

}  // namespace setup
