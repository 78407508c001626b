/*
 * Implements the platform's file operations on the ANSI Win32 calls, turning each into a bool,
 * optional or string result. The three directory queries share ReadSystemText's grow-and-retry
 * loop; whole-file reads go through OpenForReading and SizeOf, and writes through WriteWhole.
 * WriteAll writes beside the target and then moves the result over it, with a delete-then-move
 * path for systems that lack MoveFileEx. The held_ map is the only state: it keeps a write handle
 * open per path from Hold until Release.
 */
#include <windows.h>
// The portable interface has methods of these names; <windows.h> makes them macros.
#undef CreateDirectory
#undef RemoveDirectory
#undef SetCurrentDirectory

#include <cstring>
#include <limits>

#include "platform/win32/Handles.h"
#include "platform/win32/Win32Platform.h"

namespace platform::win32 {
namespace {

// Calls one of the "fill this buffer" functions that answer the length
// written, or the size needed when the buffer is too small; 0 is failure.
template <typename Get>
std::string ReadSystemText(Get&& get) {
    // Starts at MAX_PATH + 1 and, when the answer is the size needed, reallocates to that plus one
    // and asks again; e.g. a 300-character current directory first answers 301 for the 261-byte
    // buffer, the buffer becomes 302, and the second answer 300 sets the length. Four tries allow
    // for a value that keeps growing between calls.
    std::string buf(MAX_PATH + 1, '\0');
    for (int attempt = 0; attempt < 4; ++attempt) {
        const DWORD n = get(buf.data(), static_cast<DWORD>(buf.size()));
        if (n == 0) return {};
        if (n < buf.size()) {
            buf.resize(n);
            return buf;
        }
        buf.assign(n + 1, '\0');
    }
    return {};
}

bool IsDirectory(const std::string& path) {
    const DWORD a = ::GetFileAttributesA(path.c_str());
    return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// Sharing read and write lets the file be read while another handle is writing it.
UniqueFile OpenForReading(const std::string& path) {
    return UniqueFile(::CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
}

// Writes all bytes, in pieces a single WriteFile takes.
bool WriteWhole(HANDLE file, const std::uint8_t* data, std::size_t size) {
    while (size > 0) {
        // A piece is at most 1 GiB (2^30 bytes) so its count fits a DWORD; 3 GiB goes out as three
        // pieces. A short write counts as failure.
        const DWORD piece = size > (1u << 30) ? (1u << 30) : static_cast<DWORD>(size);
        DWORD written = 0;
        if (!::WriteFile(file, data, piece, &written, nullptr) || written != piece) return false;
        data += piece;
        size -= piece;
    }
    return true;
}

// Length of an open file (GetFileSize: the 9x family lacks GetFileSizeEx).
std::optional<std::uint64_t> SizeOf(HANDLE file) {
    DWORD high = 0;
    const DWORD low = ::GetFileSize(file, &high);
    // INVALID_FILE_SIZE is also a valid low word for a large file, so it means failure only when
    // GetLastError reports an error.
    if (low == INVALID_FILE_SIZE && ::GetLastError() != NO_ERROR) return std::nullopt;
    return (static_cast<std::uint64_t>(high) << 32) | low;
}

}  // namespace

bool Win32Files::Exists(const std::string& path) {
    return ::GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::vector<FoundFile> Win32Files::Find(const std::string& pattern) {
    std::vector<FoundFile> found;
    WIN32_FIND_DATAA data{};
    UniqueFind search(::FindFirstFileA(pattern.c_str(), &data));
    if (!search) return found;
    do {
        // The search lists the directory's own "." and ".." entries, which are left out.
        if (std::strcmp(data.cFileName, ".") == 0 || std::strcmp(data.cFileName, "..") == 0) continue;
        FoundFile f;
        f.name = data.cFileName;
        f.size = (static_cast<std::uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
        f.directory = (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
        FILETIME local{};
        SYSTEMTIME st{};
        // The write time is converted to local time; if either conversion fails, lastWrite keeps
        // its default.
        if (::FileTimeToLocalFileTime(&data.ftLastWriteTime, &local) && ::FileTimeToSystemTime(&local, &st)) {
            f.lastWrite = {st.wYear, st.wMonth, st.wDay, st.wHour, st.wMinute, st.wSecond};
        }
        found.push_back(std::move(f));
    } while (::FindNextFileA(search.get(), &data));
    return found;
}

bool Win32Files::Delete(const std::string& path) { return ::DeleteFileA(path.c_str()) != FALSE; }

bool Win32Files::DeleteAtRestart(const std::string& path) {
    // A null destination with MOVEFILE_DELAY_UNTIL_REBOOT schedules the deletion for the next
    // restart instead of deleting now.
    return ::MoveFileExA(path.c_str(), nullptr, MOVEFILE_DELAY_UNTIL_REBOOT) != FALSE;
}

bool Win32Files::Copy(const std::string& from, const std::string& to) {
    // FALSE means an existing destination is overwritten rather than refused.
    return ::CopyFileA(from.c_str(), to.c_str(), FALSE) != FALSE;
}

bool Win32Files::CreateDirectory(const std::string& path) {
    if (::CreateDirectoryA(path.c_str(), nullptr)) return true;
    // An existing directory of that name counts as success, but an existing file of that name does
    // not.
    return ::GetLastError() == ERROR_ALREADY_EXISTS && IsDirectory(path);
}

std::optional<std::uint64_t> Win32Files::FreeBytes(const std::string& directory) {
    ULARGE_INTEGER available{}, total{}, totalFree{};
    // An empty directory passes null, which asks about the current directory's drive.
    if (!::GetDiskFreeSpaceExA(directory.empty() ? nullptr : directory.c_str(), &available, &total, &totalFree)) {
        return std::nullopt;
    }
    return available.QuadPart;  // what this user may still write
}

std::string Win32Files::WindowsDirectory() {
    return ReadSystemText([](char* b, DWORD n) { return static_cast<DWORD>(::GetWindowsDirectoryA(b, n)); });
}

std::string Win32Files::SystemDirectory() {
    return ReadSystemText([](char* b, DWORD n) { return static_cast<DWORD>(::GetSystemDirectoryA(b, n)); });
}

std::string Win32Files::CurrentDirectory() {
    // GetCurrentDirectoryA takes the size before the buffer, unlike the other two queries.
    return ReadSystemText([](char* b, DWORD n) { return ::GetCurrentDirectoryA(n, b); });
}

bool Win32Files::SetCurrentDirectory(const std::string& path) {
    return ::SetCurrentDirectoryA(path.c_str()) != FALSE;
}

std::optional<std::uint32_t> Win32Files::GetAttributes(const std::string& path) {
    const DWORD a = ::GetFileAttributesA(path.c_str());
    if (a == INVALID_FILE_ATTRIBUTES) return std::nullopt;
    return a;
}

bool Win32Files::SetAttributes(const std::string& path, std::uint32_t attributes) {
    return ::SetFileAttributesA(path.c_str(), attributes) != FALSE;
}

bool Win32Files::RemoveDirectory(const std::string& path) { return ::RemoveDirectoryA(path.c_str()) != FALSE; }

std::optional<std::uint64_t> Win32Files::FileSize(const std::string& path) {
    const UniqueFile file = OpenForReading(path);
    if (!file) return std::nullopt;
    return SizeOf(file.get());
}

std::optional<std::vector<std::uint8_t>> Win32Files::ReadAll(const std::string& path) {
    const UniqueFile file = OpenForReading(path);
    if (!file) return std::nullopt;
    const auto size = SizeOf(file.get());
    // The file's size must fit a DWORD, so each remaining count below fits one ReadFile call.
    if (!size || *size > std::numeric_limits<DWORD>::max()) return std::nullopt;
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(*size));
    std::size_t done = 0;
    while (done < bytes.size()) {
        DWORD got = 0;
        if (!::ReadFile(file.get(), bytes.data() + done, static_cast<DWORD>(bytes.size() - done), &got, nullptr)) {
            return std::nullopt;
        }
        if (got == 0) break;  // the file shrank meanwhile
        done += got;
    }
    // Cuts the vector to what was read when the file got shorter; a file that grew is read only up
    // to its earlier size.
    bytes.resize(done);
    return bytes;
}

bool Win32Files::WriteAll(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    // The new content goes to a file beside the old one first; only a
    // complete copy replaces it.
    const std::string temp = path + ".new";
    // The temporary file is created or emptied, with no sharing while it is written.
    UniqueFile file(
        ::CreateFileA(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return false;
    const bool written = WriteWhole(file.get(), bytes.data(), bytes.size());
    // The handle is closed before the move, since the unshared open file could not be renamed.
    file.reset();
    if (!written) {
        ::DeleteFileA(temp.c_str());
        return false;
    }
    if (::MoveFileExA(temp.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING)) return true;
    // The 9x family has no MoveFileEx: the old file goes first there.
    if (::GetLastError() == ERROR_CALL_NOT_IMPLEMENTED) {
        // A failed delete still counts when the file is not there at all.
        const bool gone = ::DeleteFileA(path.c_str()) || ::GetFileAttributesA(path.c_str()) == INVALID_FILE_ATTRIBUTES;
        if (gone && ::MoveFileA(temp.c_str(), path.c_str())) return true;
    }
    ::DeleteFileA(temp.c_str());
    return false;
}

bool Win32Files::AppendText(const std::string& path, const std::string& text) {
    // OPEN_ALWAYS creates a missing file; others may read it during the append but not write.
    const UniqueFile file(::CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_ALWAYS,
                                        FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return false;
    LONG high = 0;
    // The high half of the offset is passed so the move to the end works past 4 GiB;
    // INVALID_SET_FILE_POINTER is an error only with a set error code.
    if (::SetFilePointer(file.get(), 0, &high, FILE_END) == INVALID_SET_FILE_POINTER && ::GetLastError() != NO_ERROR) {
        return false;
    }
    return WriteWhole(file.get(), reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

bool Win32Files::Hold(const std::string& path) {
    // A path already held gives false instead of a second handle.
    if (held_.count(path) != 0) return false;
    // CREATE_ALWAYS creates or empties the file, and sharing only reading keeps other writers out
    // while it is held.
    const HANDLE h = ::CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS,
                                   FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return false;
    // The shared_ptr's deleter closes the handle when Release erases the entry or the map itself
    // is destroyed.
    held_.emplace(path, std::shared_ptr<void>(h, [](void* handle) { ::CloseHandle(handle); }));
    return true;
}

// Releasing a path that is not held does nothing.
void Win32Files::Release(const std::string& path) { held_.erase(path); }

}  // namespace platform::win32
