#include "platform/win32/Win32Mail.h"

#include <windows.h>

#include <vector>

#include "platform/win32/Handles.h"

namespace platform::win32 {

namespace {

// ULONG MAPISendDocuments(ULONG_PTR ulUIParam, LPSTR lpszDelimChar,
//                         LPSTR lpszFilePaths, LPSTR lpszFileNames, ULONG ulReserved)
using SendDocumentsFunction = ULONG(WINAPI*)(ULONG_PTR, LPSTR, LPSTR, LPSTR, ULONG);
constexpr ULONG kSuccess = 0;  // SUCCESS_SUCCESS

// The function takes writable strings.
std::vector<char> Writable(const std::string& text) {
    std::vector<char> buffer(text.begin(), text.end());
    buffer.push_back('\0');
    return buffer;
}

}  // namespace

bool Win32Mail::SendDocuments(const std::string& library, const std::string& delimiter, const std::string& paths,
                              const std::string& names) {
    const LoadedLibrary mapi(library.c_str());
    const auto send = mapi.Get<SendDocumentsFunction>("MAPISendDocuments");
    if (send == nullptr) return false;
    std::vector<char> delim = Writable(delimiter), pathText = Writable(paths), nameText = Writable(names);
    return send(0, delim.data(), pathText.data(), nameText.data(), 0) == kSuccess;
}

}  // namespace platform::win32
