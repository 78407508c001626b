// Reading and changing a dialog template in memory, in both of its forms:
// the plain one (DLGTEMPLATE: the style is its first 32-bit word) and the
// extended one (DLGTEMPLATEEX: 1 and 0xFFFF in its first two 16-bit words,
// the style at byte 12).  Little-endian, as the templates are stored.
#pragma once

#include <cstddef>
#include <cstdint>

namespace platform::dialog_template {

inline constexpr std::uint32_t kContextHelp = 0x2000;   // DS_CONTEXTHELP: the "?" caption button

inline bool IsExtended(const std::uint8_t* t) { return t[2] == 0xFF && t[3] == 0xFF; }

inline std::size_t StyleOffset(const std::uint8_t* t) { return IsExtended(t) ? 12 : 0; }

inline std::uint32_t Style(const std::uint8_t* t) {
    const std::uint8_t* s = t + StyleOffset(t);
    return static_cast<std::uint32_t>(s[0]) | static_cast<std::uint32_t>(s[1]) << 8 |
           static_cast<std::uint32_t>(s[2]) << 16 | static_cast<std::uint32_t>(s[3]) << 24;
}

inline void SetStyle(std::uint8_t* t, std::uint32_t style) {
    std::uint8_t* s = t + StyleOffset(t);
    for (int i = 0; i < 4; ++i) s[i] = static_cast<std::uint8_t>(style >> (8 * i));
}

// Takes the context-help button off the dialog the template describes.
inline void ClearContextHelp(std::uint8_t* t) { SetStyle(t, Style(t) & ~kContextHelp); }

}  // namespace platform::dialog_template
