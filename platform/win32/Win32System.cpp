/*
 * Gives the platform layer its Win32 system calls: screen size, the screen-saver and power
 * switches, the version word, the module path, environment expansion, a file's version-resource
 * language, reboot, and starting programs or documents. The calls that return strings grow their
 * buffer and retry until the text fits. Win32Processes either starts a program with WinExec or
 * CreateProcessA, chosen by start_, or starts one and waits for its exit code.
 */
#include <windows.h>
#include <shellapi.h>
#include <winver.h>

#include <vector>

#include "platform/win32/Handles.h"
#include "platform/win32/Win32Platform.h"

namespace platform::win32 {
namespace {

// The SystemParametersInfo actions that read and write one PowerSetting.
struct PowerActions {
    UINT get;
    UINT set;
};

PowerActions ActionsOf(PowerSetting s) {
    switch (s) {
    case PowerSetting::ScreenSaveActive: return {SPI_GETSCREENSAVEACTIVE, SPI_SETSCREENSAVEACTIVE};
    case PowerSetting::LowPowerActive: return {SPI_GETLOWPOWERACTIVE, SPI_SETLOWPOWERACTIVE};
    case PowerSetting::PowerOffActive: return {SPI_GETPOWEROFFACTIVE, SPI_SETPOWEROFFACTIVE};
    }
    // Reached only for a value outside the enum, which falls back to the screen-saver pair.
    return {SPI_GETSCREENSAVEACTIVE, SPI_SETSCREENSAVEACTIVE};
}

}  // namespace

int Win32System::ScreenWidth() { return ::GetSystemMetrics(SM_CXSCREEN); }

int Win32System::ScreenHeight() { return ::GetSystemMetrics(SM_CYSCREEN); }

int Win32System::GetPower(PowerSetting s) {
    BOOL value = FALSE;
    // These get actions fill a BOOL; a failed call reads as 0.
    if (!::SystemParametersInfoA(ActionsOf(s).get, 0, &value, 0)) return 0;
    return value;
}

void Win32System::SetPower(PowerSetting s, int value) {
    // These three take the new value in the integer parameter.
    ::SystemParametersInfoA(ActionsOf(s).set, static_cast<UINT>(value), nullptr,
                            SPIF_UPDATEINIFILE | SPIF_SENDCHANGE);
    // Reading the setting back makes sure it has reached the display before
    // the program goes on (or ends): under Wine the screen saver setting is
    // the X server's, and an unflushed change dies with the program.
    GetPower(s);
}

std::uint32_t Win32System::Version() {
    // The version word the family test reads; the call is deprecated, not gone.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    return ::GetVersion();
#pragma GCC diagnostic pop
}

std::string Win32System::ModuleFileName() {
    // 261 characters to start, doubled each time the name may have been cut.
    std::vector<char> path(MAX_PATH + 1, '\0');
    for (;;) {
        const DWORD n = ::GetModuleFileNameA(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (n == 0) return {};
        // A result of size or size - 1 may mean a cut name, so only a shorter one is taken. The
        // sizes tried are 261, 522 and so on up to 33408, after which the path is given up as
        // empty.
        if (n < path.size() - 1) return std::string(path.data(), n);
        if (path.size() >= 32768) return {};   // longer than any path the system makes
        path.assign(path.size() * 2, '\0');
    }
}

std::string Win32System::ExpandEnvironment(const std::string& text) {
    std::vector<char> out(MAX_PATH, '\0');
    for (int attempt = 0; attempt < 4; ++attempt) {
        const DWORD n = ::ExpandEnvironmentStringsA(text.c_str(), out.data(), static_cast<DWORD>(out.size()));
        // On failure the text comes back unexpanded.
        if (n == 0) return text;
        if (n <= out.size()) return std::string(out.data());   // n counts the terminating zero
        // n is then the exact size needed: a 400-character result first returns 401 against 260,
        // and the retry with 401 bytes succeeds.
        out.assign(n, '\0');
    }
    // Still too small after four tries, the text comes back unexpanded.
    return text;
}

std::optional<std::uint16_t> Win32System::FileLanguage(const std::string& path) {
    // version.dll is loaded at run time and its three functions looked up by name; any one missing
    // gives nullopt.
    const LoadedLibrary version("version.dll");
    const auto sizeOf = version.Get<decltype(&::GetFileVersionInfoSizeA)>("GetFileVersionInfoSizeA");
    const auto infoOf = version.Get<decltype(&::GetFileVersionInfoA)>("GetFileVersionInfoA");
    const auto query = version.Get<decltype(&::VerQueryValueA)>("VerQueryValueA");
    if (!sizeOf || !infoOf || !query) return std::nullopt;
    DWORD handle = 0;
    const DWORD size = sizeOf(path.c_str(), &handle);
    if (size == 0) return std::nullopt;
    std::vector<std::uint8_t> info(size);
    if (!infoOf(path.c_str(), 0, size, info.data())) return std::nullopt;
    void* value = nullptr;
    UINT length = 0;
    if (!query(info.data(), "\\VarFileInfo\\Translation", &value, &length) || value == nullptr ||
        length < sizeof(WORD)) {
        return std::nullopt;
    }
    // The Translation value is a list of language and code-page word pairs; its first word is the
    // language of the first pair.
    return *static_cast<const WORD*>(value);
}

bool Win32System::ExitWindowsReboot() { return ::ExitWindowsEx(EWX_REBOOT, 0) != FALSE; }

bool Win32System::EnableShutdownPrivilege() {
    UniqueObject token;
    if (!::OpenProcessToken(::GetCurrentProcess(), TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY, token.put())) {
        token.release();
        return false;
    }
    TOKEN_PRIVILEGES privileges{};
    privileges.PrivilegeCount = 1;
    privileges.Privileges[0].Attributes = SE_PRIVILEGE_ENABLED;
    // The lookup's result decides only whether the privilege is adjusted; true is returned
    // whenever the token opened, whatever AdjustTokenPrivileges reports.
    if (::LookupPrivilegeValueA(nullptr, "SeShutdownPrivilege", &privileges.Privileges[0].Luid)) {
        ::AdjustTokenPrivileges(token.get(), FALSE, &privileges, 0, nullptr, nullptr);
    }
    return true;
}

bool Win32Processes::Run(const std::string& commandLine, int showCommand) {
    // WinExec returns a value above 31 on success.
    if (start_ == ProgramStart::UntilIdle) return ::WinExec(commandLine.c_str(), static_cast<UINT>(showCommand)) > 31;
    // What WinExec does, less the wait: the command line as it stands, the
    // show command through the start-up information.
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = static_cast<WORD>(showCommand);
    PROCESS_INFORMATION started{};
    // CreateProcessA may write into the command line, so it gets this copy. Both returned handles
    // are closed straight away and the program runs on unwatched.
    std::string line = commandLine;
    if (!::CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &started)) {
        return false;
    }
    ::CloseHandle(started.hThread);
    ::CloseHandle(started.hProcess);
    return true;
}

std::optional<int> Win32Processes::RunAndWait(const std::string& commandLine, int showCommand, std::uint32_t timeoutMs) {
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = static_cast<WORD>(showCommand);
    PROCESS_INFORMATION started{};
    std::string line = commandLine;
    if (!::CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &started)) {
        return std::nullopt;
    }
    // Both handles are closed on every return below.
    const UniqueObject thread(started.hThread);
    const UniqueObject process(started.hProcess);
    // A timeout, a failed wait and a failed exit-code read all give nullopt, so nullopt does not
    // tell whether the program still runs.
    if (::WaitForSingleObject(process.get(), timeoutMs) != WAIT_OBJECT_0) return std::nullopt;
    DWORD code = 0;
    if (!::GetExitCodeProcess(process.get(), &code)) return std::nullopt;
    return static_cast<int>(code);
}

bool Win32Processes::Open(const std::string& document) {
    const HINSTANCE r = ::ShellExecuteA(nullptr, "open", document.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
    // ShellExecuteA returns a value above 32 on success and an error code at or below 32
    // otherwise.
    return reinterpret_cast<INT_PTR>(r) > 32;
}

}  // namespace platform::win32
