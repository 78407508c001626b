// A Wine prefix of the installer's tests, one per test program: made once
// with the desktop integration switched off, so that nothing the installer
// or the uninstaller does reaches the real home directory, and seeded like a
// DirectX 9 machine.  `Where::kPath` names its directory.
#pragma once

#include <stdlib.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tests/wine/WineRun.h"

namespace winetest {

inline std::string Trimmed(std::string s) {
    while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.pop_back();
    return s;
}

// The installation medium the win64 build lays out (QOR_SETUP_MEDIUM names
// another).
inline std::string MediumDir() {
    const char* env = std::getenv("QOR_SETUP_MEDIUM");
    return env != nullptr ? env
                          : (std::filesystem::path(Win64BinDir()) / ".." / "medium").lexically_normal().string();
}

template <typename Where>
class PrefixOf {
public:
    static const std::string& Path() {
        static const std::string path = Where::kPath;
        return path;
    }

    // Empty on success, else what went wrong.
    static std::string Prepare() {
        namespace fs = std::filesystem;
        ::setenv("WINEPREFIX", Path().c_str(), 1);
        ::setenv("WINEDEBUG", "-all", 1);
        if (!fs::exists(fs::path(Path()) / "system.reg")) {
            fs::create_directories(Path());
            ::setenv("WINEDLLOVERRIDES", "mscoree,mshtml=;winemenubuilder.exe=d", 1);
            Run({"timeout", "-k", "5", "240", "/usr/lib/wine/wine64", "wineboot", "-i"});
            Run({"timeout", "120", "/usr/lib/wine/wineserver64", "-w"});
            if (!fs::exists(fs::path(Path()) / "system.reg")) return "the Wine prefix " + Path() + " cannot be made";
        }
        // The user's folders of a new prefix lead into the real home directory.
        for (const auto& user : fs::directory_iterator(fs::path(Path()) / "drive_c" / "users")) {
            for (const auto& entry : fs::directory_iterator(user.path())) {
                if (!entry.is_symlink()) continue;
                fs::remove(entry.path());
                fs::create_directory(entry.path());
            }
        }
        // Later runs go through qwine, which sets its own overrides.
        if (Drive({"reg-set-string", "HKCU", "Software\\Wine\\DllOverrides", "winemenubuilder.exe", ""}).exitCode != 0) {
            return "the prefix's registry cannot be written";
        }
        if (Drive({"reg-create", "HKCR", "BDATuner.ChannelTuneRequest.1\\CLSID"}).exitCode != 0) {
            return "the tuning key cannot be made";
        }
        return {};
    }

    static RunResult Drive(const std::vector<std::string>& args) { return winetest::Drive(args); }

    // What qordrive printed, or nothing when it failed.
    static std::optional<std::string> Value(const std::vector<std::string>& args) {
        const RunResult r = Drive(args);
        if (r.exitCode != 0) return std::nullopt;
        return Trimmed(r.output);
    }

    // A driver call that failed to run at all (the Wine server busy) is
    // made again, a few times.
    static std::optional<std::string> SteadyValue(const std::vector<std::string>& args) {
        for (int attempt = 0; attempt < 3; ++attempt) {
            if (auto v = Value(args)) return v;
        }
        return std::nullopt;
    }

    // The Linux path of a "C:\..." path of the prefix.
    static std::filesystem::path Linux(const std::string& windowsPath) {
        std::string rest = windowsPath.substr(3);
        std::replace(rest.begin(), rest.end(), '\\', '/');
        return std::filesystem::path(Path()) / "drive_c" / rest;
    }

    static bool KeyExists(const std::string& root, const std::string& path) {
        return SteadyValue({"reg-exists", root, path}) == "1";
    }
};

}  // namespace winetest
