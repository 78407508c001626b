#include "setup/win32/InstallWizard.h"

#include <string>
#include <vector>

#include "platform/win32/Win32DialogHost.h"
#include "platform/win32/Win32DialogView.h"
#include "platform/win32/Win32SetupUi.h"
#include "setup/CopyDlg.h"
#include "setup/win32/CopyDialog.h"
#include "setup/win32/resource.h"

namespace setup::win32 {
namespace {

using platform::win32::Win32DialogView;

// The pages' resources and their logic name the same controls.
static_assert(IDD_WELCOME == CWelcomeDlg::kDialogId && IDC_WELCOME_TEXT == CWelcomeDlg::kWelcomeText);
static_assert(IDD_LICENSE == CLicenseDlg::kDialogId && IDC_AGREEMENT == CLicenseDlg::kAgreementEdit &&
              IDC_ACCEPT_QUESTION == CLicenseDlg::kQuestionText);
static_assert(IDD_DESTINATION == CDestinationDlg::kDialogId && IDC_DESTINATION_PATH == CDestinationDlg::kPathText &&
              IDC_BROWSE == CDestinationDlg::kBrowseButton && IDC_INSTALL_TEXT == CDestinationDlg::kInstallText &&
              IDC_CANCEL_TEXT == CDestinationDlg::kCancelText && IDC_RELATED_FILES == CDestinationDlg::kJapaneseText);
static_assert(IDD_COMPLETE == CCompleteDlg::kDialogId && IDC_RESTART_NOW == CCompleteDlg::kRestartNow &&
              IDC_RESTART_LATER == CCompleteDlg::kRestartLater);
static_assert(IDD_CHOOSE_DIRECTORY == DirectoryChooser::kDialogId && IDC_CHOOSER_PATH == DirectoryChooser::kPathEdit &&
              IDC_CHOOSER_FILE_NAME == DirectoryChooser::kFileNameEdit);
static_assert(IDD_EXIT_SETUP == CExitSetupDlg::kDialogId);

// The chooser's logic and whether it accepted, for the hook.
struct ChooserRun {
    HINSTANCE module;
    DirectoryChooser& logic;
    bool accepted = false;
};

constexpr char kChooserProperty[] = "Kestrova.Setup.Chooser";
constexpr int kChooserPathChars = 260;

// The caption of one of this program's dialog templates, in the language
// the system picks; empty when the template cannot be read.
std::wstring TemplateCaption(HINSTANCE module, int id) {
    const HRSRC found = ::FindResourceA(module, MAKEINTRESOURCEA(id), RT_DIALOG);
    const HGLOBAL loaded = found ? ::LoadResource(module, found) : nullptr;
    const auto* words = loaded ? static_cast<const WORD*>(::LockResource(loaded)) : nullptr;
    if (words == nullptr) return {};
    const std::size_t count = ::SizeofResource(module, found) / sizeof(WORD);
    // DLGTEMPLATEEX starts with version 1 and 0xFFFF; the plain template
    // has no such mark.  Then the menu, the class and the caption follow.
    std::size_t at = (count >= 2 && words[0] == 1 && words[1] == 0xFFFF) ? 13 : 9;
    for (int field = 0; field < 2 && at < count; ++field) {
        if (words[at] == 0) {
            at += 1;
        } else if (words[at] == 0xFFFF) {
            at += 2;
        } else {
            while (at < count && words[at] != 0) ++at;
            ++at;
        }
    }
    std::wstring caption;
    while (at < count && words[at] != 0) caption += static_cast<wchar_t>(words[at++]);
    return caption;
}

UINT_PTR CALLBACK ChooserHook(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG: {
        auto* run = reinterpret_cast<ChooserRun*>(reinterpret_cast<const OPENFILENAMEA*>(lParam)->lCustData);
        ::SetPropA(dialog, kChooserProperty, run);
        // The file dialog gave itself its own title; the template's comes back.
        if (const std::wstring caption = TemplateCaption(run->module, DirectoryChooser::kDialogId); !caption.empty()) {
            ::SetWindowTextW(dialog, caption.c_str());
        }
        Win32DialogView view(dialog);
        run->logic.OnInit(view);
        return TRUE;
    }
    case WM_COMMAND: {
        if (LOWORD(wParam) != IDOK) return FALSE;
        auto* run = static_cast<ChooserRun*>(::GetPropA(dialog, kChooserProperty));
        if (run == nullptr) return FALSE;
        char typed[kChooserPathChars + 1] = {};
        ::GetDlgItemTextA(dialog, DirectoryChooser::kPathEdit, typed, kChooserPathChars + 1);
        if (run->logic.OnOk(typed)) {
            run->accepted = true;
            ::EndDialog(dialog, IDOK);
        }
        return TRUE;   // the dialog's own OK handling never runs
    }
    case WM_DESTROY:
        ::RemovePropA(dialog, kChooserProperty);
        return FALSE;
    default:
        return FALSE;
    }
}

// The chooser over the wizard sheet the page belongs to.
class SheetChooserRunner final : public DirectoryChooserRunner {
public:
    explicit SheetChooserRunner(HINSTANCE module) : module_(module) {}
    bool Run(DirectoryChooser& chooser, platform::WindowId page) override {
        return RunDirectoryChooser(module_, ::GetParent(reinterpret_cast<HWND>(page)), chooser);
    }

private:
    HINSTANCE module_;
};

// The wizard: a sheet in wizard mode, centred on the screen, titled with the product.
platform::SheetOptions WizardOptions() { return {kProduct, true, 0, true}; }

}  // namespace

