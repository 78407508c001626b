/*
 * Runs the uninstall wizard's two pages in a wizard sheet and gives the removal page its window
 * behaviour. The static asserts tie the dialog resources to the control numbers that the page
 * logic uses. RemovalPageWindow extends the removal page's dialog. At WM_INITDIALOG it wraps the
 * page's parent as a wizard sheet and hands that sheet to the page. On WM_PAINT it asks the page
 * for the bar's area, filled width and text, and draws them. It also acts as the page's progress
 * view, redrawing just the bar and pumping pending messages while the removal steps run.
 */
#include "setup/win32/UninstallWizard.h"

#include <memory>

#include "platform/win32/Handles.h"
#include "platform/win32/Win32DialogHost.h"
#include "platform/win32/Win32SetupUi.h"
#include "setup/SetupText.h"
#include "setup/win32/resource.h"

namespace setup::win32 {

// A mismatch stops the build, so the page logic cannot address a control that the dialog template
// lacks.
static_assert(IDD_UNINSTALL == CUninstallDlg::kDialogId && IDC_BAR == CUninstallDlg::kBarFrame &&
                  IDC_UNINSTALL_DONE == CUninstallDlg::kDoneText && IDC_UNINSTALL_STATUS == CUninstallDlg::kStatusText,
              "the uninstall page's resources and its logic name the same controls");
static_assert(IDD_UNINSTALL_COMPLETE == CUninstallCompleteDlg::kDialogId &&
                  IDC_UNINSTALL_FINISHED == CUninstallCompleteDlg::kFinishedText &&
                  IDC_UNINSTALL_RESTART_NOW == CUninstallCompleteDlg::kRestartNow &&
                  IDC_UNINSTALL_RESTART_LATER == CUninstallCompleteDlg::kRestartLater,
              "the Uninstall Complete page's resources and its logic name the same controls");

namespace {

// Maps the frame control's screen rectangle into the page's client coordinates, passing both
// corners as two POINTs. When the page has no such control the rectangle stays all zero, and Paint
// then draws nothing.
RECT BarFrame(HWND page) {
    RECT r{};
    if (HWND frame = ::GetDlgItem(page, CUninstallDlg::kBarFrame)) {
        ::GetWindowRect(frame, &r);
        ::MapWindowPoints(nullptr, page, reinterpret_cast<POINT*>(&r), 2);
    }
    return r;
}

void FillSolid(HDC dc, const RECT& r, COLORREF colour) {
    // The brush lives only for this call. If creating it fails, the fill is skipped.
    const platform::win32::GdiObject<HBRUSH> brush(::CreateSolidBrush(colour));
    if (brush) ::FillRect(dc, &r, brush.get());
}

// The removal page's window side: the bar it draws, the progress view the
// removal steps drive, and the sheet whose Next the end shows.
class RemovalPageWindow final : public platform::win32::Win32DialogExtension, public platform::ProgressView {
public:
    explicit RemovalPageWindow(CUninstallDlg& page) : page_(page) {}

    // The return value says whether the message was handled here, with result holding the dialog
    // procedure's value. WM_INITDIALOG is observed but reported as unhandled, so the host still
    // handles it too.
    bool OnMessage(HWND dialog, UINT message, WPARAM, LPARAM, INT_PTR& result) override {
        switch (message) {
        case WM_INITDIALOG:
            dialog_ = dialog;
            // The sheet is kept in sheet_ so that the object given to the page by reference lives
            // as long as this window object.
            sheet_ = std::make_unique<platform::win32::Win32WizardSheet>(::GetParent(dialog));
            page_.SetSheet(*sheet_);
            return false;
        case WM_PAINT:
            Paint(dialog);
            result = TRUE;
            return true;
        default:
            return false;
        }
    }

    // Invalidates only the bar's rectangle, without erasing the background, so each progress step
    // repaints just the bar. dialog_ is set at WM_INITDIALOG.
    void InvalidateBar() override {
        const RECT bar = BarFrame(dialog_);
        ::InvalidateRect(dialog_, &bar, FALSE);
    }
    void PumpMessages() override { platform::win32::PumpPendingMessages(); }

private:
    // The page turns the frame rectangle into the bar's area, filled width and text. The
    // background is drawn grey, the filled part red from the left edge, and the text black,
    // centred in the system font.
    void Paint(HWND dialog) {
        PAINTSTRUCT ps;
        HDC dc = ::BeginPaint(dialog, &ps);
        const RECT frame = BarFrame(dialog);
        const CUninstallDlg::BarPaint bar = page_.PaintBar({frame.left, frame.top, frame.right, frame.bottom});
        const RECT area{bar.area.left, bar.area.top, bar.area.right, bar.area.bottom};
        // An empty area, such as the all-zero rectangle from a missing frame control, skips
        // drawing. EndPaint still runs, which keeps the BeginPaint pairing and validates the
        // update region.
        if (area.right > area.left && area.bottom > area.top) {
            FillSolid(dc, area, RGB(192, 192, 192));
            FillSolid(dc, RECT{area.left, area.top, area.left + bar.filledWidth, area.bottom}, RGB(255, 0, 0));
            RECT text = area;
            ::SetBkMode(dc, TRANSPARENT);
            ::SetTextColor(dc, RGB(0, 0, 0));
            const platform::win32::Selected font(dc, ::GetStockObject(SYSTEM_FONT));
            ::DrawTextA(dc, bar.text.c_str(), -1, &text, DT_CENTER | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
        }
        ::EndPaint(dialog, &ps);
    }

    CUninstallDlg& page_;
    HWND dialog_ = nullptr;
    std::unique_ptr<platform::win32::Win32WizardSheet> sheet_;
};

}  // namespace

// The removal page is wired to the window extension before the sheet runs. The extensions array
// pairs with pages by position: the removal page gets window, and the complete page gets none.
void RunUninstallWizard(HINSTANCE module, HWND owner, CUninstallDlg& removal, CUninstallCompleteDlg& complete) {
    RemovalPageWindow window(removal);
    removal.SetProgressView(window);
    platform::DialogLogic* const pages[] = {&removal, &complete};
    platform::win32::Win32DialogExtension* const extensions[] = {&window, nullptr};
    platform::win32::Win32DialogHost host(module);
    host.RunSheet({kProduct, true, 0, true}, pages, reinterpret_cast<platform::WindowId>(owner), extensions);
}

}  // namespace setup::win32
