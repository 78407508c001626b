/*
 * Carries out the installer's user-interface calls with plain Win32: message boxes, string
 * resources, resource dialogs, a wizard sheet's buttons, a progress bar's repaint and message
 * pumping. Dialogs get no logic beyond PlainDialogProc, which ends a modal one on OK or Cancel.
 * Win32SetupDialogs keeps one modeless window per dialog id in modeless_, replacing an earlier one
 * of the same id and destroying those left when it is destroyed. PumpPendingMessages serves both
 * the progress view and the bare message queue.
 */
#include "platform/win32/Win32SetupUi.h"

#include <commctrl.h>
#include <prsht.h>

#include <vector>

#include "platform/win32/Win32DialogView.h"

namespace platform::win32 {
namespace {

// WM_INITDIALOG returns TRUE so the system gives the default control the focus; every other
// message returns FALSE and is left to default dialog handling.
INT_PTR CALLBACK PlainDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG: return TRUE;
    case WM_COMMAND:
        // The button's id becomes DialogBoxParamA's result in RunModal.
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
            ::EndDialog(dialog, LOWORD(wParam));
            return TRUE;
        }
        return FALSE;
    default: return FALSE;
    }
}

}  // namespace

int Win32MessageBoxes::Show(const std::string& text, const std::string& caption, unsigned style) {
    return ::MessageBoxA(nullptr, text.c_str(), caption.c_str(), style);
}

std::string Win32StringTable::Load(unsigned id) {
    // With a zero length LoadStringW hands out the resource text itself.
    const wchar_t* text = nullptr;
    // Passing the address of text as the buffer with size 0 makes LoadStringW store a pointer to
    // the read-only resource text and return its length; that text has no terminator, which is why
    // length is given to WideCharToMultiByte below.
    const int length = ::LoadStringW(module_, id, reinterpret_cast<wchar_t*>(&text), 0);
    if (length <= 0 || text == nullptr) {
        // Systems without the wide call: the ANSI one, in a buffer that grows
        // until the text fits with room to spare.
        for (int size = 1024; size <= 65536; size *= 4) {
            // Sizes 1024, 4096, 16384 and 65536 are tried. A result of size - 1 may be a cut text,
            // so only a shorter one is taken: a 1500-character string gives 1023 at 1024, then
            // 1500 at 4096, and is returned. Past 65536 the result is empty.
            std::vector<char> buffer(static_cast<std::size_t>(size), '\0');
            const int got = ::LoadStringA(module_, id, buffer.data(), size);
            // Zero means no such string, or an empty one.
            if (got <= 0) return {};
            if (got < size - 1) return std::string(buffer.data(), static_cast<std::size_t>(got));
        }
        return {};
    }
    // The first call only measures; with an explicit length no terminator is counted, so out holds
    // exactly the converted text.
    const int bytes = ::WideCharToMultiByte(CP_ACP, 0, text, length, nullptr, 0, nullptr, nullptr);
    if (bytes <= 0) return {};
    std::string out(static_cast<std::size_t>(bytes), '\0');
    ::WideCharToMultiByte(CP_ACP, 0, text, length, out.data(), bytes, nullptr, nullptr);
    return out;
}

Win32SetupDialogs::~Win32SetupDialogs() {
    // Windows already gone are skipped by IsWindow.
    for (auto& [id, window] : modeless_) {
        if (::IsWindow(window)) ::DestroyWindow(window);
    }
}

int Win32SetupDialogs::RunModal(int dialogId) {
    // An owner that has been destroyed falls back to the active window, as does no owner at all.
    HWND owner = owner_ != nullptr && ::IsWindow(owner_) ? owner_ : ::GetActiveWindow();
    const INT_PTR r = ::DialogBoxParamA(module_, MAKEINTRESOURCEA(dialogId), owner, PlainDialogProc, 0);
    // DialogBoxParamA gives -1 when the dialog can't be made and 0 for a bad owner; both are
    // reported as Cancel.
    return r <= 0 ? IDCANCEL : static_cast<int>(r);
}

void Win32SetupDialogs::ShowModeless(int dialogId) {
    // A dialog already shown under this id is destroyed first, so modeless_ keeps one window per
    // id; if creation then fails, the id has none.
    DestroyModeless(dialogId);
    HWND window = ::CreateDialogParamA(module_, MAKEINTRESOURCEA(dialogId), nullptr, PlainDialogProc, 0);
    if (window == nullptr) return;
    // SWP_NOSIZE keeps the template's size so only the position changes, and UpdateWindow paints
    // the dialog before this returns.
    const POINT at = CentredOnScreen(window);
    ::SetWindowPos(window, nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    ::ShowWindow(window, SW_SHOW);
    ::UpdateWindow(window);
    modeless_[dialogId] = window;
}

void Win32SetupDialogs::DestroyModeless(int dialogId) {
    const auto it = modeless_.find(dialogId);
    if (it == modeless_.end()) return;
    // The handle may no longer name a window; the entry is erased either way.
    if (::IsWindow(it->second)) ::DestroyWindow(it->second);
    modeless_.erase(it);
}

// Posted, so this call does not wait and the sheet applies the set when it next reads its queue.
void Win32WizardSheet::SetWizardButtons(unsigned buttons) {
    ::PostMessageA(sheet_, PSM_SETWIZBUTTONS, 0, static_cast<LPARAM>(buttons));
}

std::string Win32WizardSheet::ButtonText(int id) { return WindowText(::GetDlgItem(sheet_, id)); }

void Win32WizardSheet::SetButtonText(int id, const std::string& text) {
    ::SetDlgItemTextA(sheet_, id, text.c_str());
}

void Win32WizardSheet::ShowButton(int id, bool shown) {
    // An id with no control in the sheet is ignored.
    if (HWND button = ::GetDlgItem(sheet_, id)) ::ShowWindow(button, shown ? SW_SHOW : SW_HIDE);
}

// Posted like the button sets, so the press takes effect only once the sheet's thread reads its
// queue.
void Win32WizardSheet::PressFinish() { ::PostMessageA(sheet_, PSM_PRESSBUTTON, PSBTN_FINISH, 0); }

void Win32ProgressView::InvalidateBar() { ::InvalidateRect(dialog_, &bar_, FALSE); }

void Win32ProgressView::PumpMessages() { PumpPendingMessages(); }

void Win32MessageQueue::PumpMessages() { PumpPendingMessages(); }

bool PumpPendingMessages() {
    MSG message;
    while (::PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        // PeekMessage has taken WM_QUIT off the queue, so it is posted again for the outer loop to
        // end on; any messages still queued stay there.
        if (message.message == WM_QUIT) {
            ::PostQuitMessage(static_cast<int>(message.wParam));
            return false;
        }
        ::TranslateMessage(&message);
        ::DispatchMessageA(&message);
    }
    return true;
}

POINT CentredOnScreen(HWND window) {
    RECT r{};
    ::GetWindowRect(window, &r);
    const int width = r.right - r.left;
    const int height = r.bottom - r.top;
    // A 400 by 300 window on a 1024 by 768 screen gets (312, 234). A window bigger than the screen
    // gets a negative corner.
    return {(::GetSystemMetrics(SM_CXSCREEN) - width) / 2, (::GetSystemMetrics(SM_CYSCREEN) - height) / 2};
}

}  // namespace platform::win32