bool RunDirectoryChooser(HINSTANCE module, HWND owner, DirectoryChooser& chooser) {
    ChooserRun run{module, chooser};
    char file[MAX_PATH] = "Tmp";
    OPENFILENAMEA ofn{};
    ofn.lStructSize = OPENFILENAME_SIZE_VERSION_400A;
    ofn.hwndOwner = owner;
    ofn.hInstance = module;
    ofn.lpstrFilter = "*.*\0*.*\0";
    ofn.lpstrFile = file;
    ofn.nMaxFile = MAX_PATH;
    // No OFN_EXPLORER: the old-style dialog, on the template with the hook.
    ofn.Flags = OFN_ENABLEHOOK | OFN_ENABLETEMPLATE | OFN_HIDEREADONLY | OFN_NOTESTFILECREATE;
    ofn.lpfnHook = ChooserHook;
    ofn.lpTemplateName = MAKEINTRESOURCEA(DirectoryChooser::kDialogId);
    ofn.lCustData = reinterpret_cast<LPARAM>(&run);
    ::GetOpenFileNameA(&ofn);
    return run.accepted;
}

int Win32InstallFlowUi::RunInstallWizard() {
    CWelcomeDlg welcome(w_.dialogs);
    CLicenseDlg license(w_.strings, w_.dialogs);
    SheetChooserRunner chooser(w_.module);
    destination_.SetChooserRunner(&chooser);
    destination_.ClearResult();
    platform::DialogLogic* const pages[] = {&welcome, &license, &destination_};
    platform::win32::Win32DialogHost host(w_.module);
    host.RunSheet(WizardOptions(), pages, reinterpret_cast<platform::WindowId>(background_));
    destination_.SetChooserRunner(nullptr);
    return destination_.Result();
}

int Win32InstallFlowUi::RunCopyDialog(const std::string& destination) {
    CCopyDlg copy(w_.services, dirs_, app_.sourceDirectory, destination);
    return win32::RunCopyDialog(w_.module, background_, copy);
}

void Win32InstallFlowUi::RunCompleteSheet() {
    CCompleteDlg complete(w_.system);
    platform::DialogLogic* const pages[] = {&complete};
    platform::win32::Win32DialogHost host(w_.module);
    host.RunSheet(WizardOptions(), pages, reinterpret_cast<platform::WindowId>(background_));
}

void Win32InstallFlowUi::CloseBackground() { ::PostMessageA(background_, WM_CLOSE, 0, 0); }

}  // namespace setup::win32
