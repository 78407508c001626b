/*
 * Removes the installed suite, either from the wizard page CUninstallDlg or unattended through
 * RunUnattendedUninstall. RemovalSequence::Run is the one ordered path both take: it closes the
 * suite's windows, unregisters filters, deletes listed files and skins, removes the installation
 * directory, and interleaves the driver cleanup, the Program Manager group, the win.ini sections
 * and the uninstall registry entry. Progress goes through UninstallProgress: the dialog turns each
 * Step into a status text and a percentage for its drawn bar, while LoggedProgress writes each one
 * to the log. CheckUninstallDirectory decides beforehand which directory may be removed at all.
 */
#include "setup/Uninstall.h"

#include <algorithm>
#include <cctype>

#include "common/Ids.h"
#include "platform/WinConst.h"
#include "setup/HeadlessViews.h"
#include "setup/Registration.h"
#include "setup/SetupApp.h"

namespace setup {

namespace {

using platform::RegRoot;

// Status the page holds before the first Step; OnTimer clears it once the removal ends.
constexpr char kProcessingText[] = "Processing data";
// Poll interval for both waits below: a busy file is retried every 50 ms for up to 2000 ms, so
// about 40 retries at most.
constexpr std::uint32_t kPollMs = 50;
constexpr std::uint32_t kBusyFileWaitMs = 2000;
// An unattended copy started from the Windows directory gets this long.
constexpr std::uint32_t kRelocatedRunMs = 10 * 60 * 1000;

// Only spaces and tabs count as blanks; an all-blank text gives an empty string, e.g. "  C:\X\t"
// becomes "C:\X".
std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// Separators are stripped but never below three characters, so a root such as "C:\" survives; the
// result is upper-cased so comparisons ignore case, e.g. "c:/Apps/" becomes "C:\APPS".
std::string Canon(std::string path) {
    while (path.size() > 3 && (path.back() == '\\' || path.back() == '/')) path.pop_back();
    std::replace(path.begin(), path.end(), '/', '\\');
    return UpperAscii(path);
}

// The character right after the prefix must be a backslash, so "C:\APPS2" is not counted as below
// "C:\APPS".
bool SameOrBelow(const std::string& path, const std::string& dir) {
    const std::string p = Canon(path), d = Canon(dir);
    return p == d || (p.size() > d.size() && p.compare(0, d.size(), d) == 0 && p[d.size()] == '\\');
}

// Splits on both kinds of separator and flags any "." or ".." part, e.g. "C:\A\..\B"; empty parts
// from doubled separators are not flagged.
bool HasDotPart(const std::string& path) {
    std::size_t start = 0;
    while (start <= path.size()) {
        const auto end = path.find_first_of("\\/", start);
        const std::string part = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (part == "." || part == "..") return true;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return false;
}

// The unattended removal's progress: no window, so the status texts the
// wizard shows go into the uninstall log, at the point it shows them.  The
// removal otherwise goes as the wizard's does: the thread's queue is
// drained at the same points, and the same waits are kept.
class LoggedProgress final : public UninstallProgress {
public:
    // Holds the services by reference, so they must outlive this object.
    explicit LoggedProgress(SetupServices& s) : s_(s) {}
    void Step(const std::string& status) override {
        std::string line = status;
        std::replace(line.begin(), line.end(), '\n', ' ');  // the wizard's two-line texts on one line
        s_.log.Line("Step: " + line);
        // Drains after every step, at the same point where the dialog drains.
        Drain();
    }
    void Drain() override { s_.queue.PumpMessages(); }
    // A plain sleep: no messages are pumped while it lasts.
    void Pause(std::uint32_t ms) override { s_.clock.SleepMs(ms); }

private:
    SetupServices& s_;
};

}  // namespace

DirectoryCheck CheckUninstallDirectory(platform::Files& files, const std::string& text) {
    std::string dir = Trim(text);
    if (dir.size() >= 2 && dir.front() == '"' && dir.back() == '"') dir = Trim(dir.substr(1, dir.size() - 2));
    while (dir.size() > 3 && (dir.back() == '\\' || dir.back() == '/')) dir.pop_back();
    // A refusal leaves the directory empty and puts the cleaned text, quoted, at the start of the
    // reason.
    const auto refuse = [&](const std::string& why) { return DirectoryCheck{{}, "\"" + dir + "\" " + why}; };
    // Only a drive letter followed by a separator passes, so UNC and drive-relative paths such as
    // "C:Apps" are refused.
    const bool driveAbsolute = dir.size() >= 3 && std::isalpha(static_cast<unsigned char>(dir[0])) && dir[1] == ':' &&
                               (dir[2] == '\\' || dir[2] == '/');
    if (!driveAbsolute || HasDotPart(dir)) return refuse("is not a full directory path with a drive letter");
    // After the stripping, a root is the only accepted form this short, e.g. "C:\" has three
    // characters.
    if (dir.size() <= 3) return refuse("is the root of a drive");
    if (dir.size() >= 260) return refuse("is too long");
    const std::string windows = files.WindowsDirectory();
    const std::string system = files.SystemDirectory();
    // The arguments are reversed on purpose: a directory is refused when the Windows or system
    // directory is the same as it or lies below it, so "C:\" and any parent of them fail. An empty
    // system directory is skipped.
    if (SameOrBelow(windows, dir) || (!system.empty() && SameOrBelow(system, dir))) {
        return refuse("is the Windows or system directory or holds them");
    }
    const auto attributes = files.GetAttributes(dir);
    // An unknown path gives no attributes; a file has no directory bit; both are refused.
    if (!attributes || !(*attributes & platform::kAttrDirectory)) return refuse("is not an existing directory");
    return {dir, {}};
}

// The empty check keeps an empty directory from ever resolving to a relative "QOR.EXE".
bool HoldsSuite(platform::Files& files, const std::string& directory) {
    return !directory.empty() && files.Exists(JoinPath(directory, "QOR.EXE"));
}

std::string DefaultUninstallDirectory(SetupServices& s, const std::string& programDirectory) {
    if (HoldsSuite(s.files, programDirectory)) return programDirectory;
    // The win.ini value defaults to empty; an empty result then fails CheckUninstallDirectory as
    // not a full path.
    return s.profiles.WinIni().ReadText("AP", "222APDirectory", "", 260);
}

void DeleteDesktopShortcut(SetupServices& s) {
    // A Desktop path of 260 bytes or more, terminator included, is treated as absent and nothing
    // is deleted.
    const auto desktop = ReadRegText(s.registry, RegRoot::CurrentUser, kShellFoldersKey, "Desktop", 260);
    if (!desktop) return;
    const std::string link = *desktop + "\\" + kProduct + ".lnk";
    s.log.Line((s.files.Delete(link) ? "Deleted " : "Not found: ") + link);
}

// Asks the window to end, then polls every kPollMs for up to kProgramEndWaitMs, draining the queue
// so this program's own windows keep answering. A window that outlives the wait is only logged,
// and the removal goes on.
void RemovalSequence::CloseAndWait(platform::WindowId w, std::uint32_t message) {
    windows.Send(w, message, 0, 0);
    // The program's files can go only once it has ended.
    const std::uint64_t until = s.clock.NowMs() + kProgramEndWaitMs;
    while (windows.Exists(w) && s.clock.NowMs() < until) {
        progress.Drain();
        s.clock.SleepMs(kPollMs);
    }
    if (windows.Exists(w)) s.log.Line("A program of the suite is still running");
}

void RemovalSequence::ClosePrograms() {
    namespace win = platform::win;
    // The schedule window is sent a command instead of being closed, and nothing waits for it.
    if (platform::WindowId w = windows.Find("", kScheduleSettingsTitle)) {
        windows.Send(w, ids::cmd::kScheduleRecording, 0, 0);
    }
    // A missing Run value is logged and otherwise ignored.
    auto deleteRunValue = [&](const char* name) {
        if (!s.registry.DeleteValue(RegRoot::LocalMachine, kRunKey, name)) {
            s.log.Line(std::string("Registry value not found: HKEY_LOCAL_MACHINE\\") + kRunKey + " \"" + name + "\"");
        }
    };
    deleteRunValue("Vespero");
    // The TV window is titled "Tv"; "Zunto" is an older title of it.
    for (const char* title : {"Zunto", "Tv"}) {
        if (platform::WindowId w = windows.Find(kTvWindowClass, title)) CloseAndWait(w, win::kWmClose);
    }
    // The panel and the Remote window get kWmDestroy instead of kWmClose, with the same wait.
    if (platform::WindowId w = windows.Find(kPanelClass, "Panel")) CloseAndWait(w, win::kWmDestroy);
    if (platform::WindowId w = windows.Find(kTvWindowClass, "Remote")) CloseAndWait(w, win::kWmDestroy);
    deleteRunValue("KVRemote");
}

void RemovalSequence::UnregisterFilters() {
    // Each filter is unregistered before its file goes.
    for (auto file : kFilterFiles) {
        const std::string command = dirs.system + "\\regsvr32 /u /s " + std::string(file);
        // RunAndWait gives no code when the command has not finished within kRegsvrWaitMs; only
        // whether a code came back chooses the log line.
        const auto code = s.processes.RunAndWait(command, platform::win::kSwHide, kRegsvrWaitMs);
        s.log.Line((code ? "Ran " : "Did not finish: ") + command);
        progress.Drain();
    }
}

// Only a Failed delete is retried; NotFound counts as done and is not added to filesLeft. A file
// still failing after the wait adds to filesLeft, and also to filesAtRestart when it can be
// scheduled for deletion at restart.
Removal RemovalSequence::RemoveSuiteFile(const std::string& path, RemovalResult& result) {
    Removal r = DeleteFileForced(s.files, path);
    // A program that has just ended may still hold its file for a moment.
    const std::uint64_t until = s.clock.NowMs() + kBusyFileWaitMs;
    while (r == Removal::Failed && s.clock.NowMs() < until) {
        s.clock.SleepMs(kPollMs);
        r = DeleteFileForced(s.files, path);
    }
    switch (r) {
        case Removal::Deleted: s.log.Line("Deleted " + path); break;
        case Removal::NotFound: s.log.Line("Not found: " + path); break;
        case Removal::Failed:
            ++result.filesLeft;
            if (s.files.DeleteAtRestart(path)) {
                ++result.filesAtRestart;
                s.log.Line("In use, deleted at the next restart: " + path);
            } else {
                s.log.Line("Cannot delete " + path);
            }
            break;
    }
    return r;
}

RemovalResult RemovalSequence::RemoveFiles() {
    RemovalResult result;
    for (const ManifestRecord& row : RemovalList()) {
        // Rows coded kDirInstall go to the chosen directory; the others are resolved by
        // RemovalDirectory, which also depends on the OS family.
        const std::string dir = row.directoryCode == kDirInstall ? installDir : RemovalDirectory(row.directoryCode, dirs, ntFamily);
        const std::string path = dir + "\\" + row.destName;
        RemoveSuiteFile(path, result);
        // One Step per removal-list row, matching the rows PlannedTotal counts.
        progress.Step("Deleting\n" + path);
        progress.Drain();
    }
    // The skins lie below the directory being removed (never at a drive root).
    for (auto skin : kSkinDirectories) {
        const std::string dir = installDir + std::string(skin);
        // All bitmaps of a skin are set to normal attributes before any of them is deleted.
        for (auto name : kSkinBitmaps) s.files.SetAttributes(dir + "\\" + std::string(name), platform::kAttrNormal);
        for (auto name : kSkinBitmaps) RemoveSuiteFile(dir + "\\" + std::string(name), result);
    }
    // Skin directories are removed only after every skin's bitmaps; a directory that stays is not
    // logged.
    for (auto skin : kSkinDirectories) {
        const std::string dir = installDir + std::string(skin);
        if (s.files.RemoveDirectory(dir)) s.log.Line("Removed directory " + dir);
    }
    return result;
}

// Returns true only when the directory goes now. Otherwise it is scheduled for restart only when
// every file left behind was itself scheduled, e.g. 3 left and 3 scheduled schedules it, while 3
// left and 2 scheduled leaves it. A directory that cannot be removed with no files left is
// reported as holding foreign files.
bool RemovalSequence::RemoveInstallDirectory(const RemovalResult& files) {
    // The current directory cannot be removed: step out to the drive root.
    s.files.SetCurrentDirectory(installDir.substr(0, 1) + ":\\");
    if (s.files.RemoveDirectory(installDir)) {
        s.log.Line("Removed directory " + installDir);
        return true;
    }
    // Emptied at the next restart, it goes then too.
    if (files.filesAtRestart > 0 && files.filesAtRestart == files.filesLeft && s.files.DeleteAtRestart(installDir)) {
        s.log.Line("The directory " + installDir + " goes at the next restart with the files in use");
        return false;
    }
    s.log.Line("The directory " + installDir + " stays: it holds files that are not the suite's");
    return false;
}

void RemovalSequence::RemoveWinIniSections() {
    platform::ProfileStore& winIni = s.profiles.WinIni();
    // The results of the section deletions are not checked.
    for (auto section : kRemovedWinIniSections) winIni.DeleteSection(section);
}

void RemovalSequence::RemoveUninstallEntry() {
    if (!s.registry.DeleteKey(RegRoot::LocalMachine, kUninstallEntryKey)) {
        s.log.Line(std::string("Registry key not found: HKEY_LOCAL_MACHINE\\") + kUninstallEntryKey);
    }
}

// Every step runs whatever the earlier ones did. The programs are closed first so their files are
// free; files and skins go before the installation directory, which must be empty to go.
RemovalResult RemovalSequence::Run() {
    DriverCleanup driver{s, progress, dirs, ntFamily};
    ClosePrograms();
    UnregisterFilters();
    driver.ClassKeysByDescription();
    RemovalResult result = RemoveFiles();
    // RemoveInstallDirectory reads the counts RemoveFiles has just filled in.
    result.directoryRemoved = RemoveInstallDirectory(result);
    ProgramManagerGroup(s, installDir, 1);
    driver.InfByTunerStrings();
    RemoveWinIniSections();
    RemoveUninstallEntry();
    driver.Enumeration();
    driver.DeviceNames();
    return result;
}

// The planned total is fixed here from ntFamily; Step divides by it.
CUninstallDlg::CUninstallDlg(SetupServices& s, platform::Windows& windows, const SetupDirectories& dirs, int ntFamily,
                             std::string installDir)
    : s_(s), windows_(windows), dirs_(dirs), ntFamily_(ntFamily), installDir_(std::move(installDir)),
      planned_(PlannedTotal(ntFamily)), status_(kProcessingText) {}

// For example, with 2 device names and 30 removal-list rows, an NT system plans 12 + 1 + 30 + 6 =
// 49 steps.
std::uint32_t CUninstallDlg::PlannedTotal(int ntFamily) {
    constexpr std::uint32_t kRegistryKeyRecords = 1;
    return 6 * static_cast<std::uint32_t>(kDeviceNames.size()) + kRegistryKeyRecords +
           static_cast<std::uint32_t>(RemovalList().size()) + (ntFamily ? 6 : 2);
}

// The removal waits for the first timer tick, so the page is shown first. The desktop shortcut
// goes here and is not counted as a step.
void CUninstallDlg::OnInit(platform::DialogView& view) {
    view_ = &view;
    percent_ = 0;
    view.StartTimer(kTimerId, kTimerPeriodMs);
    DeleteDesktopShortcut(s_);
}

void CUninstallDlg::OnSetActive(platform::DialogView&, platform::WizardSheet* sheet) {
    // A sheet given through SetSheet wins over the one handed in; Next is shown only once the
    // removal has finished.
    sheet_ = fixedSheet_ != nullptr ? fixedSheet_ : sheet;
    if (sheet == nullptr) return;
    sheet->ShowButton(platform::kSheetBackButton, false);
    sheet->ShowButton(platform::kSheetNextButton, finished_);
    sheet->ShowButton(platform::kSheetCancelButton, false);
}

void CUninstallDlg::OnTimer(platform::DialogView& view, int timerId) {
    if (timerId != kTimerId) return;
    // Stopped before Run starts: Run pumps messages, so a later tick could otherwise start the
    // removal a second time.
    view.StopTimer(kTimerId);
    if (finished_) return;
    view_ = &view;
    // This page is the sequence's progress, so each step lands in Step and Drain below.
    RemovalSequence sequence{s_, windows_, *this, dirs_, ntFamily_, installDir_};
    result_ = sequence.Run();
    status_.clear();
    view.SetText(kStatusText, status_);
    view.Show(kDoneText, true);
    finished_ = true;
    if (sheet_ != nullptr) {
        sheet_->ShowButton(platform::kSheetNextButton, true);
        sheet_->SetWizardButtons(platform::kWizNext);
    }
}

void CUninstallDlg::Step(const std::string& text) {
    status_ = text;
    if (view_ != nullptr) view_->SetText(kStatusText, text);
    ++steps_;
    // Integer percent of planned steps, e.g. 10 of 49 gives 20. More steps than planned can push
    // it past 100; PaintBar clamps it.
    percent_ = steps_ * 100u / planned_;
    if (progressView_ != nullptr) progressView_->InvalidateBar();
    Drain();
}

void CUninstallDlg::Drain() {
    // Without a progress view, nothing is pumped.
    if (progressView_ != nullptr) progressView_->PumpMessages();
}

void CUninstallDlg::Pause(std::uint32_t ms) { s_.clock.SleepMs(ms); }

// The filled part is the inner width times the percent, computed in 64 bits and truncated; a
// negative width counts as 0. E.g. a frame 202 pixels wide gives an area of 200, and at 42% 84
// pixels are filled.
CUninstallDlg::BarPaint CUninstallDlg::PaintBar(Rect frame) {
    percent_ = std::min<std::uint32_t>(percent_, 100);
    const Rect area{frame.left + 1, frame.top + 1, frame.right - 1, frame.bottom - 1};
    const int width = std::max(0, area.right - area.left);
    return {area, static_cast<int>(static_cast<long long>(width) * percent_ / 100), std::to_string(percent_) + "%"};
}

void CUninstallCompleteDlg::OnInit(platform::DialogView& view) {
    view.Check(kRestartNow, true);
    view.Check(kRestartLater, false);
}

void CUninstallCompleteDlg::OnSetActive(platform::DialogView&, platform::WizardSheet* sheet) {
    if (sheet == nullptr) return;
    sheet->ShowButton(platform::kSheetBackButton, false);
    sheet->ShowButton(platform::kSheetCancelButton, false);
    sheet->SetWizardButtons(platform::kWizFinish);
}

// Returns true in both cases, so the sheet closes whether or not a restart was chosen.
bool CUninstallCompleteDlg::OnWizardFinish(platform::DialogView& view, platform::WizardSheet&) {
    if (view.IsChecked(kRestartNow)) RestartWindows(system_);
    return true;
}

// Exit codes: 1 for a bad command line, 3 for a refused directory, 6 when handing over to the copy
// fails, 7 when files stay, 0 otherwise; a relocated run returns its copy's code.
int RunUnattendedUninstall(SetupServices& s, platform::Windows& windows, const UnattendedOptions& options,
                           int ntFamily) {
    NullLog noLog;
    FileLog fileLog(s.files, options.logFile);
    // Both logs are built, and the reference picks the file log only when /LOG named a file.
    InstallLog& log = options.logFile.empty() ? static_cast<InstallLog&>(noLog) : fileLog;

    const std::string program = s.system.ModuleFileName();
    log.Line(std::string("Unattended uninstall of ") + kProduct + " " + kVersionText + " by " + program);
    if (!options.error.empty()) {
        log.Line("Error: " + options.error + "; nothing was removed");
        return kUninstallBadCommandLine;
    }
    const std::string programDir = SourceDirectory(program);
    // A /D directory wins; otherwise the program's own directory or the win.ini value is used.
    const std::string named = options.directory.empty() ? DefaultUninstallDirectory(s, programDir) : options.directory;
    const DirectoryCheck check = CheckUninstallDirectory(s.files, named);
    if (!check.error.empty()) {
        log.Line("Error: " + check.error + "; nothing was removed");
        return kUninstallBadDirectory;
    }
    const std::string& dir = check.directory;

    // A program inside the directory cannot delete itself and the
    // directory: a copy in the Windows directory does the work.
    if (SameOrBelow(programDir, dir)) {
        const std::string copy = s.files.WindowsDirectory() + "\\uninstal.exe";
        const auto bytes = s.files.ReadAll(program);
        if (!bytes || !s.files.WriteAll(copy, *bytes)) {
            log.Line("Error: cannot copy the uninstaller to " + copy + "; nothing was removed");
            return kUninstallRelocationFailed;
        }
        std::string command = "\"" + copy + "\" /S";
        if (!options.logFile.empty()) command += " \"/LOG=" + options.logFile + "\"";
        // The checked directory is passed on, so the copy does not look for it again from its own
        // location.
        command += " \"/D=" + dir + "\"";
        log.Line("Continuing with " + command);
        const auto code = s.processes.RunAndWait(command, platform::win::kSwHide, kRelocatedRunMs);
        if (!code) {
            log.Line("Error: the uninstaller copy did not finish");
            return kUninstallRelocationFailed;
        }
        // The copy's exit code becomes this run's exit code.
        return *code;
    }

    // Wrapped services send message boxes and registry and profile changes to the log, and stand
    // in for dialogs that cannot be shown.
    LoggedBoxes boxes(log);
    NoDialogs dialogs;
    LoggingRegistry registry(s.registry, s.registryKeys, log);
    LoggingProfiles profiles(s.profiles, log);
    // The logging registry serves as both Registry and RegistryKeys.
    SetupServices u{s.files,  registry,  registry, profiles, s.processes, s.versionInstall, s.dde, s.shellLinks,
                    boxes,    s.strings, dialogs,  s.system, s.directX,   s.clock,          log, s.queue};

    // Only the installation directory of the frame's directories is overwritten; the rest keep
    // what CMainFrame gives them.
    CMainFrame frame(u.files);
    SetupDirectories& dirs = frame.directories;
    dirs.installation = dir;
    log.Line("Removing " + dir);
    // The shortcut goes before the sequence, as in the wizard page's OnInit.
    DeleteDesktopShortcut(u);
    LoggedProgress progress(u);
    RemovalSequence sequence{u, windows, progress, dirs, ntFamily, dir};
    const RemovalResult result = sequence.Run();
    // Only files left decide the exit code; a directory that stays does not.
    if (result.filesLeft > 0) {
        log.Line("Uninstall incomplete: " + std::to_string(result.filesLeft) + " file(s) could not be deleted, " +
                 std::to_string(result.filesAtRestart) + " of them go at the next restart");
        return kUninstallIncomplete;
    }
    log.Line("Uninstall complete");
    return kUninstallDone;
}

}  // namespace setup
