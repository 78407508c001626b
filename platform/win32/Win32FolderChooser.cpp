#include "platform/win32/Win32FolderChooser.h"

#include <windows.h>
#include <shlobj.h>

#include <vector>

namespace platform::win32 {

namespace {

// Frees the item list the browser hands back.
struct ItemList {
    LPITEMIDLIST items = nullptr;
    ~ItemList() {
        if (items != nullptr) ::CoTaskMemFree(items);
    }
};

// The shell's browser wants COM on this thread; it is left as it was found.
struct ComApartment {
    HRESULT started = ::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    ~ComApartment() {
        if (SUCCEEDED(started)) ::CoUninitialize();
    }
};

}  // namespace

std::optional<std::string> Win32FolderChooser::ChooseFolder(WindowId owner, const std::string& title) {
    const ComApartment com;
    std::vector<char> display(MAX_PATH + 1, '\0');
    BROWSEINFOA info{};
    info.hwndOwner = reinterpret_cast<HWND>(owner);
    info.pidlRoot = nullptr;   // the desktop
    info.pszDisplayName = display.data();
    info.lpszTitle = title.c_str();
    info.ulFlags = 0;
    ItemList chosen{::SHBrowseForFolderA(&info)};
    if (chosen.items == nullptr) return std::nullopt;
    // SHGetPathFromIDListA writes at most MAX_PATH characters with the end.
    std::vector<char> path(MAX_PATH + 1, '\0');
    if (!::SHGetPathFromIDListA(chosen.items, path.data())) return std::nullopt;
    return std::string(path.data());
}

}  // namespace platform::win32
