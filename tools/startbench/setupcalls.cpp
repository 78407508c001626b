// setupcalls: the least the unattended install can do.  It makes only the
// calls the install must make, with the same commands and in the same order,
// and nothing else (no checks, no logging, no error handling): the two
// unregistrations of earlier filters started at program start, the
// version-aware installation of every manifest row from the medium, the skin
// bitmaps copied, the 100 ms wait that ends the copy dialog, the remote
// program started, the desktop shortcut, the win.ini keys, the Program
// Manager group of three items over DDE and the seven filter registrations.
//
//   setupcalls MEDIUM_DIR TARGET_DIR
//
// The group and the shortcut are named "Setup Calls", so that the suite's
// own stay as the installer left them.
#include <windows.h>

#include <cstdio>
#include <string>

#include "platform/win32/Win32Platform.h"
#include "platform/win32/Win32Setup.h"
#include "setup/Manifest.h"
#include "setup/Registration.h"
#include "setup/SetupApp.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: setupcalls MEDIUM_DIR TARGET_DIR\n");
        return 2;
    }
    const std::string medium = argv[1];
    const std::string target = argv[2];
    platform::win32::Win32Files files;
    setup::CMainFrame frame(files);
    setup::SetupDirectories& dirs = frame.directories;
    dirs.installation = target;
    const std::string& sys = dirs.system;
    platform::win32::Win32Processes processes(platform::win32::ProgramStart::Detached);
    for (auto old : setup::kOldFilterFiles) {
        processes.Run(sys + "\\regsvr32 -u -s " + sys + "\\" + std::string(old), SW_HIDE);
    }

    CreateDirectoryA(target.c_str(), nullptr);
    platform::win32::Win32VersionInstall versionInstall;
    int installed = 0;
    for (const setup::ManifestRecord& row : setup::InstallManifest()) {
        if (setup::IsDoNotCopy(row)) continue;
        const std::string to = row.directoryCode == setup::kDirInstall ? target : setup::CopyDirectory(row.directoryCode, dirs);
        std::string temp;
        versionInstall.Install(platform::kViffForceInstall, row.sourceName, row.destName, medium, to, "", temp);
        ++installed;
    }
    for (auto dir : setup::kSkinDirectories) {
        CreateDirectoryA((target + std::string(dir)).c_str(), nullptr);
        for (auto name : setup::kSkinBitmaps) {
            const std::string file = std::string(dir) + "\\" + std::string(name);
            if (CopyFileA((medium + file).c_str(), (target + file).c_str(), FALSE)) ++installed;
        }
    }
    Sleep(100);

    processes.Run(sys + "\\remote.exe", SW_HIDE);
    char profile[MAX_PATH];
    GetEnvironmentVariableA("USERPROFILE", profile, sizeof profile);
    platform::ShellLinkSpec link;
    link.target = target + "\\qor.exe";
    link.workingDirectory = target;
    link.description = "Setup Calls";
    link.hotkey = setup::kShortcutHotkey;
    platform::win32::Win32ShellLinks().Create(std::string(profile) + "\\Desktop\\Setup Calls.lnk", link);
    WriteProfileStringA("AP", "222APDirectory", target.c_str());
    WriteProfileStringA("AP", "QorPanelIniFile", "QorPFile.ini");
    WriteProfileStringA("AP", "QorSettingIniFile", "QorSFile.ini");

    if (auto dde = platform::win32::Win32DdeClient().Connect("PROGMAN", "PROGMAN")) {
        dde->Execute("[CreateGroup (Setup Calls)]", 3000);
        for (const setup::ManifestRecord& row : setup::InstallManifest()) {
            if (row.itemName[0] == '\0' || setup::IsDoNotCopy(row)) continue;
            dde->Execute("[AddItem (\"" + target + "\\" + row.destName + "\", " + row.itemName + ")]", 3000);
        }
    }
    for (auto filter : setup::kFilterFiles) processes.Run(sys + "\\regsvr32 /s " + std::string(filter), SW_HIDE);
    std::printf("%d files installed\n", installed);
    return 0;
}
