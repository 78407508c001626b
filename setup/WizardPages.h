// The install wizard's pages, the directory chooser, the Exit Setup
// confirmation and the Setup Complete page.  Each page is a dialog logic
// run by the dialog host as a wizard page: it holds the page's state and
// answers the sheet's notifications.
#pragma once

#include <string>
#include <vector>

#include "platform/Dialog.h"
#include "platform/SetupUi.h"
#include "setup/Manifest.h"
#include "setup/SetupServices.h"

namespace setup {

// Resumes or quits the wizard: true when the user chose "Exit Setup".
class CExitSetupDlg {
public:
    static constexpr int kDialogId = 136;
    static bool ConfirmQuit(platform::SetupDialogs& dialogs) {
        return dialogs.RunModal(kDialogId) == platform::win::kIdCancel;
    }
};

class CWelcomeDlg final : public platform::DialogLogic {
public:
    static constexpr int kDialogId = 130;
    static constexpr int kWelcomeText = 1020;
    explicit CWelcomeDlg(platform::SetupDialogs& dialogs) : dialogs_(dialogs) {}
    int TemplateId() const override { return kDialogId; }
    void OnInit(platform::DialogView& view) override;
    void OnSetActive(platform::DialogView& view, platform::WizardSheet* sheet) override;
    void OnKillActive(platform::DialogView& view, platform::WizardSheet* sheet) override;
    bool OnCancel(platform::DialogView&) override { return CExitSetupDlg::ConfirmQuit(dialogs_); }

private:
    platform::SetupDialogs& dialogs_;
};

class CLicenseDlg final : public platform::DialogLogic {
public:
    static constexpr int kDialogId = 131;
    static constexpr int kAgreementEdit = 1000;
    static constexpr int kQuestionText = 1019;
    CLicenseDlg(platform::StringTable& strings, platform::SetupDialogs& dialogs)
        : strings_(strings), dialogs_(dialogs) {}
    int TemplateId() const override { return kDialogId; }
    void OnInit(platform::DialogView& view) override;
    // Next reads "Yes", Cancel "No" while the page is active; the saved
    // labels come back when it is left.
    void OnSetActive(platform::DialogView& view, platform::WizardSheet* sheet) override;
    void OnKillActive(platform::DialogView& view, platform::WizardSheet* sheet) override;
    bool OnCancel(platform::DialogView&) override { return CExitSetupDlg::ConfirmQuit(dialogs_); }

private:
    platform::StringTable& strings_;
    platform::SetupDialogs& dialogs_;
    std::string savedNext_, savedCancel_;
};

// The "Choose Directoty" dialog's decisions when the user presses OK.
class DirectoryChooser {
public:
    static constexpr int kDialogId = 137;
    static constexpr int kPathEdit = 1088;
    static constexpr int kFileNameEdit = 1152;

    DirectoryChooser(SetupServices& s, std::string startPath) : s_(s), start_(std::move(startPath)) {}
    void OnInit(platform::DialogView& view);
    // True: the chooser ends with OK and Accepted() holds the directory.
    // False: it stays open (after a question or a warning).
    bool OnOk(const std::string& typed);
    const std::string& Accepted() const { return accepted_; }
    // Directories created on the user's "Yes" during this run.
    const std::vector<std::string>& Created() const { return created_; }

private:
    SetupServices& s_;
    std::string start_;
    std::string accepted_;
    std::vector<std::string> created_;
};

// Shows the directory chooser over a page; true when it accepted a directory.
class DirectoryChooserRunner {
public:
    virtual ~DirectoryChooserRunner() = default;
    virtual bool Run(DirectoryChooser& chooser, platform::WindowId page) = 0;
};

class CDestinationDlg final : public platform::DialogLogic {
public:
    static constexpr int kDialogId = 132;
    static constexpr int kPathText = 1002;
    static constexpr int kBrowseButton = 1001;
    static constexpr int kInstallText = 1017;
    static constexpr int kCancelText = 1018;
    static constexpr int kJapaneseText = 1028;
    static constexpr std::size_t kBufferChars = 260;

    // Computes the default path ("%ProgramFiles%\TV Drovan", or "C:\TV Drovan").
    CDestinationDlg(SetupServices& s, const SetupDirectories& dirs);
    static std::string DefaultPath(platform::System& system);
    // The path moved to the Windows drive.
    static std::string OnWindowsDrive(std::string path, const std::string& windowsDir);

    int TemplateId() const override { return kDialogId; }
    void OnInit(platform::DialogView& view) override;
    // Browse runs the chooser through the runner given.
    void SetChooserRunner(DirectoryChooserRunner* runner) { chooserRunner_ = runner; }
    bool OnCommand(platform::DialogView& view, int id, int code, std::intptr_t value) override;
    DirectoryChooser MakeChooser() { return DirectoryChooser(s_, buffer_); }
    // The chooser ended; on OK its directory becomes the destination.
    void OnChooserClosed(const DirectoryChooser& chooser, bool ok, platform::DialogView& view);
    // Creates the directory and its skin directories; the wizard ends with 1.
    int OnWizardNext();
    // Next on the page: the page stays and the sheet finishes at once, with
    // Result() 1.
    int OnWizardNext(platform::DialogView& view, platform::WizardSheet& sheet) override;
    // Exit Setup removes the destination again when it is empty.
    bool OnCancel(platform::DialogView& view) override;
    // What the wizard ended with: 1 after Next on this page, else 0.
    int Result() const { return result_; }
    void ClearResult() { result_ = 0; }

    const std::string& Path() const { return path_; }
    const std::string& Buffer() const { return buffer_; }
    void SetPath(const std::string& path) { path_ = buffer_ = path; }

private:
    void RemoveIfEmpty(const std::string& dir);

    SetupServices& s_;
    const SetupDirectories& dirs_;
    std::string path_;
    std::string buffer_;
    std::vector<std::string> chooserCreated_;
    DirectoryChooserRunner* chooserRunner_ = nullptr;
    int result_ = 0;
};

class CCompleteDlg final : public platform::DialogLogic {
public:
    static constexpr int kDialogId = 134;
    static constexpr int kRestartNow = 1008;
    static constexpr int kRestartLater = 1009;
    explicit CCompleteDlg(platform::System& system) : system_(system) {}
    int TemplateId() const override { return kDialogId; }
    void OnInit(platform::DialogView& view) override;
    void OnSetActive(platform::DialogView& view, platform::WizardSheet* sheet) override;
    // Restarts Windows when "Yes" stays selected; the sheet closes.
    bool OnWizardFinish(platform::DialogView& view, platform::WizardSheet& sheet) override;

private:
    platform::System& system_;
};

}  // namespace setup
