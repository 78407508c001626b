/*
 * Wraps GDI bitmaps as drawable surfaces: each MemorySurface holds a bitmap selected into its own
 * memory DC, and copies between surfaces are BitBlt calls between those DCs. Bitmap files have
 * their head checked against the file's size before LoadImageA reads them, and new surfaces start
 * black.
 */
#include "platform/win32/Win32Graphics.h"

#include <vector>

#include "platform/BitmapCheck.h"

namespace platform::win32 {

std::unique_ptr<MemorySurface> MemorySurface::Adopt(HBITMAP bitmap) {
    // The bitmap goes into its owner before any step that can fail; a null bitmap, no DC, a failed
    // GetObjectA or a failed select gives null.
    GdiObject<HBITMAP> owned(bitmap);
    if (!owned) return nullptr;
    BITMAP info{};
    MemoryDc dc(::CreateCompatibleDC(nullptr));
    if (!dc || ::GetObjectA(bitmap, sizeof info, &info) == 0) return nullptr;
    HGDIOBJ original = ::SelectObject(dc.get(), bitmap);
    // The object the DC held before is kept so the destructor can select it back.
    if (original == nullptr || original == HGDI_ERROR) return nullptr;
    return std::unique_ptr<MemorySurface>(
        new MemorySurface(std::move(owned), std::move(dc), original, info.bmWidth, info.bmHeight));
}

// The DC's original bitmap goes back in; the members then delete the DC
// and the bitmap, in that order.
MemorySurface::~MemorySurface() { ::SelectObject(dc_.get(), original_); }

void MemorySurface::Blit(int dx, int dy, int w, int h, const Surface& src, int sx, int sy) {
    BlitFrom(dc_.get(), dx, dy, w, h, src, sx, sy);
}

void BlitFrom(HDC target, int dx, int dy, int w, int h, const Surface& src, int sx, int sy) {
    const auto* memory = dynamic_cast<const MemorySurface*>(&src);
    // Only a MemorySurface source can be copied; any other Surface, a null target or a zero or
    // negative width or height does nothing.
    if (target == nullptr || memory == nullptr || w <= 0 || h <= 0) return;
    ::BitBlt(target, dx, dy, w, h, memory->Dc(), sx, sy, SRCCOPY);
}

HBITMAP LoadCheckedBitmapFile(const std::string& path, int cx, int cy, UINT flags) {
    {
        // The file is opened only to check its head, inside its own block, so this handle is out
        // of scope before LoadImageA opens the file again.
        UniqueFile file(::CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
        LARGE_INTEGER size{};
        if (!file || !::GetFileSizeEx(file.get(), &size) || size.QuadPart <= 0) return nullptr;
        const auto fileSize = static_cast<std::uint64_t>(size.QuadPart);
        // At most kBitmapHeadBytes are read, fewer for a shorter file, and BitmapFileIsWhole
        // judges them against the whole size; an empty file was already refused.
        std::vector<std::uint8_t> head(fileSize < kBitmapHeadBytes ? fileSize : kBitmapHeadBytes);
        DWORD read = 0;
        if (!::ReadFile(file.get(), head.data(), static_cast<DWORD>(head.size()), &read, nullptr) ||
            read != head.size() || !BitmapFileIsWhole(head, fileSize)) {
            return nullptr;
        }
    }
    return static_cast<HBITMAP>(::LoadImageA(nullptr, path.c_str(), IMAGE_BITMAP, cx, cy, LR_LOADFROMFILE | flags));
}

std::unique_ptr<Surface> Win32Graphics::LoadBitmapFile(const std::string& path) {
    return MemorySurface::Adopt(LoadCheckedBitmapFile(path, 0, 0, LR_CREATEDIBSECTION));
}

std::unique_ptr<Surface> Win32Graphics::CreateSurface(int w, int h) {
    HDC screen = ::GetDC(nullptr);
    // Sizes below 1 become 1, and the bitmap takes the screen's pixel format.
    HBITMAP bitmap = ::CreateCompatibleBitmap(screen, w > 0 ? w : 1, h > 0 ? h : 1);
    ::ReleaseDC(nullptr, screen);
    std::unique_ptr<MemorySurface> surface = MemorySurface::Adopt(bitmap);
    // A new bitmap's pixels are undefined: a blank surface is black.
    if (surface) ::PatBlt(surface->Dc(), 0, 0, surface->Width(), surface->Height(), BLACKNESS);
    return surface;
}

}  // namespace platform::win32
