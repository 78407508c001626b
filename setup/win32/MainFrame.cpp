/*
 * Shows the background window and, from its timer, starts the install flow or the uninstall
 * wizard. Create registers a class with a dark-blue brush and creates a borderless tool-window
 * pop-up sized by CMainFrame::WindowRect. WindowProc sends each message to the object stored in
 * GWLP_USERDATA. WM_CREATE loads the picture and title font and arms the timer whose id CMainFrame
 * chooses. That timer's first tick stops it and runs the install flow or the uninstall wizard
 * modally from inside the handler. WM_DESTROY releases resources and ends the message loop.
 */
#include "setup/win32/MainFrame.h"

#include "setup/InstallFlow.h"
#include "setup/win32/InstallWizard.h"
#include "setup/win32/UninstallWizard.h"
#include "setup/win32/resource.h"

namespace setup::win32 {

bool MainFrameWindow::Create(int showCommand) {
    // The class uses this brush as its background, so a member owns it for as long as windows of
    // the class can exist.
    background_.reset(::CreateSolidBrush(RGB(0, 0, 96)));
    WNDCLASSA wc{};
    wc.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = WindowProc;
    wc.hInstance = w_.module;
    wc.hIcon = ::LoadIconA(w_.module, MAKEINTRESOURCEA(IDI_SETUP));
    wc.hCursor = ::LoadCursor(nullptr, IDC_ARROW);
    wc.hbrBackground = background_.get();
    wc.lpszClassName = kClassName;
    // A second Create in the same process fails here, because the class name is already
    // registered.
    if (!::RegisterClassA(&wc)) return false;

    const int b = ::GetSystemMetrics(SM_CXBORDER);
    const auto r = CMainFrame::WindowRect(::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN), b);
    // Passing this lets WindowProc bind the object during WM_NCCREATE.
    const HWND hwnd = ::CreateWindowExA(WS_EX_TOOLWINDOW, kClassName, kTitle, WS_POPUP, r.left, r.top, r.width,
                                        r.height, nullptr, nullptr, w_.module, this);
    if (hwnd == nullptr) return false;
    ::ShowWindow(hwnd, showCommand);
    ::UpdateWindow(hwnd);
    return true;
}

LRESULT CALLBACK MainFrameWindow::WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // Messages that arrive before WM_NCCREATE, such as WM_GETMINMAXINFO, find no object and go to
    // DefWindowProc.
    auto* self = reinterpret_cast<MainFrameWindow*>(::GetWindowLongPtrA(hwnd, GWLP_USERDATA));
    if (message == WM_NCCREATE) {
        // WM_NCCREATE comes before WM_CREATE, so hwnd_ is set by the time OnCreate calls SetTimer.
        self = static_cast<MainFrameWindow*>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams);
        self->hwnd_ = hwnd;
        ::SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    if (self == nullptr) return ::DefWindowProcA(hwnd, message, wParam, lParam);
    return self->Handle(message, wParam, lParam);
}

LRESULT MainFrameWindow::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE: OnCreate(); return 0;
    case WM_PAINT: OnPaint(); return 0;
    case WM_TIMER: OnTimer(wParam); return 0;
    case WM_DESTROY: OnDestroy(); return 0;
    // WM_NCCREATE must reach DefWindowProc for creation to go on. WM_CLOSE also goes there; it
    // destroys the window, which leads to OnDestroy.
    default: return ::DefWindowProcA(hwnd_, message, wParam, lParam);
    }
}

void MainFrameWindow::OnCreate() {
    picture_.reset(static_cast<HBITMAP>(
        ::LoadImageA(w_.module, MAKEINTRESOURCEA(IDB_BACKGROUND), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
    // TRUE selects italic. If creation fails, OnPaint falls back to the system font.
    titleFont_.reset(::CreateFontA(36, 0, 0, 0, FW_BOLD, TRUE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                                   CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FF_ROMAN, "Times New Roman"));
    title_ = CMainFrame::TitleText();
    // Returns the timer id that OnTimer dispatches on.
    const std::uint32_t timer = frame_.OnCreate(w_.windows, scheduleMessage_, app_.uninstallMode);
    ::SetTimer(hwnd_, timer, CMainFrame::kTimerPeriodMs, nullptr);
}

void MainFrameWindow::OnPaint() {
    PAINTSTRUCT ps;
    HDC dc = ::BeginPaint(hwnd_, &ps);
    RECT client{};
    ::GetClientRect(hwnd_, &client);
    if (picture_) {
        // The whole bitmap is stretched into the rectangle computed from the client size.
        const auto at = CMainFrame::PictureRect(client.right - client.left, client.bottom - client.top);
        BITMAP info{};
        ::GetObjectA(picture_.get(), sizeof info, &info);
        const platform::win32::MemoryDc source(::CreateCompatibleDC(dc));
        if (source) {
            const platform::win32::Selected picture(source.get(), picture_.get());
            ::SetStretchBltMode(dc, COLORONCOLOR);
            ::StretchBlt(dc, at.left, at.top, at.width, at.height, source.get(), 0, 0, info.bmWidth, info.bmHeight,
                         SRCCOPY);
        }
    }
    ::SetTextColor(dc, RGB(255, 255, 255));
    ::SetBkMode(dc, TRANSPARENT);
    {
        // The cast makes both branches an HGDIOBJ.
        const platform::win32::Selected font(dc, titleFont_ ? static_cast<HGDIOBJ>(titleFont_.get()) : ::GetStockObject(SYSTEM_FONT));
        ::TextOutA(dc, 12, 8, title_.c_str(), static_cast<int>(title_.size()));
    }
    ::EndPaint(hwnd_, &ps);
}

void MainFrameWindow::OnTimer(UINT_PTR id) {
    if (id == CMainFrame::kInstallTimer) {
        ::KillTimer(hwnd_, id);
        // The page object lives on the stack only while RunInstallFlow runs.
        CDestinationDlg destination(w_.services, frame_.directories);
        Win32InstallFlowUi ui(w_, app_, frame_.directories, destination, hwnd_);
        RunInstallFlow(w_.services, frame_.directories, destination, ui);
    } else if (id == CMainFrame::kUninstallTimer) {
        ::KillTimer(hwnd_, id);
        CUninstallDlg removal(w_.services, w_.windows, frame_.directories, app_.ntFamily, app_.uninstallDirectory);
        CUninstallCompleteDlg complete(w_.system);
        // The close is posted after the uninstall wizard returns, which ends the program through
        // WM_DESTROY.
        RunUninstallWizard(w_.module, hwnd_, removal, complete);
        ::PostMessageA(hwnd_, WM_CLOSE, 0, 0);
    }
}

void MainFrameWindow::OnDestroy() {
    // CMainFrame's own cleanup runs before the GDI objects are released and the loop is told to
    // quit.
    frame_.OnDestroy(w_.windows);
    picture_.reset();
    titleFont_.reset();
    ::PostQuitMessage(0);
}

}  // namespace setup::win32
