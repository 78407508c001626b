/*
 * Runs the copy progress dialog on Win32 and draws its progress bar. RunCopyDialog gives one
 * CopyWindow two roles: it handles the dialog's messages, and it is the progress view that
 * CCopyDlg reports to. While copying, the logic calls InvalidateBar and PumpMessages on that view.
 * The WM_PAINT that follows asks CCopyDlg::PaintBar for the bar's area, filled width and text, and
 * draws them inside the bar frame. The window also moves to the place CCopyDlg::Placement picks,
 * and it can be dragged by a click anywhere in it.
 */
#include "setup/win32/CopyDialog.h"

#include "platform/win32/Handles.h"
#include "platform/win32/Win32DialogHost.h"
#include "platform/win32/Win32SetupUi.h"
#include "setup/win32/resource.h"

namespace setup::win32 {

// A control id that differs between the resource header and the logic stops the build, so the
// logic can never address the wrong control.
static_assert(IDD_COPY == CCopyDlg::kDialogId && IDC_COPY_FROM == CCopyDlg::kFromText &&
                  IDC_COPY_TO == CCopyDlg::kToText && IDC_BAR == CCopyDlg::kBarFrame,
              "the copy dialog's resources and its logic name the same controls");

namespace {

// SC_MOVE with the caption as the part grabbed: a drag from anywhere.
constexpr WPARAM kMoveByCaption = 0xF012;

// The bar frame's rectangle in the dialog's client coordinates.
RECT BarFrame(HWND dialog) {
    // Stays all zero when the dialog has no bar frame control.
    RECT r{};
    if (HWND frame = ::GetDlgItem(dialog, CCopyDlg::kBarFrame)) {
        ::GetWindowRect(frame, &r);
        ::MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&r), 2);
    }
    return r;
}

// Fills a rectangle with a solid colour.
void FillSolid(HDC dc, const RECT& r, COLORREF colour) {
    // GdiObject deletes the brush when it leaves scope; if creation fails, the fill is skipped.
    const platform::win32::GdiObject<HBRUSH> brush(::CreateSolidBrush(colour));
    if (brush) ::FillRect(dc, &r, brush.get());
}

void PaintBar(HWND dialog, CCopyDlg& copy) {
    PAINTSTRUCT ps;
    HDC dc = ::BeginPaint(dialog, &ps);
    const RECT frame = BarFrame(dialog);
    const CCopyDlg::BarPaint bar = copy.PaintBar({frame.left, frame.top, frame.right, frame.bottom});
    const RECT area{bar.area.left, bar.area.top, bar.area.right, bar.area.bottom};
    // Nothing is drawn for an empty or inverted area.
    if (area.right > area.left && area.bottom > area.top) {
        FillSolid(dc, area, RGB(192, 192, 192));
        // The green part grows from the left edge. For an area from 10 to 210 and a filledWidth of
        // 50, green covers 10 to 60 and grey shows from 60 to 210.
        const RECT done{area.left, area.top, area.left + bar.filledWidth, area.bottom};
        FillSolid(dc, done, RGB(0, 255, 0));
        RECT text = area;
        ::SetBkMode(dc, TRANSPARENT);
        ::SetTextColor(dc, RGB(0, 0, 0));
        // Selected puts the previous font back into the DC when it goes out of scope.
        const platform::win32::Selected font(dc, ::GetStockObject(SYSTEM_FONT));
        ::DrawTextA(dc, bar.text.c_str(), -1, &text, DT_CENTER | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
    }
    ::EndPaint(dialog, &ps);
}

// The copy dialog's window side: its place on the screen, the drawn bar,
// the drag from anywhere, and the bar's progress view for the copying.
class CopyWindow final : public platform::win32::Win32DialogExtension, public platform::ProgressView {
public:
    explicit CopyWindow(CCopyDlg& copy) : copy_(copy) {}

    bool OnMessage(HWND dialog, UINT message, WPARAM, LPARAM, INT_PTR& result) override {
        switch (message) {
        case WM_INITDIALOG: {
            dialog_ = dialog;
            RECT r{};
            ::GetWindowRect(dialog, &r);
            const auto at = CCopyDlg::Placement(::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN),
                                                r.right - r.left, r.bottom - r.top);
            ::SetWindowPos(dialog, nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
            ::ShowWindow(dialog, SW_SHOW);
            // Returning false leaves WM_INITDIALOG to the host's default handling after the window
            // has been placed and shown.
            return false;
        }
        case WM_PAINT:
            PaintBar(dialog, copy_);
            // Marked as handled with TRUE, so the host does not paint the dialog a second time.
            result = TRUE;
            return true;
        case WM_LBUTTONDOWN:
            ::SetCursor(::LoadCursor(nullptr, IDC_SIZEALL));
            ::SendMessageA(dialog, WM_SYSCOMMAND, kMoveByCaption, 0);
            result = TRUE;
            return true;
        default:
            return false;
        }
    }

    // Only the bar frame is invalidated, and FALSE keeps the background from being erased before
    // the repaint.
    void InvalidateBar() override {
        const RECT bar = BarFrame(dialog_);
        ::InvalidateRect(dialog_, &bar, FALSE);
    }
    void PumpMessages() override { platform::win32::PumpPendingMessages(); }

private:
    CCopyDlg& copy_;
    // Null until WM_INITDIALOG stores the dialog window.
    HWND dialog_ = nullptr;
};

}  // namespace

int RunCopyDialog(HINSTANCE module, HWND owner, CCopyDlg& copy) {
    CopyWindow window(copy);
    // The view is attached before RunModal, so the logic can report progress as soon as the dialog
    // runs.
    copy.SetProgress(window);
    platform::win32::Win32DialogHost host(module);
    const int r = host.RunModal(copy, reinterpret_cast<platform::WindowId>(owner), &window);
    // Any result other than 1 is turned into 2, so callers only ever see 1 or 2.
    return r == 1 ? 1 : 2;
}

}  // namespace setup::win32
