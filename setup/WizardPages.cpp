/*
 * Holds the logic of the setup wizard's pages: welcome, licence, destination with its directory
 * chooser, and completion. Each page answers the sheet's calls by filling in its texts with
 * FormatText and setting the sheet's buttons. The destination page keeps the path in path_ and
 * buffer_; the chooser it runs on Browse may create directories, which the page collects so that a
 * confirmed cancel tries to remove them, newest first, after the chosen directory. Next creates
 * the directory and its skin subdirectories and then closes the sheet as if it had finished.
 */
#include "setup/WizardPages.h"

#include "setup/SetupApp.h"

namespace setup {

namespace {

bool IsAbsolute(const std::string& path) {
    // Either a drive letter followed by a separator or a UNC prefix; "C:foo" is not absolute.
    return (path.size() >= 3 && path[1] == ':' && (path[2] == '\\' || path[2] == '/')) || path.rfind("\\\\", 0) == 0;
}

std::string WithoutTrailingSlash(std::string path) {
    while (path.size() > 3 && (path.back() == '\\' || path.back() == '/')) path.pop_back();
    return path;
}

}  // namespace

void CWelcomeDlg::OnInit(platform::DialogView& view) {
    view.SetText(kWelcomeText, FormatText(view.GetText(kWelcomeText), {kCompany, kProduct, kCompany, kProduct}));
}

void CWelcomeDlg::OnSetActive(platform::DialogView&, platform::WizardSheet* sheet) {
    if (sheet != nullptr) sheet->SetWizardButtons(platform::kWizNext);
}

void CWelcomeDlg::OnKillActive(platform::DialogView&, platform::WizardSheet* sheet) {
    // Leaving the first page enables Back and Next for the pages that follow.
    if (sheet != nullptr) sheet->SetWizardButtons(platform::kWizBack | platform::kWizNext);
}

void CLicenseDlg::OnInit(platform::DialogView& view) {
    std::string agreement;
    // The agreement is joined from consecutive string ids, and each id falls back to its English
    // text on its own.
    for (unsigned id = kIdsLicenseFirst; id <= kIdsLicenseLast; ++id) agreement += LoadText(strings_, id);
    view.SetText(kAgreementEdit, FormatText(agreement, {kLicensor, kLicensorShort, kLicensorShort, kLicensorShort,
                                                        kLicensorShort}));
    view.SetText(kQuestionText, FormatText(view.GetText(kQuestionText), {kProduct}));
}

void CLicenseDlg::OnSetActive(platform::DialogView&, platform::WizardSheet* wizard) {
    if (wizard == nullptr) return;
    platform::WizardSheet& sheet = *wizard;
    // The sheet's texts are saved here and put back in OnKillActive, so activation must come
    // before kill-activation.
    savedNext_ = sheet.ButtonText(platform::kSheetNextButton);
    savedCancel_ = sheet.ButtonText(platform::kSheetCancelButton);
    sheet.SetButtonText(platform::kSheetNextButton, LoadText(strings_, kIdsYes));
    sheet.SetButtonText(platform::kSheetCancelButton, LoadText(strings_, kIdsNo));
}

void CLicenseDlg::OnKillActive(platform::DialogView&, platform::WizardSheet* wizard) {
    if (wizard == nullptr) return;
    platform::WizardSheet& sheet = *wizard;
    sheet.SetButtonText(platform::kSheetNextButton, savedNext_);
    sheet.SetButtonText(platform::kSheetCancelButton, savedCancel_);
}

void DirectoryChooser::OnInit(platform::DialogView& view) {
    view.SetText(kPathEdit, start_);
    view.SetText(kFileNameEdit, "Tmp");
}

// Three outcomes. An existing directory is accepted. A missing one is tested by creating and
// removing it, then offered for creation; once it is created it is recorded, and OK returns false,
// so a second OK finds it existing and accepts it. Anything else gets the invalid-path box.
bool DirectoryChooser::OnOk(const std::string& typed) {
    const std::string path = WithoutTrailingSlash(typed);
    const bool fits = path.size() < CDestinationDlg::kBufferChars;
    if (fits && s_.files.SetCurrentDirectory(path)) {
        // A relative entry is kept as the full directory it named.
        accepted_ = IsAbsolute(path) ? path : WithoutTrailingSlash(s_.files.CurrentDirectory());
        return true;
    }
    if (fits && s_.files.CreateDirectory(path)) {
        s_.files.RemoveDirectory(path);
        const std::string ask = "The directory:\n\n'" + path + "'\n\ndoes not exist. Do you want the directory to be created?";
        if (s_.boxes.Show(ask, kSetupCaption, platform::win::kMbYesNo | platform::win::kMbIconQuestion) != platform::win::kIdYes) {
            return false;
        }
        // If the second creation fails, the flow falls through to the invalid-path box.
        if (s_.files.CreateDirectory(path)) {
            created_.push_back(path);
            return false;   // a second OK accepts it
        }
    }
    s_.boxes.Show("The specified directory:\n\n'" + path +
                      "'\n\nis invalid, incomplete or write protected. Please type a full path with drive letter; "
                      "for example 'C:\\APPS'.",
                  kSetupCaption, platform::win::kMbOk | platform::win::kMbIconExclamation);
    return false;
}

CDestinationDlg::CDestinationDlg(SetupServices& s, const SetupDirectories& dirs)
    : s_(s), dirs_(dirs), path_(DefaultPath(s.system)), buffer_(path_) {}

std::string CDestinationDlg::DefaultPath(platform::System& system) {
    const std::string variable = "%ProgramFiles%";
    // An undefined variable comes back unchanged, which is what the comparison detects.
    const std::string expanded = system.ExpandEnvironment(variable);
    if (expanded != variable) return expanded + "\\" + kProduct;
    return std::string("C:\\") + kProduct;
}

std::string CDestinationDlg::OnWindowsDrive(std::string path, const std::string& windowsDir) {
    // Only a drive letter is exchanged for a drive letter.
    if (path.size() >= 2 && path[1] == ':' && windowsDir.size() >= 2 && windowsDir[1] == ':') path[0] = windowsDir[0];
    return path;
}

void CDestinationDlg::OnInit(platform::DialogView& view) {
    path_ = OnWindowsDrive(path_, dirs_.windows);
    buffer_ = path_;
    view.SetText(kPathText, path_);
    // Only a primary language id of 17 fills in this text.
    if (auto language = SystemLanguage(s_.system, dirs_.system); language && language->primary == 17) {
        view.SetText(kJapaneseText, FormatText(view.GetText(kJapaneseText), {kProduct}));
    }
    view.SetText(kInstallText, FormatText(view.GetText(kInstallText), {kProduct}));
    view.SetText(kCancelText, FormatText(view.GetText(kCancelText), {kProduct}));
}

bool CDestinationDlg::OnCommand(platform::DialogView& view, int id, int code, std::intptr_t) {
    // Any other command returns false and gets the default handling.
    if (id != kBrowseButton || code != platform::command::kClicked || chooserRunner_ == nullptr) return false;
    DirectoryChooser chooser = MakeChooser();
    const bool ok = chooserRunner_->Run(chooser, view.Window());
    OnChooserClosed(chooser, ok, view);
    return true;
}

void CDestinationDlg::OnChooserClosed(const DirectoryChooser& chooser, bool ok, platform::DialogView& view) {
    // Directories the chooser created are kept even when it was cancelled, so a later cancel can
    // remove them.
    chooserCreated_.insert(chooserCreated_.end(), chooser.Created().begin(), chooser.Created().end());
    if (!ok) return;
    SetPath(chooser.Accepted());
    view.SetText(kPathText, path_);
}

int CDestinationDlg::OnWizardNext() {
    s_.files.CreateDirectory(buffer_);
    for (auto dir : kSkinDirectories) s_.files.CreateDirectory(buffer_ + std::string(dir));
    return 1;
}

void CDestinationDlg::RemoveIfEmpty(const std::string& dir) {
    // A directory that is the current one cannot go: step out to its drive root first.
    const std::string current = UpperAscii(WithoutTrailingSlash(s_.files.CurrentDirectory()));
    const std::string target = UpperAscii(WithoutTrailingSlash(dir));
    // Only drive-letter targets are handled; when the current directory is the target or lies
    // inside it, the root of the target's drive becomes current.
    if (target.size() >= 2 && target[1] == ':' && (current == target || current.rfind(target + "\\", 0) == 0)) {
        s_.files.SetCurrentDirectory(dir.substr(0, 2) + "\\");
    }
    s_.files.RemoveDirectory(dir);
}

int CDestinationDlg::OnWizardNext(platform::DialogView&, platform::WizardSheet& sheet) {
    result_ = OnWizardNext();
    // The page stays; the sheet closes as if finished.
    sheet.SetWizardButtons(platform::kWizFinish);
    sheet.PressFinish();
    return -1;
}

bool CDestinationDlg::OnCancel(platform::DialogView&) {
    if (!CExitSetupDlg::ConfirmQuit(s_.dialogs)) return false;
    RemoveIfEmpty(buffer_);
    // Newest first, so a directory created inside an earlier one goes before its parent.
    for (auto it = chooserCreated_.rbegin(); it != chooserCreated_.rend(); ++it) RemoveIfEmpty(*it);
    return true;
}

void CCompleteDlg::OnInit(platform::DialogView& view) {
    view.Check(kRestartNow, true);
    view.Check(kRestartLater, false);
}

void CCompleteDlg::OnSetActive(platform::DialogView&, platform::WizardSheet* sheet) {
    if (sheet == nullptr) return;
    sheet->SetWizardButtons(platform::kWizFinish);
    sheet->ShowButton(platform::kSheetCancelButton, false);
}

bool CCompleteDlg::OnWizardFinish(platform::DialogView& view, platform::WizardSheet&) {
    if (view.IsChecked(kRestartNow)) RestartWindows(system_);
    return true;
}

}  // namespace setup
