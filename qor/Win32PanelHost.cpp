/*
 * Joins the portable panel core to Win32: it registers the panel's window class, creates the popup
 * panel window, loads the accelerator table and hotkey, runs the message loop and binds the
 * frequency library DLL. CreatePanelWindow stores the context and passes the host itself as
 * creation data. WindowProc picks that pointer up at WM_NCCREATE and from then on offers each
 * message first to core::HandlePanelMessage, then to the Extra set on the host, then to
 * DefWindowProcA. Until ctx_ is set, every message goes straight to default handling, so the
 * context must be stored before the window is created.
 */
#include "qor/Win32PanelHost.h"

#include "channels/Country.h"
#include "core/PanelContext.h"
#include "core/PanelWindow.h"
#include "core/Startup.h"
#include "platform/win32/Win32DialogHost.h"
#include "qor/resource.h"

namespace qor {
namespace {

// The library stays loaded for the whole run; the binding owns it.
class BoundLibrary final : public channels::FreqLibrary {
public:
    // Takes ownership of `module`; the two function pointers are exports of that module and are
    // only callable while it stays loaded.
    BoundLibrary(HMODULE module, KvGetContryInfoFn count, KvGetFreqInfoFn info)
        : module_(module), inner_(count, info) {}
    // Unloading here, and nowhere else, keeps inner_'s function pointers valid for the whole life
    // of the binding.
    ~BoundLibrary() override { FreeLibrary(module_); }
    int CountryCount() override { return inner_.CountryCount(); }
    channels::FreqInfo Lookup(int code, int position, int band, int channel) override {
        return inner_.Lookup(code, position, band, channel);
    }

private:
    HMODULE module_;
    channels::FunctionFreqLibrary inner_;
};

namespace cd = channels::country_dialog;
// Any mismatch between the dialog resource's control IDs and the IDs the country dialog's logic
// uses stops the build instead of failing at run time.
static_assert(IDD_COUNTRY == cd::kDialogId && IDC_COUNTRY_GROUP == cd::kGroup && IDC_COUNTRY_AUTO == cd::kAutoDetect &&
              IDC_COUNTRY_SELECT == cd::kSelectCountry && IDC_COUNTRY_CODE_LABEL == cd::kCodeLabel &&
              IDC_COUNTRY_CODE_FIELD == cd::kCodeField && IDC_COUNTRY_LIST == cd::kList && IDOK == cd::kOk,
              "the country dialog's resources and its logic name the same controls");

// The country dialog stays above every window, at its place on the screen.
class CountryDialogPlacement final : public platform::win32::Win32DialogExtension {
public:
    // Acts only at WM_INITDIALOG and returns false in every case, so no message is marked handled
    // here.
    bool OnMessage(HWND dlg, UINT msg, WPARAM, LPARAM, INT_PTR&) override {
        if (msg != WM_INITDIALOG) return false;
        const channels::DialogOrigin at =
            channels::CountryDialogOrigin(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
        // SWP_NOSIZE keeps the template's size, so the zero width and height are ignored;
        // HWND_TOPMOST keeps the dialog above other windows.
        SetWindowPos(dlg, HWND_TOPMOST, at.x, at.y, 0, 0, SWP_NOSIZE);
        return false;
    }
};

}  // namespace

// The table exists only after LoadAcceleratorTable succeeded; a null handle means there is nothing
// to destroy.
Win32PanelHost::~Win32PanelHost() {
    if (accelerators_ != nullptr) DestroyAcceleratorTable(accelerators_);
}

// Returns null when the DLL does not load or lacks either export; in the second case the module is
// freed first so nothing stays loaded. The cast through void* turns GetProcAddress's generic
// pointer into the specific function types.
std::unique_ptr<channels::FreqLibrary> Win32PanelHost::LoadFreqLibrary(const std::string& path) {
    HMODULE module = LoadLibraryExA(path.c_str(), nullptr, 0);
    if (module == nullptr) return nullptr;
    auto info = reinterpret_cast<KvGetFreqInfoFn>(reinterpret_cast<void*>(GetProcAddress(module, "KvGetFreqInfo")));
    auto count =
        reinterpret_cast<KvGetContryInfoFn>(reinterpret_cast<void*>(GetProcAddress(module, "KvGetContryInfo")));
    if (info == nullptr || count == nullptr) {
        FreeLibrary(module);
        return nullptr;
    }
    return std::make_unique<BoundLibrary>(module, count, info);
}

// No owner window and a null caption, so Windows shows its default caption; the box blocks until
// OK is pressed.
void Win32PanelHost::ShowMessage(const std::string& text) { MessageBoxA(nullptr, text.c_str(), nullptr, MB_OK); }

// Fails, returning false, if RegisterClassA fails, for example when the class is registered
// already.
bool Win32PanelHost::RegisterPanelClass() {
    WNDCLASSA wc{};
    wc.style = 0;
    wc.lpfnWndProc = WindowProc;
    wc.hInstance = instance_;
    wc.hIcon = LoadIconA(instance_, MAKEINTRESOURCEA(IDI_PANEL));
    wc.hCursor = LoadCursorA(instance_, MAKEINTRESOURCEA(IDC_NORMAL));
    wc.hbrBackground = nullptr;  // the window paints all of itself
    wc.lpszMenuName = "Panel";
    wc.lpszClassName = core::kPanelClass;
    return RegisterClassA(&wc) != 0;
}

// ctx_ must be set before CreateWindowExA, because the window receives messages during creation
// and WindowProc ignores the host while ctx_ is null. On failure the returned id is 0.
platform::WindowId Win32PanelHost::CreatePanelWindow(core::PanelContext& ctx, int x, int y, int width, int height) {
    ctx_ = &ctx;
    HWND w = CreateWindowExA(0, core::kPanelClass, core::kPanelTitle, WS_POPUP, x, y, width, height, nullptr,
                             nullptr, instance_, this);
    panel_ = w;
    return reinterpret_cast<platform::WindowId>(w);
}

void Win32PanelHost::UpdatePanel() { UpdateWindow(panel_); }

void Win32PanelHost::LoadAcceleratorTable() {
    accelerators_ = LoadAcceleratorsA(instance_, MAKEINTRESOURCEA(IDA_PANEL));
}

// Hotkey id 0, Ctrl+Alt+F4, arrives at the panel window as WM_HOTKEY; a failed registration is not
// reported.
void Win32PanelHost::RegisterPanelHotkey() { RegisterHotKey(panel_, 0, MOD_CONTROL | MOD_ALT, VK_F4); }

// GetMessageA returns 0 for WM_QUIT and -1 on error, so both end the loop; the result is WM_QUIT's
// wParam, the code given to PostQuit. Dialog messages are taken before accelerators so open
// dialogs keep their keyboard handling.
int Win32PanelHost::RunMessageLoop() {
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        if (platform::win32::PreTranslateDialogMessage(msg)) continue;
        if (accelerators_ != nullptr && TranslateAcceleratorA(msg.hwnd, accelerators_, &msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return static_cast<int>(msg.wParam);
}

void Win32PanelHost::DestroyPanel() { DestroyWindow(panel_); }

void Win32PanelHost::PostQuit(int exitCode) { PostQuitMessage(exitCode); }

platform::WindowId Win32PanelHost::KeyboardFocus() { return reinterpret_cast<platform::WindowId>(GetFocus()); }

// The country dialog runs modally, owned by the panel window, with the placement extension raising
// it topmost at its computed screen origin.
void Win32PanelHost::RunCountryDialog(core::PanelContext& ctx) {
    const channels::CountryEnv env{ctx.settings, ctx.winIni, *ctx.library, ctx.countryCount};
    channels::CountryDialog logic(env, ctx.panelIni, ctx.s.SkinNumber);
    CountryDialogPlacement placement;
    platform::win32::Win32DialogHost host(instance_);
    host.RunModal(logic, reinterpret_cast<platform::WindowId>(panel_), &placement);
}

// Static procedure for the panel class; the host is found through the window's user data, not
// through a global.
LRESULT CALLBACK Win32PanelHost::WindowProc(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
    // WM_NCCREATE is the first message that carries CREATESTRUCTA, so the host pointer passed to
    // CreateWindowExA is saved here before any other message needs it.
    if (msg == WM_NCCREATE) {
        auto* cs = reinterpret_cast<CREATESTRUCTA*>(lp);
        SetWindowLongPtrA(w, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(cs->lpCreateParams));
    }
    auto* host = reinterpret_cast<Win32PanelHost*>(GetWindowLongPtrA(w, GWLP_USERDATA));
    if (host == nullptr || host->ctx_ == nullptr) return DefWindowProcA(w, msg, wp, lp);
    // panel_ is also set here because CreateWindowExA has not yet returned when WM_CREATE arrives.
    if (msg == WM_CREATE) host->panel_ = w;

    // The core gets first refusal; an engaged result is returned as the message's LRESULT without
    // consulting the Extra.
    if (auto handled = core::HandlePanelMessage(*host->ctx_, reinterpret_cast<platform::WindowId>(w), msg, wp, lp)) {
        return *handled;
    }
    LRESULT result = 0;
    if (host->extra_ != nullptr && host->extra_->Handle(w, msg, wp, lp, result)) return result;
    return DefWindowProcA(w, msg, wp, lp);
}

}  // namespace qor
