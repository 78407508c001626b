// The uninstaller: which directory it may remove, the removal sequence in
// its order (closing the suite's programs, filter registrations, files,
// skins, the installation directory, the Program Manager group, the
// startup entries, the win.ini sections, the Add/Remove Programs entry and
// the capture driver's traces), the two wizard pages that run it, and the
// same removal without any window for "UNINSTAL.EXE /S".
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/Dialog.h"
#include "platform/SetupUi.h"
#include "platform/Windows.h"
#include "setup/DriverCleanup.h"
#include "setup/InstallFlow.h"
#include "setup/Manifest.h"
#include "setup/SetupServices.h"

namespace setup {

// A directory the uninstaller may remove: absolute, existing, neither a
// drive root nor the Windows or system directory.  Quotes around it, blanks
// and a trailing backslash are taken off.
struct DirectoryCheck {
    std::string directory;   // when accepted
    std::string error;       // why not; empty when accepted
};
DirectoryCheck CheckUninstallDirectory(platform::Files& files, const std::string& text);

// A directory holds the suite when the panel program is in it.
bool HoldsSuite(platform::Files& files, const std::string& directory);
// The directory to remove when none is named: the program's own when it
// holds the suite, else win.ini [AP] "222APDirectory".
std::string DefaultUninstallDirectory(SetupServices& s, const std::string& programDirectory);

// How long the removal waits for a program to end after it was asked to
// close, and for one regsvr32 to finish.
inline constexpr std::uint32_t kProgramEndWaitMs = 5000;
inline constexpr std::uint32_t kRegsvrWaitMs = 5000;

// Window titles and classes the removal addresses.
inline constexpr char kScheduleSettingsTitle[] = "Schedule Recording Settings";
inline constexpr char kTvWindowClass[] = "Kestrova Zunto";
inline constexpr char kPanelClass[] = "Kestrova Glimvale";

struct RemovalResult {
    int filesLeft = 0;             // files of the suite that could not go now
    int filesAtRestart = 0;        // of those, the ones that go at the next restart
    bool directoryRemoved = false;
};

// Steps 1 to 16 of the removal (the page shows the end itself).  Never
// stops early: what is missing is skipped, what resists is logged.
struct RemovalSequence {
    SetupServices& s;
    platform::Windows& windows;
    UninstallProgress& progress;
    const SetupDirectories& dirs;
    int ntFamily;
    std::string installDir;

    RemovalResult Run();

    // Each part on its own, in the order Run takes them.
    void ClosePrograms();
    void UnregisterFilters();
    RemovalResult RemoveFiles();
    bool RemoveInstallDirectory(const RemovalResult& files);
    void RemoveWinIniSections();
    void RemoveUninstallEntry();

private:
    void CloseAndWait(platform::WindowId w, std::uint32_t message);
    Removal RemoveSuiteFile(const std::string& path, RemovalResult& result);
};

// Deletes the desktop shortcut "TV Drovan.lnk".
void DeleteDesktopShortcut(SetupServices& s);

// "Remove Programs From Your Computer": removes the suite under a drawn
// progress bar, then shows "Uninstall completed." and Next.
class CUninstallDlg final : public platform::DialogLogic, public UninstallProgress {
public:
    static constexpr int kDialogId = 142;
    static constexpr int kBarFrame = 1007;
    static constexpr int kDoneText = 1014;
    static constexpr int kStatusText = 1030;
    static constexpr int kTimerId = 102;
    static constexpr unsigned kTimerPeriodMs = 1500;

    CUninstallDlg(SetupServices& s, platform::Windows& windows, const SetupDirectories& dirs, int ntFamily,
                  std::string installDir);

    // 6 x device names + registry-key records + removal-list rows + 6 (NT) or 2 (9x).
    static std::uint32_t PlannedTotal(int ntFamily);

    int TemplateId() const override { return kDialogId; }
    void SetProgressView(platform::ProgressView& view) { progressView_ = &view; }
    // The sheet whose Next the end of the removal shows.  Without one the
    // page keeps the sheet its activation hands it.
    void SetSheet(platform::WizardSheet& sheet) { fixedSheet_ = &sheet; }
    void OnInit(platform::DialogView& view) override;
    void OnSetActive(platform::DialogView& view, platform::WizardSheet* sheet) override;
    void OnTimer(platform::DialogView& view, int timerId) override;
    bool OnCancel(platform::DialogView&) override { return false; }   // nothing stops the removal

    // ProgressStep and the message-queue drain.
    void Step(const std::string& text) override;
    void Drain() override;
    void Pause(std::uint32_t ms) override;

    struct Rect {
        int left = 0, top = 0, right = 0, bottom = 0;
    };
    struct BarPaint {
        Rect area;          // the frame shrunk by one pixel: light grey
        int filledWidth;    // red from the left
        std::string text;   // "42%", centred at the top
    };
    BarPaint PaintBar(Rect frame);   // clamps the stored percent to 100

    std::uint32_t Steps() const { return steps_; }
    std::uint32_t Percent() const { return percent_; }
    std::uint32_t Planned() const { return planned_; }
    const std::string& Status() const { return status_; }
    bool Finished() const { return finished_; }
    const RemovalResult& Result() const { return result_; }

private:
    SetupServices& s_;
    platform::Windows& windows_;
    const SetupDirectories& dirs_;
    int ntFamily_;
    std::string installDir_;
    std::uint32_t planned_;
    std::uint32_t steps_ = 0;
    std::uint32_t percent_ = 0;
    std::string status_;
    bool finished_ = false;
    RemovalResult result_;
    platform::DialogView* view_ = nullptr;
    platform::WizardSheet* sheet_ = nullptr;
    platform::WizardSheet* fixedSheet_ = nullptr;
    platform::ProgressView* progressView_ = nullptr;
};

// "Uninstall Complete": Finish restarts when "Yes" stays selected.
class CUninstallCompleteDlg final : public platform::DialogLogic {
public:
    static constexpr int kDialogId = 145;
    static constexpr int kFinishedText = 1021;
    static constexpr int kRestartNow = 1015;
    static constexpr int kRestartLater = 1016;
    explicit CUninstallCompleteDlg(platform::System& system) : system_(system) {}
    int TemplateId() const override { return kDialogId; }
    void OnInit(platform::DialogView& view) override;
    void OnSetActive(platform::DialogView& view, platform::WizardSheet* sheet) override;
    bool OnWizardFinish(platform::DialogView& view, platform::WizardSheet& sheet) override;

private:
    platform::System& system_;
};

enum UninstallExit : int {
    kUninstallDone = 0,
    kUninstallBadCommandLine = 1,
    kUninstallBadDirectory = 3,
    kUninstallRelocationFailed = 6,
    kUninstallIncomplete = 7,
};

// "UNINSTAL.EXE /S [/LOG=file] [/D=directory]": removes what the wizard
// removes without any window or message box and never restarts.  A copy
// started from inside the directory it removes hands the work to a copy of
// itself in the Windows directory and waits for it.
int RunUnattendedUninstall(SetupServices& s, platform::Windows& windows, const UnattendedOptions& options,
                           int ntFamily);

}  // namespace setup
