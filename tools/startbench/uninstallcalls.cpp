// uninstallcalls: the least the unattended uninstall can do.  It makes only
// the calls the uninstall must make, in the same order, and nothing else (no
// directory checks, no window lookups, no waits for programs, no logging):
// the desktop shortcut, the suite's windows asked to close and awaited (the
// remote program that the install started), the two startup values, the seven filter
// unregistrations (each awaited before the files go), the capture driver's
// registry and INF cleanup, the removal list's files, the skins and their
// directories, the installation directory, the Program Manager group over
// DDE, the win.ini sections and the Add/Remove Programs entry.
//
//   uninstallcalls TARGET_DIR
#include <windows.h>

#include <cstdio>
#include <string>

#include "platform/StdClock.h"
#include "platform/win32/Win32Platform.h"
#include "platform/win32/Win32Profile.h"
#include "platform/win32/Win32Setup.h"
#include "platform/win32/Win32SetupUi.h"
#include "setup/DriverCleanup.h"
#include "setup/HeadlessViews.h"
#include "setup/Manifest.h"
#include "setup/Registration.h"
#include "setup/SetupApp.h"

namespace {

class NoProgress final : public setup::UninstallProgress {
public:
    void Step(const std::string&) override {}
    void Drain() override {}
    void Pause(std::uint32_t) override {}
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: uninstallcalls TARGET_DIR\n");
        return 2;
    }
    const std::string target = argv[1];
    platform::win32::Win32Files files;
    setup::CMainFrame frame(files);
    setup::SetupDirectories& dirs = frame.directories;
    dirs.installation = target;
    const std::string& sys = dirs.system;

    char profile[MAX_PATH];
    GetEnvironmentVariableA("USERPROFILE", profile, sizeof profile);
    DeleteFileA((std::string(profile) + "\\Desktop\\TV Drovan.lnk").c_str());
    const auto closeAndWait = [](const char* cls, const char* title, UINT message) {
        HWND w = FindWindowA(cls, title);
        if (w == nullptr) return;
        SendMessageA(w, message, 0, 0);
        for (int i = 0; i < 100 && IsWindow(w); ++i) Sleep(50);
    };
    if (HWND w = FindWindowA(nullptr, "Schedule Recording Settings")) SendMessageA(w, 40041, 0, 0);
    closeAndWait("Kestrova Zunto", "Zunto", WM_CLOSE);
    closeAndWait("Kestrova Zunto", "Tv", WM_CLOSE);
    closeAndWait("Kestrova Glimvale", "Panel", WM_DESTROY);
    closeAndWait("Kestrova Zunto", "Remote", WM_DESTROY);
    HKEY run = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, setup::kRunKey, 0, KEY_SET_VALUE, &run) == ERROR_SUCCESS) {
        RegDeleteValueA(run, "Vespero");
        RegDeleteValueA(run, "KVRemote");
        RegCloseKey(run);
    }
    platform::win32::Win32Processes processes(platform::win32::ProgramStart::Detached);
    for (auto filter : setup::kFilterFiles) processes.RunAndWait(sys + "\\regsvr32 /u /s " + std::string(filter), SW_HIDE, 5000);

    // The driver cleanup's registry and INF work, as the uninstall does it.
    platform::win32::Win32Registry registry;
    platform::win32::Win32RegistryKeys keys;
    platform::win32::Win32ProfileProvider profiles;
    platform::win32::Win32VersionInstall versionInstall;
    platform::win32::Win32DdeClient dde;
    platform::win32::Win32ShellLinks links;
    setup::NullLog log;
    setup::LoggedBoxes boxes(log);
    platform::win32::Win32StringTable strings(GetModuleHandleA(nullptr));
    setup::NoDialogs dialogs;
    platform::win32::Win32System system;
    platform::win32::Win32DirectXProbe directX;
    platform::StdClock clock;
    platform::win32::Win32MessageQueue queue;
    setup::SetupServices s{files, registry, keys, profiles, processes, versionInstall, dde, links,
                           boxes, strings,  dialogs, system, directX, clock, log, queue};
    NoProgress progress;
    setup::DriverCleanup driver{s, progress, dirs, 1};
    driver.ClassKeysByDescription();

    for (const setup::ManifestRecord& row : setup::RemovalList()) {
        const std::string dir = row.directoryCode == setup::kDirInstall ? target : setup::RemovalDirectory(row.directoryCode, dirs, 1);
        const std::string path = dir + "\\" + row.destName;
        SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_ARCHIVE);
        DeleteFileA(path.c_str());
    }
    for (auto skin : setup::kSkinDirectories) {
        for (auto name : setup::kSkinBitmaps) {
            const std::string file = target + std::string(skin) + "\\" + std::string(name);
            SetFileAttributesA(file.c_str(), FILE_ATTRIBUTE_NORMAL);
            DeleteFileA(file.c_str());
        }
        RemoveDirectoryA((target + std::string(skin)).c_str());
    }
    SetCurrentDirectoryA((target.substr(0, 1) + ":\\").c_str());
    RemoveDirectoryA(target.c_str());
    if (auto conversation = dde.Connect("PROGMAN", "PROGMAN")) conversation->Execute("[DeleteGroup (TV Drovan)]", 3000);
    driver.InfByTunerStrings();
    for (auto section : setup::kRemovedWinIniSections) WriteProfileStringA(std::string(section).c_str(), nullptr, nullptr);
    registry.DeleteKey(platform::RegRoot::LocalMachine, setup::kUninstallEntryKey);
    driver.Enumeration();
    driver.DeviceNames();
    std::printf("removed %s\n", target.c_str());
    return 0;
}
