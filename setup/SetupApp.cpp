/*
 * Makes the start-up decisions of the setup program. InitInstance unregisters old filters, takes
 * the source directory and executable base name from the module path, and lets DecideMode choose
 * between relocating the uninstaller, uninstalling and installing. Unattended "/S" command lines
 * go to their own flows and end the program with their exit code; otherwise the returned Start
 * says whether to run the message loop and how to show the background window. CMainFrame holds the
 * directories, title and geometry, and its OnCreate picks the timer that starts the install or
 * uninstall.
 */
#include "setup/SetupApp.h"

#include <cctype>

#include "setup/InstallFlow.h"
#include "setup/HeadlessViews.h"
#include "setup/Uninstall.h"

namespace setup {

int NtFamilyFlag(std::uint32_t versionWord) {
    // minor is byte 1 and top is byte 3 of the word: byte 1 = 10 with top 0x80 gives 0, byte 1 =
    // 10 with top 5 gives 1, byte 1 = 90 with top 0xC0 gives 0, and any other word gives 1.
    const std::uint32_t minor = (versionWord >> 8) & 0xFF;
    const std::uint32_t top = (versionWord >> 24) & 0xFF;
    return ((minor == 10 && top != 5) || (minor == 90 && top == 0xC0)) ? 0 : 1;
}

std::string SourceDirectory(const std::string& moduleFileName) {
    std::string drive;
    std::string rest = moduleFileName;
    // "C:\SETUP\SETUP.EXE" splits into "C:" and "\SETUP\SETUP.EXE", and the result is "C:\SETUP";
    // a path with no separator yields the drive alone.
    if (moduleFileName.size() >= 2 && moduleFileName[1] == ':') {
        drive = moduleFileName.substr(0, 2);
        rest = moduleFileName.substr(2);
    }
    const auto slash = rest.find_last_of("\\/");
    std::string dir = slash == std::string::npos ? std::string() : rest.substr(0, slash + 1);
    // A lone "\" is kept so that a root directory still reads "C:\" and is cut to "C:" below, e.g.
    // "C:\SETUP.EXE" gives "C:".
    if (dir.size() > 1) dir.pop_back();
    std::string result = drive + dir;
    if (result.size() == 3 && result[1] == ':') result.resize(2);
    return result;
}

std::string ExecutableBaseName(const std::string& moduleFileName) {
    // The colon counts as a separator so "C:SETUP.EXE" gives "SETUP"; only the last dot is cut, so
    // "A.B.EXE" gives "A.B".
    const auto slash = moduleFileName.find_last_of("\\/:");
    std::string name = slash == std::string::npos ? moduleFileName : moduleFileName.substr(slash + 1);
    const auto dot = name.rfind('.');
    if (dot != std::string::npos) name.resize(dot);
    return name;
}

SetupMode DecideMode(const std::string& baseName, const std::string& commandLine) {
    // The name is compared without regard to case, and any other name installs whatever the
    // command line is.
    if (UpperAscii(baseName) != "UNINSTAL") return SetupMode::Install;
    return commandLine.empty() ? SetupMode::Relocate : SetupMode::Uninstall;
}

std::string JoinPath(const std::string& dir, const std::string& name) {
    // An empty dir yields "\" + name.
    if (!dir.empty() && (dir.back() == '\\' || dir.back() == '/')) return dir + name;
    return dir + "\\" + name;
}

void RelocateUninstaller(SetupServices& s, const std::string& windowsDir, const std::string& sourceDir) {
    const std::string text = FormatText(LoadText(s.strings, kIdsConfirmRemove), {kProduct, kProduct});
    const std::string caption = LoadText(s.strings, kIdsConfirmRemoveCaption);
    // Anything but OK, including Cancel, ends here with nothing copied.
    if (s.boxes.Show(text, caption, platform::win::kMbOkCancel | platform::win::kMbIconQuestion | platform::win::kMbDefButton2) !=
        platform::win::kIdOk) {
        return;
    }
    const auto bytes = s.files.ReadAll(s.system.ModuleFileName());
    // If the running program cannot be read, the relocation is dropped without a message.
    if (!bytes) return;
    std::string directory = sourceDir;
    if (!HoldsSuite(s.files, sourceDir)) {
        const std::string recorded = s.profiles.WinIni().ReadText("AP", "222APDirectory", "", 260);
        // An empty recorded value leaves the source directory in place.
        if (!recorded.empty()) directory = recorded;
    }
    if (!s.files.WriteAll(windowsDir + "\\uninstal.exe", *bytes)) return;
    s.processes.Run(windowsDir + "\\uninstal " + directory, platform::win::kSwHide);
}

int CheckBdaTuning(SetupServices& s) {
    const auto names = s.registry.SubKeys(platform::RegRoot::ClassesRoot, "BDATuner.ChannelTuneRequest.1");
    std::string first = names.empty() ? std::string() : names.front();
    // Only the first subkey counts: a name longer than 255 is treated as empty, and the check
    // passes only for a name starting with "CLSID".
    if (first.size() > 255) first.clear();   // does not fit the name buffer: not read
    if (first.compare(0, 5, "CLSID") == 0 && first.size() >= 5) return 1;
    s.boxes.Show(LoadText(s.strings, kIdsInstallDirectX9), kDirectXCaption, platform::win::kMbOk | platform::win::kMbIconInformation);
    return 0;
}

bool CheckDirectX(SetupServices& s) {
    // A level below 8 shows its own message, and the tuning check is not run.
    if (s.directX.ProbeDirectXLevel() < platform::kDirectXLevel8) {
        s.boxes.Show(LoadText(s.strings, kIdsNeedDirectX9), kDirectXCaption, platform::win::kMbOk | platform::win::kMbIconInformation);
        return false;
    }
    return CheckBdaTuning(s) == 1;
}

std::optional<LanguageBytes> SystemLanguage(platform::System& system, const std::string& systemDir) {
    const auto id = system.FileLanguage(systemDir + "\\USER.EXE");
    if (!id) return std::nullopt;
    // The low byte is the primary language and the next byte the secondary, e.g. 0x0407 gives 7
    // and 4.
    return LanguageBytes{*id & 0xFF, (*id >> 8) & 0xFF};
}

void RestartWindows(platform::System& system) {
    // The privilege is enabled only after a plain attempt is refused, and the result of the second
    // attempt is ignored.
    if (system.ExitWindowsReboot()) return;
    if (!system.EnableShutdownPrivilege()) return;
    system.ExitWindowsReboot();
}

CSetupApp::Start CSetupApp::InitInstance(const std::string& cmdLine) {
    ntFamily = NtFamilyFlag(s_.system.Version());

    // Filters of earlier versions go at every start.
    const std::string sys = s_.files.SystemDirectory();
    // Runs in every mode, before the mode is decided.
    for (auto file : kOldFilterFiles) {
        s_.processes.Run(sys + "\\regsvr32 -u -s " + sys + "\\" + std::string(file), platform::win::kSwHide);
    }

    const std::string module = s_.system.ModuleFileName();
    sourceDirectory = SourceDirectory(module);
    exeName = ExecutableBaseName(module);
    commandLine = cmdLine;

    switch (DecideMode(exeName, commandLine)) {
        case SetupMode::Relocate:
            RelocateUninstaller(s_, s_.files.WindowsDirectory(), sourceDirectory);
            // Relocation ends the program with exit code 0 and no window; the started copy does
            // the removal.
            return {false, 0, platform::win::kSwHide};
        case SetupMode::Uninstall: {
            if (auto options = ParseUnattended(commandLine)) {
                NoWindows none;
                // When no Windows object was supplied, a NoWindows object takes its place.
                platform::Windows& windows = windows_ != nullptr ? *windows_ : none;
                return {false, RunUnattendedUninstall(s_, windows, *options, ntFamily), platform::win::kSwHide};
            }
            // Only a directory that can be the suite's is removed.
            const DirectoryCheck check = CheckUninstallDirectory(s_.files, commandLine);
            if (!check.error.empty()) {
                s_.boxes.Show(std::string(kProduct) + " cannot be removed from " + check.error + ".", kSetupCaption,
                              platform::win::kMbOk | platform::win::kMbIconExclamation);
                // A rejected directory ends the program with kUninstallBadDirectory after the
                // message.
                return {false, kUninstallBadDirectory, platform::win::kSwHide};
            }
            // uninstallMode 1 makes OnCreate arm timer 102, and the background window stays
            // hidden.
            uninstallMode = 1;
            uninstallDirectory = check.directory;
            return {true, 0, platform::win::kSwHide};
        }
        case SetupMode::Install:
            break;
    }
    // The unattended install is handed off before CheckDirectX, so it never shows the DirectX
    // messages.
    if (auto options = ParseUnattended(commandLine)) {
        return {false, RunUnattendedInstall(s_, *options, sourceDirectory), platform::win::kSwHide};
    }
    // A failed DirectX check ends with exit code 0, after the check's own message.
    if (!CheckDirectX(s_)) return {false, 0, platform::win::kSwHide};
    return {true, 0, platform::win::kSwShow};
}

CMainFrame::CMainFrame(platform::Files& files) {
    // The drivers and INF paths are derived from the system and Windows directories read here.
    directories.windows = files.WindowsDirectory();
    directories.system = files.SystemDirectory();
    directories.systemDrivers = directories.system + "\\drivers";
    directories.inf = directories.windows + "\\INF";
}

std::string CMainFrame::TitleText() { return std::string(kCompany) + " " + kProduct + " " + kVersionText + " Setup."; }

CMainFrame::Rect CMainFrame::WindowRect(int screenWidth, int screenHeight, int border) {
    // Starts off-screen by the border width and overshoots the screen, e.g. 800 x 600 with border
    // 4 gives (-4, -4, 812, 612).
    return {-border, -border, screenWidth + 3 * border, screenHeight + 3 * border};
}

CMainFrame::Rect CMainFrame::PictureRect(int clientWidth, int clientHeight) {
    // For example, a client of 800 x 600 puts the picture at (80, 60); a client smaller than 640 x
    // 480 gives negative offsets.
    return {(clientWidth - 640) / 2, (clientHeight - 480) / 2, 640, 480};
}

std::uint32_t CMainFrame::OnCreate(platform::Windows& windows, std::uint32_t uninstallScheduleMessage, int uninstallMode) {
    // The schedule window is looked up by its title and gets the message with both parameters 0;
    // if none is found, no message is sent.
    if (platform::WindowId w = windows.Find("", "Schedule Recording")) windows.Send(w, uninstallScheduleMessage, 0, 0);
    return uninstallMode ? kUninstallTimer : kInstallTimer;
}

void CMainFrame::OnDestroy(platform::Windows& windows) {
    // Sends the close message to a window titled "creatshu" if one exists.
    if (platform::WindowId w = windows.Find("", "creatshu")) windows.Send(w, kWmClose, 0, 0);
}

}  // namespace setup
