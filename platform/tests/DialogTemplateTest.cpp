// The context-help bit taken off a sheet's template, in the plain and the
// extended form, leaving every other byte alone.
#include <gtest/gtest.h>

#include <vector>

#include "platform/DialogTemplate.h"

namespace {

namespace dt = platform::dialog_template;

// A template's first 16 bytes: the plain form starts with its style; the
// extended one with version 1, 0xFFFF, the help id, the extended style and
// then the style.
std::vector<std::uint8_t> Plain(std::uint32_t style) {
    std::vector<std::uint8_t> t(16, 0xAB);
    for (int i = 0; i < 4; ++i) t[i] = static_cast<std::uint8_t>(style >> (8 * i));
    t[4] = t[5] = t[6] = t[7] = 0;   // extended style
    return t;
}

std::vector<std::uint8_t> Extended(std::uint32_t style) {
    std::vector<std::uint8_t> t(16, 0xCD);
    t[0] = 1, t[1] = 0, t[2] = 0xFF, t[3] = 0xFF;
    for (int i = 0; i < 4; ++i) t[12 + i] = static_cast<std::uint8_t>(style >> (8 * i));
    return t;
}

TEST(DialogTemplate, ClearsTheContextHelpBitInBothForms) {
    const std::uint32_t sheetStyle = 0x80C82004u;   // popup, caption, system menu, context help, 3D look
    struct Case {
        const char* name;
        std::vector<std::uint8_t> before;
        std::size_t styleAt;
    } const cases[] = {
        {"plain", Plain(sheetStyle), 0},
        {"extended", Extended(sheetStyle), 12},
        {"plain without the bit", Plain(sheetStyle & ~dt::kContextHelp), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::uint8_t> t = c.before;
        dt::ClearContextHelp(t.data());
        EXPECT_EQ(dt::Style(t.data()), sheetStyle & ~dt::kContextHelp);
        for (std::size_t i = 0; i < t.size(); ++i) {
            if (i == c.styleAt + 1) continue;   // 0x2000 lies in the style's second byte
            EXPECT_EQ(t[i], c.before[i]) << "byte " << i;
        }
        EXPECT_EQ(t[c.styleAt + 1], c.before[c.styleAt + 1] & ~0x20);
    }
}

}  // namespace
