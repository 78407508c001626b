// MAPI32.DLL: stand-in for the simple MAPI library of the system directory,
// in test and demo prefixes only (never installed by setup).  Its
// MAPISendDocuments writes the arguments it got to mapi.log beside the
// library, one line per call:
//   MAPISendDocuments ui=<n> delim=<text> paths=<text> names=<text> reserved=<n>
// and reports success, as a mail program that opened its compose window.
#include <windows.h>

#include <string>

#include "platform/win32/Handles.h"

namespace {

HMODULE g_module = nullptr;  // this library, for the log's place

std::string LogPath() {
    char path[MAX_PATH + 1] = {};
    const DWORD n = ::GetModuleFileNameA(g_module, path, MAX_PATH);
    std::string dir(path, n < MAX_PATH ? n : MAX_PATH);
    const std::size_t slash = dir.find_last_of("\\/");
    return (slash == std::string::npos ? std::string(".") : dir.substr(0, slash)) + "\\mapi.log";
}

std::string Text(const char* s) { return s ? s : "(null)"; }

}  // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
    if (reason == DLL_PROCESS_ATTACH) g_module = instance;
    return TRUE;
}

extern "C" __declspec(dllexport) ULONG WINAPI MAPISendDocuments(ULONG_PTR uiParam, LPSTR delimiter, LPSTR paths,
                                                                LPSTR names, ULONG reserved) {
    const std::string line = "MAPISendDocuments ui=" + std::to_string(uiParam) + " delim=" + Text(delimiter) +
                             " paths=" + Text(paths) + " names=" + Text(names) +
                             " reserved=" + std::to_string(reserved) + "\n";
    platform::win32::UniqueFile log(::CreateFileA(LogPath().c_str(), FILE_APPEND_DATA,
                                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                                  OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!log) return 2;  // MAPI_E_FAILURE
    DWORD written = 0;
    ::WriteFile(log.get(), line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
    return 0;  // SUCCESS_SUCCESS
}
