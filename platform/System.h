// The system (shape): the screen size and the three power settings the
// panel suppresses while it runs (SystemParametersInfoA); the version word,
// the running program's file name, environment expansion, the language of a
// system file, and restarting the machine.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

enum class PowerSetting { ScreenSaveActive, LowPowerActive, PowerOffActive };

class System {
public:
    virtual ~System() = default;

    // Screen and power settings.
    virtual int ScreenWidth() = 0;
    virtual int ScreenHeight() = 0;
    virtual int GetPower(PowerSetting s) = 0;
    // Sets with the flags that update the user profile and broadcast the change.
    virtual void SetPower(PowerSetting s, int value) = 0;

    // The running program and the machine.
    virtual std::uint32_t Version() = 0;            // GetVersion()
    virtual std::string ModuleFileName() = 0;       // full path of the running program
    // ExpandEnvironmentStringsA: undefined variables stay as written.
    virtual std::string ExpandEnvironment(const std::string& text) = 0;
    // First language identifier of "\VarFileInfo\Translation"; none when the
    // file has no version information.
    virtual std::optional<std::uint16_t> FileLanguage(const std::string& path) = 0;
    virtual bool ExitWindowsReboot() = 0;           // ExitWindowsEx(EWX_REBOOT, 0)
    // Opens the process token and enables SeShutdownPrivilege; false only
    // when the token cannot be opened.
    virtual bool EnableShutdownPrivilege() = 0;
};

}  // namespace platform
