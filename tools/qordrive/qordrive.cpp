// qordrive: drives windows, settings files, the registry and the file system
// from the command line, so that tests can run the suite's programs under
// Wine and look at what they did.  Class or title "-" stands for "any" (a
// null argument); registry value name "-" is the key's default value.
// Results go to standard output, one per line, in binary mode.
// Exit 0 on success, 1 on failure or time-out, 2 on a usage error.
#include <windows.h>
#include <commctrl.h>
#include <shlobj.h>
#include <tlhelp32.h>
// The portable interfaces have methods of these names; <windows.h> makes them macros.
#undef CreateDirectory
#undef SetCurrentDirectory

#include <fcntl.h>
#include <io.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "channels/Channels.h"
#include "common/Ids.h"
#include "platform/win32/Handles.h"
#include "platform/win32/Win32FolderChooser.h"
#include "platform/win32/Win32Mixer.h"
#include "platform/win32/Win32Platform.h"
#include "platform/win32/Win32Profile.h"
#include "platform/win32/Win32Setup.h"

namespace {

using platform::RegRoot;
using platform::win32::UniqueRegKey;

constexpr int kOk = 0;
constexpr int kFailed = 1;
constexpr int kUsage = 2;
constexpr DWORD kSendTimeoutMs = 15000;
constexpr DWORD kPollMs = 20;

struct Args {
    std::vector<std::string> v;
    const std::string& operator[](std::size_t i) const { return v[i]; }
};

void Print(const std::string& line) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

int Usage(const std::string& why) {
    std::fprintf(stderr, "qordrive: %s\n", why.c_str());
    return kUsage;
}

// Decimal with an optional sign, or hexadecimal after "0x".
bool ParseNumber(const std::string& text, long long& out) {
    if (text.empty()) return false;
    errno = 0;
    char* end = nullptr;
    const bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
    const long long v = hex ? static_cast<long long>(std::strtoull(text.c_str() + 2, &end, 16))
                            : std::strtoll(text.c_str(), &end, 10);
    if (errno != 0 || end == nullptr || *end != '\0') return false;
    out = v;
    return true;
}

std::string Nullable(const std::string& s) { return s == "-" ? std::string() : s; }

// ---- windows ---------------------------------------------------------------

// Stateless: a fresh one per use.
platform::win32::Win32Windows Windows() { return {}; }

// The top-level window of a class and title (either empty: any), looked up
// one by one.  In the full Wine runs FindWindowA has, rarely, answered "none"
// for a dialog that was up before and after; a second look through every
// top-level window keeps such a miss from failing a test.  It is noted on
// standard error.
struct WantedWindow {
    const std::string& cls;
    const std::string& title;
    HWND found = nullptr;
};

BOOL CALLBACK MatchWindow(HWND w, LPARAM p) {
    auto& want = *reinterpret_cast<WantedWindow*>(p);
    char text[512] = {};
    if (!want.cls.empty() && (::GetClassNameA(w, text, sizeof text) == 0 || _stricmp(text, want.cls.c_str()) != 0)) {
        return TRUE;
    }
    text[0] = '\0';
    ::GetWindowTextA(w, text, sizeof text);
    if (!want.title.empty() && _stricmp(text, want.title.c_str()) != 0) return TRUE;
    want.found = w;
    return FALSE;
}

HWND EnumerateFor(const std::string& cls, const std::string& title) {
    WantedWindow wanted{cls, title};
    ::EnumWindows(MatchWindow, reinterpret_cast<LPARAM>(&wanted));
    return wanted.found;
}

HWND FindTarget(const Args& a) {
    const std::string cls = Nullable(a[0]), title = Nullable(a[1]);
    if (const auto w = reinterpret_cast<HWND>(Windows().Find(cls, title))) return w;
    const HWND again = EnumerateFor(cls, title);
    if (again != nullptr) std::fprintf(stderr, "qordrive: FindWindowA missed \"%s\" \"%s\"\n", cls.c_str(), title.c_str());
    return again;
}

// Polls until the window is there (present) or gone; `found` is the window
// seen last, so that a wait answers with the window it saw.
bool WaitFor(const Args& a, long long ms, bool present, HWND* found = nullptr) {
    const DWORD start = ::GetTickCount();
    for (;;) {
        const HWND w = FindTarget(a);
        if (found != nullptr) *found = w;
        if ((w != nullptr) == present) return true;
        if (static_cast<long long>(::GetTickCount() - start) >= ms) return false;
        ::Sleep(kPollMs);
    }
}

int Find(const Args& a) {
    const HWND w = FindTarget(a);
    if (w == nullptr) return kFailed;
    Print(std::to_string(reinterpret_cast<std::uintptr_t>(w)));
    return kOk;
}

// What is on the desktop and running, on standard error: when a window a
// test waits for never comes, this tells a program that never started from
// one whose window never appeared.
BOOL CALLBACK DescribeWindow(HWND w, LPARAM) {
    char cls[256] = {}, title[256] = {};
    ::GetClassNameA(w, cls, sizeof cls);
    ::GetWindowTextA(w, title, sizeof title);
    DWORD pid = 0;
    ::GetWindowThreadProcessId(w, &pid);
    std::fprintf(stderr, "  window \"%s\" \"%s\" process %lu%s\n", cls, title, static_cast<unsigned long>(pid),
                 ::IsWindowVisible(w) ? " visible" : "");
    return TRUE;
}

void DescribeDesktop() {
    std::fprintf(stderr, "qordrive: top-level windows:\n");
    ::EnumWindows(DescribeWindow, 0);
    std::fprintf(stderr, "qordrive: processes:\n");
    const platform::win32::UniqueFile snapshot(::CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
    PROCESSENTRY32 entry{};
    entry.dwSize = sizeof entry;
    if (!snapshot || !::Process32First(snapshot.get(), &entry)) return;
    do {
        std::fprintf(stderr, "  %lu %s (parent %lu)\n", static_cast<unsigned long>(entry.th32ProcessID), entry.szExeFile,
                     static_cast<unsigned long>(entry.th32ParentProcessID));
    } while (::Process32Next(snapshot.get(), &entry));
}

int Wait(const Args& a) {
    long long ms = 0;
    if (!ParseNumber(a[2], ms)) return Usage("bad time-out");
    HWND w = nullptr;
    if (!WaitFor(a, ms, true, &w)) {
        DescribeDesktop();
        return kFailed;
    }
    Print(std::to_string(reinterpret_cast<std::uintptr_t>(w)));
    return kOk;
}

int Gone(const Args& a) {
    long long ms = 0;
    if (!ParseNumber(a[2], ms)) return Usage("bad time-out");
    return WaitFor(a, ms, false) ? kOk : kFailed;
}

bool ParseMessage(const Args& a, std::size_t first, long long& msg, long long& wParam, long long& lParam) {
    return ParseNumber(a[first], msg) && ParseNumber(a[first + 1], wParam) && ParseNumber(a[first + 2], lParam);
}

int Post(const Args& a) {
    long long msg = 0, wParam = 0, lParam = 0;
    if (!ParseMessage(a, 2, msg, wParam, lParam)) return Usage("bad message numbers");
    const HWND w = FindTarget(a);
    if (w == nullptr) return kFailed;
    return Windows().Post(reinterpret_cast<platform::WindowId>(w), static_cast<std::uint32_t>(msg),
                          static_cast<std::uintptr_t>(wParam), static_cast<std::intptr_t>(lParam))
               ? kOk
               : kFailed;
}

int Send(const Args& a) {
    long long msg = 0, wParam = 0, lParam = 0;
    if (!ParseMessage(a, 2, msg, wParam, lParam)) return Usage("bad message numbers");
    const HWND w = FindTarget(a);
    if (w == nullptr) return kFailed;
    DWORD_PTR result = 0;
    if (!::SendMessageTimeoutA(w, static_cast<UINT>(msg), static_cast<WPARAM>(wParam), static_cast<LPARAM>(lParam),
                               SMTO_NORMAL, kSendTimeoutMs, &result)) {
        return kFailed;
    }
    Print(std::to_string(static_cast<long long>(static_cast<LRESULT>(result))));
    return kOk;
}

int Command(const Args& a) {
    long long id = 0, lParam = 0;
    if (!ParseNumber(a[2], id) || !ParseNumber(a[3], lParam)) return Usage("bad command numbers");
    const HWND w = FindTarget(a);
    if (w == nullptr) return kFailed;
    return Windows().Post(reinterpret_cast<platform::WindowId>(w), WM_COMMAND, static_cast<std::uintptr_t>(id),
                          static_cast<std::intptr_t>(lParam))
               ? kOk
               : kFailed;
}

int Rect(const Args& a) {
    const HWND w = FindTarget(a);
    RECT r{};
    if (w == nullptr || !::GetWindowRect(w, &r)) return kFailed;
    Print(std::to_string(r.left) + " " + std::to_string(r.top) + " " + std::to_string(r.right - r.left) + " " +
          std::to_string(r.bottom - r.top));
    return kOk;
}

// The screen rectangle of control ID of a dialog.
int ItemRect(const Args& a) {
    long long id = 0;
    if (!ParseNumber(a[2], id)) return Usage("bad control id");
    const HWND dialog = FindTarget(a);
    const HWND item = dialog != nullptr ? ::GetDlgItem(dialog, static_cast<int>(id)) : nullptr;
    RECT r{};
    if (item == nullptr || !::GetWindowRect(item, &r)) return kFailed;
    Print(std::to_string(r.left) + " " + std::to_string(r.top) + " " + std::to_string(r.right - r.left) + " " +
          std::to_string(r.bottom - r.top));
    return kOk;
}

template <typename Test>
int WindowFlag(const Args& a, Test&& test) {
    const HWND w = FindTarget(a);
    if (w == nullptr) return kFailed;
    Print(test(w) ? "1" : "0");
    return kOk;
}

int Visible(const Args& a) { return WindowFlag(a, [](HWND w) { return ::IsWindowVisible(w) != FALSE; }); }
int Iconic(const Args& a) { return WindowFlag(a, [](HWND w) { return ::IsIconic(w) != FALSE; }); }
int Topmost(const Args& a) {
    return WindowFlag(a, [](HWND w) { return (::GetWindowLongPtrA(w, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0; });
}

int Show(const Args& a) {
    long long cmd = 0;
    if (!ParseNumber(a[2], cmd)) return Usage("bad show command");
    const HWND w = FindTarget(a);
    if (w == nullptr) return kFailed;
    Windows().Show(reinterpret_cast<platform::WindowId>(w), static_cast<int>(cmd));
    return kOk;
}

int SetTopmost(const Args& a) {
    long long on = 0;
    if (!ParseNumber(a[2], on)) return Usage("bad flag");
    const HWND w = FindTarget(a);
    if (w == nullptr) return kFailed;
    Windows().SetTopmost(reinterpret_cast<platform::WindowId>(w), on != 0);
    return kOk;
}

// A window of the given class and title that prints every WM_COMMAND it
// receives, as "WM_COMMAND <id> <lParam> <posted|sent>", until WM_CLOSE or
// the time given.
constexpr UINT_PTR kListenTimer = 1;

LRESULT CALLBACK ListenProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_COMMAND:
        Print("WM_COMMAND " + std::to_string(LOWORD(wParam)) + " " + std::to_string(static_cast<long long>(lParam)) +
              (::InSendMessage() ? " sent" : " posted"));
        return 0;
    case WM_TIMER:
        if (wParam == kListenTimer) ::DestroyWindow(hwnd);
        return 0;
    case WM_CLOSE:
        ::DestroyWindow(hwnd);
        return 0;
    case WM_DESTROY:
        ::PostQuitMessage(0);
        return 0;
    default:
        return ::DefWindowProcA(hwnd, msg, wParam, lParam);
    }
}

// A window of class a[0] and title a[1] (its class registered here) whose
// messages go to `proc`; null when it cannot be made.
HWND StandInWindow(const Args& a, WNDPROC proc) {
    const HINSTANCE instance = ::GetModuleHandleA(nullptr);
    WNDCLASSA wc{};
    wc.lpfnWndProc = proc;
    wc.hInstance = instance;
    wc.lpszClassName = a[0].c_str();
    if (!::RegisterClassA(&wc)) return nullptr;
    const std::string title = Nullable(a[1]);
    return ::CreateWindowExA(0, a[0].c_str(), title.c_str(), WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr, nullptr,
                             instance, nullptr);
}

// The thread's message loop, until WM_QUIT.
void PumpMessages() {
    MSG m;
    while (::GetMessageA(&m, nullptr, 0, 0) > 0) {
        ::TranslateMessage(&m);
        ::DispatchMessageA(&m);
    }
}

int Listen(const Args& a) {
    long long ms = 0;
    if (a[0] == "-" || !ParseNumber(a[2], ms) || ms <= 0) return Usage("listen needs a class and a time");
    const HWND w = StandInWindow(a, ListenProc);
    if (w == nullptr) return kFailed;
    platform::win32::Win32Timers timers;
    timers.Start(reinterpret_cast<platform::WindowId>(w), kListenTimer, static_cast<std::uint32_t>(ms));
    PumpMessages();
    return kOk;
}

// A window of the given class and title whose program stops taking
// messages for MS milliseconds, as a hung program does.
int Hang(const Args& a) {
    long long ms = 0;
    if (a[0] == "-" || !ParseNumber(a[2], ms) || ms <= 0) return Usage("hang needs a class and a time");
    const HWND w = StandInWindow(a, ::DefWindowProcA);
    if (w == nullptr) return kFailed;
    Print("hanging");
    ::Sleep(static_cast<DWORD>(ms));
    ::DestroyWindow(w);
    return kOk;
}

// ---- list windows ----------------------------------------------------------

// The list view (SysListView32) that the window (CLASS, TITLE) owns.
struct OwnedListSearch {
    HWND owner;
    HWND found;
};

// A named callback: a lambda has no stdcall conversion in the 32-bit build.
BOOL CALLBACK FindOwnedListView(HWND w, LPARAM lp) {
    auto* s = reinterpret_cast<OwnedListSearch*>(lp);
    char cls[64] = {};
    ::GetClassNameA(w, cls, sizeof cls);
    if (::GetWindow(w, GW_OWNER) == s->owner && std::strcmp(cls, WC_LISTVIEWA) == 0) {
        s->found = w;
        return FALSE;
    }
    return TRUE;
}

HWND OwnedListView(HWND owner) {
    OwnedListSearch search{owner, nullptr};
    ::EnumWindows(FindOwnedListView, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// Every list view the window owns: "x y w h shown" per line.
struct OwnedListRects {
    HWND owner;
    std::vector<std::string> lines;
};

BOOL CALLBACK CollectOwnedListView(HWND w, LPARAM lp) {
    auto* s = reinterpret_cast<OwnedListRects*>(lp);
    char cls[64] = {};
    ::GetClassNameA(w, cls, sizeof cls);
    RECT r{};
    if (::GetWindow(w, GW_OWNER) == s->owner && std::strcmp(cls, WC_LISTVIEWA) == 0 && ::GetWindowRect(w, &r)) {
        s->lines.push_back(std::to_string(r.left) + " " + std::to_string(r.top) + " " +
                           std::to_string(r.right - r.left) + " " + std::to_string(r.bottom - r.top) + " " +
                           (::IsWindowVisible(w) ? "1" : "0"));
    }
    return TRUE;
}

int OwnedListRectsOf(const Args& a) {
    const HWND owner = FindTarget(a);
    if (owner == nullptr) return kFailed;
    OwnedListRects rects{owner, {}};
    ::EnumWindows(CollectOwnedListView, reinterpret_cast<LPARAM>(&rects));
    for (const std::string& line : rects.lines) Print(line);
    return kOk;
}

// Memory in another process, for the list view messages that carry pointers.
class RemoteBuffer {
public:
    RemoteBuffer(HWND window, std::size_t size) : size_(size) {
        DWORD pid = 0;
        ::GetWindowThreadProcessId(window, &pid);
        process_ = ::OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, pid);
        if (process_ != nullptr) {
            at_ = ::VirtualAllocEx(process_, nullptr, size, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
        }
    }
    ~RemoteBuffer() {
        if (at_ != nullptr) ::VirtualFreeEx(process_, at_, 0, MEM_RELEASE);
        if (process_ != nullptr) ::CloseHandle(process_);
    }
    RemoteBuffer(const RemoteBuffer&) = delete;
    RemoteBuffer& operator=(const RemoteBuffer&) = delete;

    bool Ok() const { return at_ != nullptr; }
    char* At() const { return static_cast<char*>(at_); }
    bool Write(std::size_t offset, const void* data, std::size_t n) {
        return offset + n <= size_ && ::WriteProcessMemory(process_, At() + offset, data, n, nullptr);
    }
    bool Read(std::size_t offset, void* data, std::size_t n) {
        return offset + n <= size_ && ::ReadProcessMemory(process_, At() + offset, data, n, nullptr);
    }

private:
    std::size_t size_;
    HANDLE process_ = nullptr;
    void* at_ = nullptr;
};

// Prints the text of each of the `count` items of a control in another
// process: the item structure (Item, with its text buffer right behind it)
// is written there, `message` fills the text, and the text is read back.
template <typename Item>
int PrintRemoteItemTexts(HWND control, int count, UINT message, UINT mask) {
    constexpr std::size_t kText = 260;
    RemoteBuffer remote(control, sizeof(Item) + kText);
    if (!remote.Ok()) return kFailed;
    for (int i = 0; i < count; ++i) {
        Item item{};
        item.mask = mask;
        item.cchTextMax = kText;
        item.pszText = remote.At() + sizeof(Item);
        char text[kText] = {};
        if (!remote.Write(0, &item, sizeof item) || !remote.Write(sizeof item, text, 1)) return kFailed;
        ::SendMessageA(control, message, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(remote.At()));
        if (!remote.Read(sizeof item, text, kText - 1)) return kFailed;
        Print(text);
    }
    return kOk;
}

// "shown 0|1", then the text of every item, one a line.
int OwnedList(const Args& a) {
    const HWND owner = FindTarget(a);
    if (owner == nullptr) return kFailed;
    const HWND list = OwnedListView(owner);
    if (list == nullptr) return kFailed;
    Print(std::string("shown ") + (::IsWindowVisible(list) ? "1" : "0"));
    const int count = static_cast<int>(::SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
    // Sub-item 0, the item's own text (the mask is not read by this message).
    return PrintRemoteItemTexts<LVITEMA>(list, count, LVM_GETITEMTEXTA, 0);
}

// Selects exactly the items INDEXES ("0,2"; "-" for none) of that list,
// as a user's clicks with Ctrl held would.
int SelectOwnedListItems(const Args& a) {
    std::vector<long long> indexes;
    if (a[2] != "-") {
        std::size_t start = 0;
        while (start <= a[2].size()) {
            const std::size_t comma = a[2].find(',', start);
            long long index = 0;
            if (!ParseNumber(a[2].substr(start, comma - start), index) || index < 0) return Usage("bad item index");
            indexes.push_back(index);
            if (comma == std::string::npos) break;
            start = comma + 1;
        }
    }
    const HWND owner = FindTarget(a);
    if (owner == nullptr) return kFailed;
    const HWND list = OwnedListView(owner);
    if (list == nullptr) return kFailed;
    RemoteBuffer remote(list, sizeof(LVITEMA));
    if (!remote.Ok()) return kFailed;
    LVITEMA item{};
    item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    item.state = 0;
    if (!remote.Write(0, &item, sizeof item)) return kFailed;
    ::SendMessageA(list, LVM_SETITEMSTATE, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(remote.At()));
    for (long long index : indexes) {
        item.state = LVIS_SELECTED | LVIS_FOCUSED;
        if (!remote.Write(0, &item, sizeof item)) return kFailed;
        ::SendMessageA(list, LVM_SETITEMSTATE, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(remote.At()));
    }
    return kOk;
}

// Selects and focuses item INDEX of that list and presses Return in it, as
// a user who picked the item with the keyboard would.
int ActivateOwnedListItem(const Args& a) {
    long long index = 0;
    if (!ParseNumber(a[2], index) || index < 0) return Usage("bad item index");
    const HWND owner = FindTarget(a);
    if (owner == nullptr) return kFailed;
    const HWND list = OwnedListView(owner);
    if (list == nullptr) return kFailed;
    RemoteBuffer remote(list, sizeof(LVITEMA));
    if (!remote.Ok()) return kFailed;
    LVITEMA item{};
    item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    item.state = LVIS_SELECTED | LVIS_FOCUSED;
    if (!remote.Write(0, &item, sizeof item)) return kFailed;
    ::SendMessageA(list, LVM_SETITEMSTATE, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(remote.At()));
    ::SendMessageA(list, WM_KEYDOWN, VK_RETURN, 1);
    ::SendMessageA(list, WM_KEYUP, VK_RETURN, static_cast<LPARAM>(0xC0000001u));
    return kOk;
}

// ---- timings (benchmarks) --------------------------------------------------

double MicrosecondsSince(const LARGE_INTEGER& start) {
    LARGE_INTEGER now, frequency;
    ::QueryPerformanceCounter(&now);
    ::QueryPerformanceFrequency(&frequency);
    return static_cast<double>(now.QuadPart - start.QuadPart) * 1e6 / static_cast<double>(frequency.QuadPart);
}

// Sends WM_COMMAND ID to the window and prints how long the handler took, in
// microseconds (the send returns when the command has been handled).
int TimeCommand(const Args& a) {
    long long id = 0, lParam = 0;
    if (!ParseNumber(a[2], id) || !ParseNumber(a[3], lParam)) return Usage("bad command numbers");
    const HWND w = FindTarget(a);
    if (w == nullptr) return kFailed;
    LARGE_INTEGER start;
    ::QueryPerformanceCounter(&start);
    DWORD_PTR result = 0;
    if (!::SendMessageTimeoutA(w, WM_COMMAND, static_cast<WPARAM>(id), static_cast<LPARAM>(lParam), SMTO_NORMAL,
                               kSendTimeoutMs, &result)) {
        return kFailed;
    }
    Print(std::to_string(static_cast<long long>(MicrosecondsSince(start))));
    return kOk;
}

// The least a program can do to show a filled channel list: a popup list
// view in small-icon view with a one-icon image list, N items inserted with
// the redraw off (with it on, each insert under Wine redoes work on every
// item before it: 3,000 items take the best part of a minute), then painted.
// Prints the microseconds from creating the window to the filled list (as
// the panel's command handler ends) and to the painted list.
int ListViewFloor(const Args& a) {
    long long n = 0;
    if (!ParseNumber(a[0], n) || n < 0) return Usage("bad item count");
    INITCOMMONCONTROLSEX icc{sizeof icc, ICC_LISTVIEW_CLASSES};
    ::InitCommonControlsEx(&icc);
    LARGE_INTEGER start;
    ::QueryPerformanceCounter(&start);
    const HWND list = ::CreateWindowExA(0, WC_LISTVIEWA, "", WS_POPUP | WS_BORDER | LVS_SMALLICON | LVS_SHAREIMAGELISTS,
                                        10, 10, 90, 110, nullptr, nullptr, ::GetModuleHandleA(nullptr), nullptr);
    if (list == nullptr) return kFailed;
    HIMAGELIST images = ::ImageList_Create(16, 16, ILC_COLOR32 | ILC_MASK, 1, 1);
    ::ImageList_AddIcon(images, ::LoadIconA(nullptr, reinterpret_cast<LPCSTR>(IDI_APPLICATION)));
    ::SendMessageA(list, LVM_SETIMAGELIST, LVSIL_SMALL, reinterpret_cast<LPARAM>(images));
    ::ShowWindow(list, SW_SHOWNOACTIVATE);
    LVITEMA item{};
    item.mask = LVIF_TEXT | LVIF_IMAGE;
    ::SendMessageA(list, WM_SETREDRAW, FALSE, 0);
    for (long long i = 0; i < n; ++i) {
        std::string text = std::to_string(i + 1) + ":.......";
        item.iItem = static_cast<int>(i);
        item.pszText = text.data();
        ::SendMessageA(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
    }
    ::SendMessageA(list, WM_SETREDRAW, TRUE, 0);
    ::InvalidateRect(list, nullptr, TRUE);
    const double filled = MicrosecondsSince(start);
    ::UpdateWindow(list);
    Print(std::to_string(static_cast<long long>(filled)) + " " +
          std::to_string(static_cast<long long>(MicrosecondsSince(start))));
    ::DestroyWindow(list);
    ::ImageList_Destroy(images);
    return kOk;
}

// The least a program can do to show a directory's captures as the file
// list does: a popup list view in large-icon view with an 88 x 60 image
// list, each kv*.bmp of DIRECTORY found, loaded scaled to 88 x 60, added to
// the image list and inserted as an item with its name (with the redraw
// off), then painted.
// Prints the microseconds from creating the window to the filled list and
// to the painted list.
int FilesFloor(const Args& a) {
    INITCOMMONCONTROLSEX icc{sizeof icc, ICC_LISTVIEW_CLASSES};
    ::InitCommonControlsEx(&icc);
    LARGE_INTEGER start;
    ::QueryPerformanceCounter(&start);
    const HWND list = ::CreateWindowExA(0, WC_LISTVIEWA, "", WS_POPUP | WS_BORDER | LVS_ICON | LVS_ALIGNLEFT,
                                        10, 10, 412, 150, nullptr, nullptr, ::GetModuleHandleA(nullptr), nullptr);
    if (list == nullptr) return kFailed;
    HIMAGELIST images = ::ImageList_Create(88, 60, ILC_COLOR24, 16, 16);
    ::SendMessageA(list, LVM_SETIMAGELIST, LVSIL_NORMAL, reinterpret_cast<LPARAM>(images));
    ::ShowWindow(list, SW_SHOWNOACTIVATE);
    WIN32_FIND_DATAA data{};
    const std::string dir = a[0];
    const HANDLE search = ::FindFirstFileA((dir + "\\kv*.bmp").c_str(), &data);
    int count = 0;
    ::SendMessageA(list, WM_SETREDRAW, FALSE, 0);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            int image = -1;
            if (HBITMAP b = static_cast<HBITMAP>(::LoadImageA(nullptr, (dir + "\\" + data.cFileName).c_str(),
                                                              IMAGE_BITMAP, 88, 60, LR_LOADFROMFILE))) {
                image = ::ImageList_Add(images, b, nullptr);
                ::DeleteObject(b);
            }
            LVITEMA item{};
            item.mask = LVIF_TEXT | LVIF_IMAGE;
            item.iItem = count++;
            item.pszText = data.cFileName;
            item.iImage = image;
            ::SendMessageA(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
        } while (::FindNextFileA(search, &data));
        ::FindClose(search);
    }
    ::SendMessageA(list, WM_SETREDRAW, TRUE, 0);
    ::InvalidateRect(list, nullptr, TRUE);
    const double filled = MicrosecondsSince(start);
    ::UpdateWindow(list);
    Print(std::to_string(static_cast<long long>(filled)) + " " +
          std::to_string(static_cast<long long>(MicrosecondsSince(start))) + " " + std::to_string(count));
    ::DestroyWindow(list);
    ::ImageList_Destroy(images);
    return kOk;
}

// Plays the TV window ("Kestrova Zunto", "Tv") for ROUNDS channel steps:
// posts the step command to the panel and waits for the tune command (8000,
// or the list index with the fully scan list) to arrive; prints each round's
// microseconds.
struct StepBench {
    bool tuned = false;
    WORD wanted = 0;  // the command awaited; 0: a tune command
};
LRESULT CALLBACK StepBenchProc(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
    auto* bench = reinterpret_cast<StepBench*>(::GetWindowLongPtrA(w, GWLP_USERDATA));
    const WORD id = LOWORD(wp);
    const bool tune = id == ids::tv::kTuneChannel || id == ids::tv::kTuneListIndex;
    if (msg == WM_COMMAND && bench != nullptr && (bench->wanted != 0 ? id == bench->wanted : tune)) {
        bench->tuned = true;
        return 0;
    }
    return ::DefWindowProcA(w, msg, wp, lp);
}

// Runs ROUNDS of: post COMMAND to the panel, wait for `wanted` (0: a tune
// command) at the TV window this program plays; `after` runs after each round.
int TvCommandBench(const Args& a, WORD wanted, void (*after)(HWND panel));

int ChannelStepBench(const Args& a) { return TvCommandBench(a, 0, nullptr); }

// Record start: REC (40016) until the recording state (4101) reaches the TV
// window.  After each round the TV window reports the capture ended (40312),
// which makes the record button ready again, as after a stop.
int RecordBench(const Args& a) {
    Args b;
    b.v = {a[0], a[1], std::to_string(ids::cmd::kRecord), a[2]};
    return TvCommandBench(b, ids::tv::kRecordState, [](HWND panel) {
        ::PostMessageA(panel, WM_COMMAND, ids::cmd::kCaptureEnded, 0);
        ::Sleep(200);
    });
}

int TvCommandBench(const Args& a, WORD wanted, void (*after)(HWND panel)) {
    long long rounds = 0, command = 0;
    if (!ParseNumber(a[2], command) || !ParseNumber(a[3], rounds) || rounds <= 0) return Usage("bad numbers");
    const HWND panel = FindTarget(a);
    if (panel == nullptr) return kFailed;
    WNDCLASSA wc{};
    wc.lpfnWndProc = StepBenchProc;
    wc.hInstance = ::GetModuleHandleA(nullptr);
    wc.lpszClassName = "Kestrova Zunto";
    if (!::RegisterClassA(&wc)) return kFailed;
    const HWND tv = ::CreateWindowExA(0, wc.lpszClassName, "Tv", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr,
                                      nullptr, wc.hInstance, nullptr);
    if (tv == nullptr) return kFailed;
    StepBench bench;
    bench.wanted = wanted;
    ::SetWindowLongPtrA(tv, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&bench));
    for (long long r = 0; r < rounds; ++r) {
        bench.tuned = false;
        LARGE_INTEGER start;
        ::QueryPerformanceCounter(&start);
        ::PostMessageA(panel, WM_COMMAND, static_cast<WPARAM>(command), 0);
        const DWORD began = ::GetTickCount();
        MSG m;
        while (!bench.tuned && ::GetTickCount() - began < kSendTimeoutMs) {
            if (::MsgWaitForMultipleObjects(0, nullptr, FALSE, 100, QS_ALLINPUT) == WAIT_OBJECT_0) {
                while (::PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) ::DispatchMessageA(&m);
            }
        }
        if (!bench.tuned) return kFailed;
        Print(std::to_string(static_cast<long long>(MicrosecondsSince(start))));
        if (after != nullptr) after(panel);
    }
    ::DestroyWindow(tv);
    return kOk;
}

// The least a panel can do for a channel step: a window ("Step Floor",
// "Floor") that answers each WM_COMMAND by starting the panel's step timer
// and, when it fires, posts the tune command to the TV window, reading
// nothing.  Runs until WM_CLOSE or MS milliseconds; step-bench times it.
constexpr UINT_PTR kFloorStepTimer = 1;
constexpr UINT_PTR kFloorEndTimer = 2;

LRESULT CALLBACK StepFloorProc(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
    case WM_COMMAND:
        ::SetTimer(w, kFloorStepTimer, channels::kChannelStepDelayMs, nullptr);
        return 0;
    case WM_TIMER:
        if (wp == kFloorStepTimer) {
            ::KillTimer(w, kFloorStepTimer);
            if (const HWND tv = ::FindWindowA("Kestrova Zunto", "Tv")) {
                ::PostMessageA(tv, WM_COMMAND, ids::tv::kTuneChannel, 1);
            }
        } else if (wp == kFloorEndTimer) {
            ::DestroyWindow(w);
        }
        return 0;
    case WM_CLOSE:
        ::DestroyWindow(w);
        return 0;
    case WM_DESTROY:
        ::PostQuitMessage(0);
        return 0;
    default:
        return ::DefWindowProcA(w, msg, wp, lp);
    }
}

int StepFloor(const Args& a) {
    long long ms = 0;
    if (!ParseNumber(a[0], ms) || ms <= 0) return Usage("bad time");
    WNDCLASSA wc{};
    wc.lpfnWndProc = StepFloorProc;
    wc.hInstance = ::GetModuleHandleA(nullptr);
    wc.lpszClassName = "Step Floor";
    if (!::RegisterClassA(&wc)) return kFailed;
    const HWND w = ::CreateWindowExA(0, wc.lpszClassName, "Floor", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr,
                                     nullptr, wc.hInstance, nullptr);
    if (w == nullptr) return kFailed;
    ::SetTimer(w, kFloorEndTimer, static_cast<UINT>(ms), nullptr);
    MSG m;
    while (::GetMessageA(&m, nullptr, 0, 0) > 0) ::DispatchMessageA(&m);
    return kOk;
}

// ---- settings files --------------------------------------------------------

constexpr std::size_t kTextCapacity = 4096;

// What one key costs through the system's profile functions, as the panel
// reads and writes its settings: N reads of SECTION/KEY from FILE, then N
// writes of that key (alternating two values, so that every write changes
// the file), the value found first written back at the end.  Prints
// "read US write US", the mean microseconds of one call.
int ProfileBench(const Args& a) {
    long long n = 0;
    if (!ParseNumber(a[3], n) || n <= 0) return Usage("bad count");
    platform::win32::PrivateProfile file(a[0]);
    const std::string original = file.ReadText(a[1], a[2], "", kTextCapacity);
    LARGE_INTEGER start;
    ::QueryPerformanceCounter(&start);
    for (long long i = 0; i < n; ++i) file.ReadText(a[1], a[2], "", kTextCapacity);
    const double readUs = MicrosecondsSince(start) / static_cast<double>(n);
    ::QueryPerformanceCounter(&start);
    for (long long i = 0; i < n; ++i) file.WriteText(a[1], a[2], i % 2 == 0 ? original + "0" : original + "1");
    const double writeUs = MicrosecondsSince(start) / static_cast<double>(n);
    file.WriteText(a[1], a[2], original);
    Print("read " + std::to_string(static_cast<long long>(readUs)) + " write " +
          std::to_string(static_cast<long long>(writeUs)));
    return kOk;
}

int ProfileGet(const Args& a) {
    platform::win32::PrivateProfile file(a[0]);
    Print(file.ReadText(a[1], a[2], a[3], kTextCapacity));
    return kOk;
}

int WinIniGet(const Args& a) {
    platform::win32::WinIniProfile winIni;
    Print(winIni.ReadText(a[0], a[1], a[2], kTextCapacity));
    return kOk;
}

int WinIniSet(const Args& a) {
    platform::win32::WinIniProfile winIni;
    return winIni.WriteText(a[0], a[1], a[2]) ? kOk : kFailed;
}

// ---- system settings and processes -----------------------------------------

bool ParsePower(const std::string& name, platform::PowerSetting& out) {
    if (name == "screensave") out = platform::PowerSetting::ScreenSaveActive;
    else if (name == "lowpower") out = platform::PowerSetting::LowPowerActive;
    else if (name == "poweroff") out = platform::PowerSetting::PowerOffActive;
    else return false;
    return true;
}

int Screen(const Args&) {
    platform::win32::Win32System system;
    Print(std::to_string(system.ScreenWidth()) + " " + std::to_string(system.ScreenHeight()));
    return kOk;
}

int PowerGet(const Args& a) {
    platform::PowerSetting s{};
    if (!ParsePower(a[0], s)) return Usage("power setting: screensave, lowpower or poweroff");
    platform::win32::Win32System system;
    Print(std::to_string(system.GetPower(s)));
    return kOk;
}

int PowerSet(const Args& a) {
    platform::PowerSetting s{};
    long long value = 0;
    if (!ParsePower(a[0], s) || !ParseNumber(a[1], value)) return Usage("power-set screensave|lowpower|poweroff VALUE");
    platform::win32::Win32System system;
    system.SetPower(s, static_cast<int>(value));
    return kOk;
}

int StartWith(const Args& a, platform::win32::ProgramStart start) {
    long long show = 0;
    if (!ParseNumber(a[1], show)) return Usage("bad show command");
    platform::win32::Win32Processes processes(start);
    return processes.Run(a[0], static_cast<int>(show)) ? kOk : kFailed;
}

int Run(const Args& a) { return StartWith(a, platform::win32::ProgramStart::UntilIdle); }
int RunDetached(const Args& a) { return StartWith(a, platform::win32::ProgramStart::Detached); }

int Open(const Args& a) {
    platform::win32::Win32Processes processes;
    return processes.Open(a[0]) ? kOk : kFailed;
}

// The system's folder browser as the settings pages open it, answered by a
// second thread as a user would: it selects FOLDER ("-": none, Cancel) and
// presses OK.  Prints the browser's own title, the text shown above its
// tree, and the folder chosen ("(none)" when none was).
struct BrowserAnswer {
    DWORD thread = 0;
    std::string select;
    std::string caption, text;
};

BOOL CALLBACK ReadStatic(HWND w, LPARAM p) {
    char cls[32] = {}, text[512] = {};
    ::GetClassNameA(w, cls, sizeof cls);
    ::GetWindowTextA(w, text, sizeof text);
    auto& out = *reinterpret_cast<std::string*>(p);
    if (_stricmp(cls, "Static") == 0 && text[0] != '\0' && out.empty()) out = text;
    return TRUE;
}

// The text of the item the browser's tree has selected.
std::string SelectedTreeText(HWND browser) {
    const std::string treeClass = WC_TREEVIEWA, anyTitle;
    WantedWindow wanted{treeClass, anyTitle};
    ::EnumChildWindows(browser, MatchWindow, reinterpret_cast<LPARAM>(&wanted));
    const HWND tree = wanted.found;
    if (tree == nullptr) return {};
    const auto item = reinterpret_cast<HTREEITEM>(::SendMessageA(tree, TVM_GETNEXTITEM, TVGN_CARET, 0));
    if (item == nullptr) return {};
    char text[MAX_PATH] = {};
    TVITEMA tv{};
    tv.mask = TVIF_TEXT;
    tv.hItem = item;
    tv.pszText = text;
    tv.cchTextMax = sizeof text;
    if (!::SendMessageA(tree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&tv))) return {};
    return text;
}

DWORD WINAPI AnswerBrowser(LPVOID p) {
    auto& answer = *static_cast<BrowserAnswer*>(p);
    const std::string dialogClass = "#32770", anyTitle;
    WantedWindow wanted{dialogClass, anyTitle};
    for (int tries = 0; (wanted.found == nullptr || !::IsWindowVisible(wanted.found)) && tries < 300; ++tries) {
        ::Sleep(50);
        ::EnumThreadWindows(answer.thread, MatchWindow, reinterpret_cast<LPARAM>(&wanted));
    }
    const HWND browser = wanted.found;
    if (browser == nullptr || !::IsWindowVisible(browser)) return 1;
    ::Sleep(300);   // the tree is filled after the browser shows
    char caption[256] = {};
    ::GetWindowTextA(browser, caption, sizeof caption);
    answer.caption = caption;
    ::EnumChildWindows(browser, ReadStatic, reinterpret_cast<LPARAM>(&answer.text));
    if (answer.select.empty()) {
        ::PostMessageA(browser, WM_COMMAND, IDCANCEL, 0);
        return 0;
    }
    // The path lives in this process, which the browser's thread shares.
    // The browser may still be filling its tree and put its own selection
    // back: the folder is selected again until the tree shows it chosen.
    const std::string last = answer.select.substr(answer.select.find_last_of('\\') + 1);
    for (int tries = 0; tries < 50; ++tries) {
        ::SendMessageA(browser, BFFM_SETSELECTIONA, TRUE, reinterpret_cast<LPARAM>(answer.select.c_str()));
        ::Sleep(100);
        if (_stricmp(SelectedTreeText(browser).c_str(), last.c_str()) == 0) break;
    }
    ::PostMessageA(browser, WM_COMMAND, IDOK, 0);
    return 0;
}

int ChooseFolder(const Args& a) {
    BrowserAnswer answer;
    answer.thread = ::GetCurrentThreadId();
    answer.select = Nullable(a[0]);
    const platform::win32::UniqueObject helper(::CreateThread(nullptr, 0, AnswerBrowser, &answer, 0, nullptr));
    if (!helper) return kFailed;
    platform::win32::Win32FolderChooser chooser;
    const std::optional<std::string> chosen = chooser.ChooseFolder(0, a[1]);
    ::WaitForSingleObject(helper.get(), 30000);
    Print("caption " + answer.caption);
    Print("text " + answer.text);
    Print(chosen ? *chosen : std::string("(none)"));
    return kOk;
}

// ---- registry --------------------------------------------------------------

bool ParseRoot(const std::string& name, RegRoot& out) {
    if (name == "HKCR") out = RegRoot::ClassesRoot;
    else if (name == "HKCU") out = RegRoot::CurrentUser;
    else if (name == "HKLM") out = RegRoot::LocalMachine;
    else if (name == "HKU") out = RegRoot::Users;
    else return false;
    return true;
}

// Value names in tests are plain ASCII.
std::wstring WideName(const std::string& name) {
    return name == "-" ? std::wstring() : std::wstring(name.begin(), name.end());
}

HKEY RootKey(RegRoot root) {
    switch (root) {
    case RegRoot::ClassesRoot: return HKEY_CLASSES_ROOT;
    case RegRoot::CurrentUser: return HKEY_CURRENT_USER;
    case RegRoot::LocalMachine: return HKEY_LOCAL_MACHINE;
    case RegRoot::Users: return HKEY_USERS;
    }
    return HKEY_CURRENT_USER;
}

template <typename Body>
int WithRegistry(const Args& a, Body&& body) {
    RegRoot root{};
    if (!ParseRoot(a[0], root)) return Usage("registry root: HKCR, HKCU, HKLM or HKU");
    platform::win32::Win32Registry registry;
    return body(registry, root);
}

int RegCreate(const Args& a) {
    return WithRegistry(a, [&](platform::Registry& registry, RegRoot root) {
        return registry.CreateKey(root, a[1]) ? kOk : kFailed;
    });
}

int RegExists(const Args& a) {
    return WithRegistry(a, [&](platform::Registry& registry, RegRoot root) {
        Print(registry.KeyExists(root, a[1]) ? "1" : "0");
        return kOk;
    });
}

int RegGetString(const Args& a) {
    return WithRegistry(a, [&](platform::Registry& registry, RegRoot root) {
        const auto v = registry.ReadString(root, a[1], Nullable(a[2]));
        if (!v) return kFailed;
        Print(*v);
        return kOk;
    });
}

int RegSetString(const Args& a) {
    return WithRegistry(a, [&](platform::Registry& registry, RegRoot root) {
        return registry.WriteString(root, a[1], Nullable(a[2]), a[3]) ? kOk : kFailed;
    });
}

int RegGetDword(const Args& a) {
    return WithRegistry(a, [&](platform::Registry& registry, RegRoot root) {
        const auto v = registry.ReadDword(root, a[1], Nullable(a[2]));
        if (!v) return kFailed;
        Print(std::to_string(*v));
        return kOk;
    });
}

int RegSetDword(const Args& a) {
    return WithRegistry(a, [&](platform::Registry& registry, RegRoot root) {
        long long v = 0;
        if (!ParseNumber(a[3], v) || v < 0 || v > 0xFFFFFFFFLL) return Usage("bad DWORD");
        return registry.WriteDword(root, a[1], Nullable(a[2]), static_cast<std::uint32_t>(v)) ? kOk : kFailed;
    });
}

int ValueDelete(const Args& a) {
    return WithRegistry(a, [&](platform::Registry& registry, RegRoot root) {
        return registry.DeleteValue(root, a[1], Nullable(a[2])) ? kOk : kFailed;
    });
}

int KeyDelete(const Args& a) {
    return WithRegistry(a, [&](platform::Registry& registry, RegRoot root) {
        return registry.DeleteKey(root, a[1]) ? kOk : kFailed;
    });
}

int RegSubKeys(const Args& a) {
    return WithRegistry(a, [&](platform::Registry& registry, RegRoot root) {
        for (const std::string& name : registry.SubKeys(root, a[1])) Print(name);
        return kOk;
    });
}

// The stored form of a value: "<type> <bytes>", the bytes as the wide
// function counts them (the registry of the NT family holds UTF-16 text, and
// the narrow query reports room for a terminator even where none is stored).
int RegRaw(const Args& a) {
    RegRoot root{};
    if (!ParseRoot(a[0], root)) return Usage("registry root: HKCR, HKCU, HKLM or HKU");
    UniqueRegKey key;
    if (::RegOpenKeyExA(RootKey(root), a[1].c_str(), 0, KEY_QUERY_VALUE, key.put()) != ERROR_SUCCESS) {
        key.release();
        return kFailed;
    }
    const std::wstring name = WideName(a[2]);
    DWORD type = 0, size = 0;
    if (::RegQueryValueExW(key.get(), name.c_str(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS) return kFailed;
    Print(std::to_string(type) + " " + std::to_string(size));
    return kOk;
}

// Stores a REG_SZ value of the text without a terminating zero, as careless
// writers do, for testing the readers.  The registry functions of some
// systems add the missing zero, so this goes one level lower, to the native
// value function.  "\\0" in the text stands for a zero character.
int RegSetUnterminated(const Args& a) {
    struct CountedWideText {  // the native counted string
        USHORT length;
        USHORT maximumLength;
        PWSTR buffer;
    };
    using SetValueKey = LONG(NTAPI*)(HANDLE, CountedWideText*, ULONG, ULONG, PVOID, ULONG);
    const HMODULE ntdll = ::GetModuleHandleA("ntdll.dll");
    const auto setValueKey =
        ntdll == nullptr ? nullptr
                         : reinterpret_cast<SetValueKey>(reinterpret_cast<void*>(::GetProcAddress(ntdll, "NtSetValueKey")));
    if (setValueKey == nullptr) return kFailed;

    RegRoot root{};
    if (!ParseRoot(a[0], root)) return Usage("registry root: HKCR, HKCU, HKLM or HKU");
    UniqueRegKey key;
    if (::RegCreateKeyExA(RootKey(root), a[1].c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_SET_VALUE, nullptr,
                          key.put(), nullptr) != ERROR_SUCCESS) {
        key.release();
        return kFailed;
    }
    std::wstring name = WideName(a[2]);
    std::wstring text;
    for (std::size_t i = 0; i < a[3].size(); ++i) {
        if (a[3].compare(i, 2, "\\0") == 0) {
            text.push_back(L'\0');
            ++i;
        } else {
            text.push_back(static_cast<unsigned char>(a[3][i]));
        }
    }
    CountedWideText counted{static_cast<USHORT>(name.size() * sizeof(wchar_t)),
                            static_cast<USHORT>(name.size() * sizeof(wchar_t)), name.data()};
    return setValueKey(key.get(), &counted, 0, REG_SZ, text.data(),
                       static_cast<ULONG>(text.size() * sizeof(wchar_t))) == 0
               ? kOk
               : kFailed;
}

// ---- DirectX level ------------------------------------------------------------

// "recorded": the level the installed-version record gives, or "none";
// "probe": what the DirectDraw-based probe finds.  Levels in hex.
int DirectXLevel(const Args& a) {
    using platform::win32::Win32DirectXProbe;
    char text[16];
    if (a[0] == "recorded") {
        const auto level = Win32DirectXProbe::LevelFromInstalledVersion();
        if (!level) {
            Print("none");
            return kOk;
        }
        std::snprintf(text, sizeof text, "0x%X", static_cast<unsigned>(*level));
    } else if (a[0] == "probe") {
        std::snprintf(text, sizeof text, "0x%X", static_cast<unsigned>(Win32DirectXProbe::ProbeDirectDraw()));
    } else {
        return kUsage;
    }
    Print(text);
    return kOk;
}

// ---- files -----------------------------------------------------------------

int FileExists(const Args& a) {
    platform::win32::Win32Files files;
    Print(files.Exists(a[0]) ? "1" : "0");
    return kOk;
}

int FileFind(const Args& a) {
    platform::win32::Win32Files files;
    for (const platform::FoundFile& f : files.Find(a[0])) {
        Print(f.name + " " + std::to_string(f.size) + (f.directory ? " dir" : " file"));
    }
    return kOk;
}

int FileDelete(const Args& a) {
    platform::win32::Win32Files files;
    return files.Delete(a[0]) ? kOk : kFailed;
}

int FileCopy(const Args& a) {
    platform::win32::Win32Files files;
    return files.Copy(a[0], a[1]) ? kOk : kFailed;
}

int MakeDirectory(const Args& a) {
    platform::win32::Win32Files files;
    return files.CreateDirectory(a[0]) ? kOk : kFailed;
}

int FreeBytes(const Args& a) {
    platform::win32::Win32Files files;
    const auto bytes = files.FreeBytes(a[0]);
    if (!bytes) return kFailed;
    Print(std::to_string(*bytes));
    return kOk;
}

int WindowsDir(const Args&) {
    platform::win32::Win32Files files;
    Print(files.WindowsDirectory());
    return kOk;
}

int SystemDir(const Args&) {
    platform::win32::Win32Files files;
    Print(files.SystemDirectory());
    return kOk;
}

int CurrentDir(const Args&) {
    platform::win32::Win32Files files;
    Print(files.CurrentDirectory());
    return kOk;
}

int ChangeDir(const Args& a) {
    platform::win32::Win32Files files;
    if (!files.SetCurrentDirectory(a[0])) return kFailed;
    Print(files.CurrentDirectory());
    return kOk;
}

// ---- sound-card mixer --------------------------------------------------------

std::string OptionalId(const std::optional<std::uint32_t>& id) { return id ? std::to_string(*id) : "-"; }

// What the mixer layer makes of the first mixer device: the device count,
// whether it opens, its name, speaker line and muted source lines, and the
// results of setting and reading a control (the speaker volume, or control
// 0 when there is none).  "-" stands for "absent".
int Mixer(const Args&) {
    platform::win32::Win32Mixer mixer;
    Print("devices " + std::to_string(mixer.DeviceCount()));
    const bool opened = mixer.Open();
    Print(std::string("open ") + (opened ? "1" : "0"));
    const auto product = mixer.ProductName();
    Print("product " + (product ? *product : std::string("-")));
    const auto speakers = mixer.Speakers();
    if (speakers) {
        Print("speakers " + std::to_string(speakers->channels) + " " + OptionalId(speakers->volumeControl) + " " +
              OptionalId(speakers->bassControl) + " " + OptionalId(speakers->trebleControl));
    } else {
        Print("speakers -");
    }
    const auto lines = mixer.SourceLinesWithMute();
    Print("lines " + std::to_string(lines.size()));
    for (const platform::MixerLine& line : lines) {
        Print("line " + line.shortName + " " + std::to_string(line.muteControlId));
    }
    // The sets write back the value read, so a real device keeps its
    // volume; without a volume control only the no-device answers are shown.
    const bool volume = speakers && speakers->volumeControl;
    if (volume || !opened) {
        const std::uint32_t control = volume ? *speakers->volumeControl : 0;
        const auto before = mixer.GetControl(control);
        Print("get " + OptionalId(before));
        const std::uint32_t value = before.value_or(0);
        if (before || !opened) {
            Print(std::string("set ") + (mixer.SetControl(control, value) ? "1" : "0"));
            Print(std::string("set-channels ") + (mixer.SetControlChannels(control, {value, value}) ? "1" : "0"));
            Print(std::string("set-volume ") + (mixer.SetVolume(value) ? "1" : "0"));
        }
    }
    return kOk;
}

// ---- table -----------------------------------------------------------------

// ---- property sheets ----------------------------------------------------------

// The page the sheet shows now, or the control `id` on it (then on the sheet
// itself: OK, Cancel, Apply).
HWND SheetControl(HWND sheet, int id) {
    const HWND page = reinterpret_cast<HWND>(::SendMessageA(sheet, PSM_GETCURRENTPAGEHWND, 0, 0));
    if (page != nullptr) {
        if (const HWND c = ::GetDlgItem(page, id)) return c;
    }
    return ::GetDlgItem(sheet, id);
}

std::string WindowText(HWND w) {
    char text[512] = {};
    DWORD_PTR ignored = 0;
    ::SendMessageTimeoutA(w, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text), SMTO_NORMAL, kSendTimeoutMs,
                          &ignored);
    return text;
}

// The tab titles of the sheet, one a line.
int SheetTabs(const Args& a) {
    const HWND sheet = FindTarget(a);
    if (sheet == nullptr) return kFailed;
    const HWND tabs = reinterpret_cast<HWND>(::SendMessageA(sheet, PSM_GETTABCONTROL, 0, 0));
    if (tabs == nullptr) return kFailed;
    const int count = static_cast<int>(::SendMessageA(tabs, TCM_GETITEMCOUNT, 0, 0));
    return PrintRemoteItemTexts<TCITEMA>(tabs, count, TCM_GETITEMA, TCIF_TEXT);
}

BOOL CALLBACK CollectChild(HWND child, LPARAM list) {
    reinterpret_cast<std::vector<HWND>*>(list)->push_back(child);
    return TRUE;
}

// "window STYLE EXSTYLE" of the window, then each control below it:
// "ID CLASS VISIBLE ENABLED TEXT".
int Controls(const Args& a) {
    const HWND w = FindTarget(a);
    if (w == nullptr) return kFailed;
    Print("window " + std::to_string(::GetWindowLongA(w, GWL_STYLE) & 0xFFFFFFFFu) + " " +
          std::to_string(::GetWindowLongA(w, GWL_EXSTYLE) & 0xFFFFFFFFu));
    std::vector<HWND> children;
    ::EnumChildWindows(w, CollectChild, reinterpret_cast<LPARAM>(&children));
    for (const HWND c : children) {
        char cls[64] = {};
        ::GetClassNameA(c, cls, sizeof cls);
        Print(std::to_string(::GetDlgCtrlID(c)) + " " + cls + " " + (::IsWindowVisible(c) ? "1" : "0") + " " +
              (::IsWindowEnabled(c) ? "1" : "0") + " " + WindowText(c));
    }
    return kOk;
}

// Shows page INDEX of the sheet, as a click on its tab does.
int SheetSelect(const Args& a) {
    long long index = 0;
    if (!ParseNumber(a[2], index) || index < 0) return Usage("bad page index");
    const HWND sheet = FindTarget(a);
    if (sheet == nullptr) return kFailed;
    DWORD_PTR result = 0;
    if (!::SendMessageTimeoutA(sheet, PSM_SETCURSEL, static_cast<WPARAM>(index), 0, SMTO_NORMAL, kSendTimeoutMs,
                               &result)) {
        return kFailed;
    }
    return result != 0 ? kOk : kFailed;
}

// Moves trackbar ID of the current page to POS and tells the page, as a
// user's drag ending there does.
int SheetSlider(const Args& a) {
    long long id = 0, pos = 0;
    if (!ParseNumber(a[2], id) || !ParseNumber(a[3], pos)) return Usage("bad control id or position");
    const HWND sheet = FindTarget(a);
    if (sheet == nullptr) return kFailed;
    const HWND slider = SheetControl(sheet, static_cast<int>(id));
    if (slider == nullptr) return kFailed;
    DWORD_PTR ignored = 0;
    ::SendMessageTimeoutA(slider, TBM_SETPOS, TRUE, static_cast<LPARAM>(pos), SMTO_NORMAL, kSendTimeoutMs, &ignored);
    return ::SendMessageTimeoutA(::GetParent(slider), WM_HSCROLL,
                                 MAKEWPARAM(TB_THUMBPOSITION, static_cast<WORD>(pos)),
                                 reinterpret_cast<LPARAM>(slider), SMTO_NORMAL, kSendTimeoutMs, &ignored)
               ? kOk
               : kFailed;
}

// Presses button ID of the current page or of the sheet.
int SheetClick(const Args& a) {
    long long id = 0;
    if (!ParseNumber(a[2], id)) return Usage("bad control id");
    const HWND sheet = FindTarget(a);
    if (sheet == nullptr) return kFailed;
    const HWND button = SheetControl(sheet, static_cast<int>(id));
    if (button == nullptr) return kFailed;
    return ::PostMessageA(button, BM_CLICK, 0, 0) ? kOk : kFailed;
}

// Text of control ID of the current page or of the sheet.
int SheetText(const Args& a) {
    long long id = 0;
    if (!ParseNumber(a[2], id)) return Usage("bad control id");
    const HWND sheet = FindTarget(a);
    if (sheet == nullptr) return kFailed;
    const HWND control = SheetControl(sheet, static_cast<int>(id));
    if (control == nullptr) return kFailed;
    Print(WindowText(control));
    return kOk;
}

// ---- settings sheet benchmark -------------------------------------------------

// The sheet titled `title` shows its current page.
bool SheetShown(const char* title) {
    const HWND sheet = ::FindWindowA("#32770", title);
    if (sheet == nullptr || !::IsWindowVisible(sheet)) return false;
    DWORD_PTR page = 0;
    if (!::SendMessageTimeoutA(sheet, PSM_GETCURRENTPAGEHWND, 0, 0, SMTO_NORMAL, kSendTimeoutMs, &page)) return false;
    return page != 0 && ::IsWindowVisible(reinterpret_cast<HWND>(page));
}

// Microseconds from `start` until the sheet shows its page (-1: not within
// the time-out); then Cancel, and the sheet gone.
long long TimeSheetShown(const char* title, const LARGE_INTEGER& start) {
    const DWORD began = ::GetTickCount();
    while (!SheetShown(title)) {
        if (::GetTickCount() - began > kSendTimeoutMs) return -1;
        ::Sleep(1);
    }
    const long long us = static_cast<long long>(MicrosecondsSince(start));
    const HWND sheet = ::FindWindowA("#32770", title);
    ::PostMessageA(sheet, WM_COMMAND, IDCANCEL, 0);
    while (::FindWindowA("#32770", title) != nullptr && ::GetTickCount() - began < 2 * kSendTimeoutMs) ::Sleep(5);
    return us;
}

constexpr char kFloorClass[] = "Kestrova SheetFloor";
constexpr char kFloorTitle[] = "Sheet floor";
constexpr char kFloorCaption[] = "Settings floor";

struct FloorSheet {
    HMODULE templates = nullptr;
    std::vector<int> ids;
};

INT_PTR CALLBACK FloorPageProc(HWND, UINT message, WPARAM, LPARAM) { return message == WM_INITDIALOG ? TRUE : FALSE; }

// Centred on the screen once it exists, as the panel's sheet is.
int CALLBACK FloorSheetCallback(HWND sheet, UINT message, LPARAM) {
    if (message == PSCB_INITIALIZED) {
        RECT r{};
        ::GetWindowRect(sheet, &r);
        ::SetWindowPos(sheet, nullptr, (::GetSystemMetrics(SM_CXSCREEN) - (r.right - r.left)) / 2,
                       (::GetSystemMetrics(SM_CYSCREEN) - (r.bottom - r.top)) / 2, 0, 0,
                       SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    return 0;
}

// The least a program does to show such a sheet on a command: PropertySheetA
// with the pages' templates and dialog procedures that do nothing.
LRESULT CALLBACK FloorWindowProc(HWND w, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND && LOWORD(wParam) == ids::cmd::kSettings) {
        const auto* floor = reinterpret_cast<const FloorSheet*>(::GetWindowLongPtrA(w, GWLP_USERDATA));
        std::vector<HPROPSHEETPAGE> pages;
        for (const int id : floor->ids) {
            PROPSHEETPAGEA p{};
            p.dwSize = PROPSHEETPAGEA_V1_SIZE;
            p.hInstance = floor->templates;
            p.pszTemplate = MAKEINTRESOURCEA(id);
            p.pfnDlgProc = FloorPageProc;
            pages.push_back(::CreatePropertySheetPageA(&p));
        }
        PROPSHEETHEADERA h{};
        h.dwSize = PROPSHEETHEADERA_V1_SIZE;
        h.dwFlags = PSH_NOAPPLYNOW | PSH_USECALLBACK;
        h.hwndParent = w;
        h.hInstance = floor->templates;
        h.pszCaption = kFloorCaption;
        h.nPages = static_cast<UINT>(pages.size());
        h.phpage = pages.data();
        h.pfnCallback = FloorSheetCallback;
        ::PropertySheetA(&h);
        return 0;
    }
    if (message == WM_CLOSE) {
        ::DestroyWindow(w);
        return 0;
    }
    if (message == WM_DESTROY) ::PostQuitMessage(0);
    return ::DefWindowProcA(w, message, wParam, lParam);
}

// A program that opens a settings sheet of the templates TEMPLATE... of
// QOREXE, without any logic, each time its window gets the command 40043.
int SheetFloor(const Args& a) {
    FloorSheet floor;
    floor.templates = ::LoadLibraryExA(a[0].c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    if (floor.templates == nullptr) return kFailed;
    for (std::size_t i = 1; i < a.v.size(); ++i) {
        long long id = 0;
        if (!ParseNumber(a[i], id)) return Usage("bad template id");
        floor.ids.push_back(static_cast<int>(id));
    }
    INITCOMMONCONTROLSEX icc{sizeof icc, ICC_BAR_CLASSES | ICC_TAB_CLASSES};
    ::InitCommonControlsEx(&icc);
    WNDCLASSA wc{};
    wc.lpfnWndProc = FloorWindowProc;
    wc.hInstance = ::GetModuleHandleA(nullptr);
    wc.lpszClassName = kFloorClass;
    if (!::RegisterClassA(&wc)) return kFailed;
    const HWND w = ::CreateWindowExA(0, kFloorClass, kFloorTitle, WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                     wc.hInstance, nullptr);
    if (w == nullptr) return kFailed;
    ::SetWindowLongPtrA(w, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&floor));
    PumpMessages();
    return kOk;
}

// Opening the settings sheet, ROUNDS times in turn with its floor: the
// panel's command 40043 until the sheet shows its first page, against the
// same command to a program (sheet-floor, started here) that shows a sheet
// of the same templates (taken from QOREXE) without any logic.  One line
// per round: "panel US floor US".
int SheetBench(const Args& a) {
    long long rounds = 0;
    if (!ParseNumber(a[2], rounds) || rounds <= 0) return Usage("bad rounds");
    const HWND panel = FindTarget(a);
    if (panel == nullptr) return kFailed;
    char self[MAX_PATH] = {};
    ::GetModuleFileNameA(nullptr, self, MAX_PATH);
    std::string line = std::string("\"") + self + "\" sheet-floor \"" + a[3] + "\"";
    for (std::size_t i = 4; i < a.v.size(); ++i) line += " " + a[i];
    STARTUPINFOA si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    if (!::CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi)) return kFailed;
    ::CloseHandle(pi.hThread);
    HWND floorWindow = nullptr;
    for (int i = 0; i < 1000 && floorWindow == nullptr; ++i) {
        floorWindow = ::FindWindowA(kFloorClass, kFloorTitle);
        if (floorWindow == nullptr) ::Sleep(10);
    }
    int result = floorWindow != nullptr ? kOk : kFailed;
    for (long long r = 0; r < rounds && result == kOk; ++r) {
        LARGE_INTEGER start;
        ::QueryPerformanceCounter(&start);
        ::PostMessageA(panel, WM_COMMAND, ids::cmd::kSettings, 0);
        const long long panelUs = TimeSheetShown("Settings", start);
        ::Sleep(200);
        ::QueryPerformanceCounter(&start);
        ::PostMessageA(floorWindow, WM_COMMAND, ids::cmd::kSettings, 0);
        const long long floorUs = TimeSheetShown(kFloorCaption, start);
        if (panelUs < 0 || floorUs < 0) {
            result = kFailed;
        } else {
            Print("panel " + std::to_string(panelUs) + " floor " + std::to_string(floorUs));
        }
        ::Sleep(200);
    }
    if (floorWindow != nullptr) ::PostMessageA(floorWindow, WM_CLOSE, 0, 0);
    ::WaitForSingleObject(pi.hProcess, 5000);
    ::CloseHandle(pi.hProcess);
    return result;
}

struct Subcommand {
    const char* name;
    std::size_t argc;
    const char* arguments;
    int (*run)(const Args&);
};

const Subcommand kSubcommands[] = {
    {"find", 2, "CLASS TITLE", Find},
    {"wait", 3, "CLASS TITLE MS", Wait},
    {"gone", 3, "CLASS TITLE MS", Gone},
    {"post", 5, "CLASS TITLE MSG WPARAM LPARAM", Post},
    {"send", 5, "CLASS TITLE MSG WPARAM LPARAM", Send},
    {"command", 4, "CLASS TITLE ID LPARAM", Command},
    {"rect", 2, "CLASS TITLE", Rect},
    {"item-rect", 3, "CLASS TITLE ID", ItemRect},
    {"hang", 3, "CLASS TITLE MS", Hang},
    {"visible", 2, "CLASS TITLE", Visible},
    {"topmost", 2, "CLASS TITLE", Topmost},
    {"iconic", 2, "CLASS TITLE", Iconic},
    {"show", 3, "CLASS TITLE SHOWCMD", Show},
    {"set-topmost", 3, "CLASS TITLE 0|1", SetTopmost},
    {"listen", 3, "CLASS TITLE MS", Listen},
    {"owned-list", 2, "CLASS TITLE", OwnedList},
    {"controls", 2, "CLASS TITLE", Controls},
    {"sheet-tabs", 2, "CLASS TITLE", SheetTabs},
    {"sheet-select", 3, "CLASS TITLE INDEX", SheetSelect},
    {"sheet-slider", 4, "CLASS TITLE ID POS", SheetSlider},
    {"sheet-click", 3, "CLASS TITLE ID", SheetClick},
    {"sheet-text", 3, "CLASS TITLE ID", SheetText},
    {"owned-list-activate", 3, "CLASS TITLE INDEX", ActivateOwnedListItem},
    {"owned-list-select", 3, "CLASS TITLE INDEXES", SelectOwnedListItems},
    {"owned-list-rects", 2, "CLASS TITLE", OwnedListRectsOf},
    {"time-command", 4, "CLASS TITLE ID LPARAM", TimeCommand},
    {"listview-floor", 1, "ITEMS", ListViewFloor},
    {"files-floor", 1, "DIRECTORY", FilesFloor},
    {"step-bench", 4, "CLASS TITLE COMMAND ROUNDS", ChannelStepBench},
    {"record-bench", 3, "CLASS TITLE ROUNDS", RecordBench},
    {"sheet-bench", 4, "CLASS TITLE ROUNDS QOREXE TEMPLATE...", SheetBench},
    {"sheet-floor", 1, "QOREXE TEMPLATE...", SheetFloor},
    {"step-floor", 1, "MS", StepFloor},
    {"profile-get", 4, "FILE SECTION KEY DEFAULT", ProfileGet},
    {"profile-bench", 4, "FILE SECTION KEY N", ProfileBench},
    {"winini-get", 3, "SECTION KEY DEFAULT", WinIniGet},
    {"winini-set", 3, "SECTION KEY VALUE", WinIniSet},
    {"screen", 0, "", Screen},
    {"power-get", 1, "screensave|lowpower|poweroff", PowerGet},
    {"power-set", 2, "screensave|lowpower|poweroff VALUE", PowerSet},
    {"run", 2, "COMMANDLINE SHOWCMD", Run},
    {"run-detached", 2, "COMMANDLINE SHOWCMD", RunDetached},
    {"open", 1, "DOCUMENT", Open},
    {"choose-folder", 2, "FOLDER|- TEXT", ChooseFolder},
    {"reg-create", 2, "ROOT PATH", RegCreate},
    {"reg-exists", 2, "ROOT PATH", RegExists},
    {"reg-get-string", 3, "ROOT PATH NAME", RegGetString},
    {"reg-set-string", 4, "ROOT PATH NAME VALUE", RegSetString},
    {"reg-get-dword", 3, "ROOT PATH NAME", RegGetDword},
    {"reg-set-dword", 4, "ROOT PATH NAME VALUE", RegSetDword},
    {"reg-delete-value", 3, "ROOT PATH NAME", ValueDelete},
    {"reg-delete-key", 2, "ROOT PATH", KeyDelete},
    {"reg-subkeys", 2, "ROOT PATH", RegSubKeys},
    {"reg-raw", 3, "ROOT PATH NAME", RegRaw},
    {"reg-set-unterminated", 4, "ROOT PATH NAME TEXT", RegSetUnterminated},
    {"file-exists", 1, "PATH", FileExists},
    {"file-find", 1, "PATTERN", FileFind},
    {"file-delete", 1, "PATH", FileDelete},
    {"file-copy", 2, "FROM TO", FileCopy},
    {"mkdir", 1, "PATH", MakeDirectory},
    {"free", 1, "DIRECTORY", FreeBytes},
    {"windir", 0, "", WindowsDir},
    {"sysdir", 0, "", SystemDir},
    {"cwd", 0, "", CurrentDir},
    {"chdir", 1, "DIRECTORY", ChangeDir},
    {"mixer", 0, "", Mixer},
    {"directx", 1, "recorded|probe", DirectXLevel},
};

int ListUsage() {
    std::fprintf(stderr, "usage: qordrive SUBCOMMAND ARGUMENTS\n");
    for (const Subcommand& s : kSubcommands) std::fprintf(stderr, "  %s %s\n", s.name, s.arguments);
    return kUsage;
}

}  // namespace

int main(int argc, char** argv) {
    _setmode(_fileno(stdout), _O_BINARY);
    if (argc < 2) return ListUsage();
    for (const Subcommand& s : kSubcommands) {
        if (std::strcmp(argv[1], s.name) != 0) continue;
        // Arguments ending in "..." may be followed by more.
        const std::size_t given = static_cast<std::size_t>(argc - 2);
        const bool more = std::strstr(s.arguments, "...") != nullptr;
        if (given != s.argc && !(more && given > s.argc)) {
            return Usage(std::string("usage: qordrive ") + s.name + " " + s.arguments);
        }
        Args a;
        for (int i = 2; i < argc; ++i) a.v.emplace_back(argv[i]);
        return s.run(a);
    }
    return ListUsage();
}
