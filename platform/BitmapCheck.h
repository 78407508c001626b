// Whether a Windows bitmap file may go to the system's bitmap loader.
//
// The loader maps the file and reads it wherever its headers point: a
// picture cut short, or headers that lie, make it read past the end of the
// file.  A picture of a skin or a capture's thumbnail comes from outside the
// program, so it is looked at first: the headers whole and sane, the size
// within what a picture of this program can be, and the colour table, masks
// and pixels all inside the file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace platform {

// The first bytes of a file that hold every header, mask and colour table
// the check looks at.
inline constexpr std::size_t kBitmapHeadBytes = 4096;

// Far beyond any picture of the program; keeps a garbage header from asking
// for gigabytes.
inline constexpr std::int64_t kMaxBitmapSide = 32768;
inline constexpr std::int64_t kMaxBitmapPixels = 64LL * 1024 * 1024;

// `head` is the start of the file (up to kBitmapHeadBytes), `fileSize` its
// whole length.
bool BitmapFileIsWhole(std::span<const std::uint8_t> head, std::uint64_t fileSize);

}  // namespace platform
