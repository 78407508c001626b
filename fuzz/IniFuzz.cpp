// The profile text engine on any text: the indexed reads agree with the
// scanning reads, a rewrite keeps every value a read could see, rewriting
// twice gives the text of rewriting once, and a value written under plain
// names reads back.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/ini/IniText.h"

namespace {

using namespace platform::ini;

#define Check(ok) \
    do { \
        if (!(ok)) { \
            std::fprintf(stderr, "failed at line %d: %s\n", __LINE__, #ok); \
            std::abort(); \
        } \
    } while (0)

// The section and key names the text mentions, as a reader would ask for
// them.  A section header with an empty name makes `blankHeader` true: a
// rewrite writes such a section without its header, so that its keys join
// the section before it, as Windows does, and what reads see may change.
std::vector<std::pair<std::string, std::string>> NamesIn(std::string_view text, bool& blankHeader) {
    std::vector<std::pair<std::string, std::string>> names;
    std::string section;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = Trim(text.substr(start, end - start));
        if (!line.empty() && line[0] == '[') {
            const std::size_t close = line.find(']');
            section =
                std::string(Trim(line.substr(1, close == std::string_view::npos ? line.size() - 1 : close - 1)));
            if (section.empty()) blankHeader = true;
        } else if (const std::size_t eq = line.find('='); eq != std::string_view::npos && !section.empty()) {
            const std::string key(Trim(line.substr(0, eq)));
            // The profile functions take names as C strings: never empty
            // keys, never a name with a NUL inside.
            if (names.size() < 64 && !key.empty() && key.find('\0') == std::string::npos && section.find('\0') == std::string::npos) {
                names.emplace_back(section, key);
            }
        }
        start = end + 1;
    }
    names.emplace_back("vemla", "CaptureFile");
    return names;
}

// Names a writer of the panel's own files uses: letters, digits, '_' and
// inner spaces.
bool Plain(std::string_view s) {
    if (s.empty() || s.front() == ' ' || s.back() == ' ') return false;
    for (unsigned char c : s) {
        if (!(c == '_' || c == ' ' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) {
            return false;
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // A UTF-8 mark after blanks at the start becomes the file's mark once a
    // rewrite drops the blanks, and the file is read as UTF-8 from then on,
    // as with Windows' own rewrite; such texts change meaning by design.
    if (text.find("\xEF\xBB\xBF", 1) != std::string_view::npos) return 0;
    bool blankHeader = false;
    const auto names = NamesIn(text, blankHeader);
    if (blankHeader) return 0;

    const ValueIndex index(text);
    const std::string once = Document::Parse(text).Serialize();
    for (const auto& [section, key] : names) {
        for (std::size_t capacity : {std::size_t{1}, std::size_t{6}, std::size_t{260}}) {
            const std::string read = ReadTextResult(text, section, key, "def", capacity);
            Check(index.ReadText(section, key, "def", capacity) == read);
            Check(ReadTextResult(once, section, key, "def", capacity) == read);
        }
        const std::uint32_t number = ReadIntResult(text, section, key, -7);
        Check(index.ReadInt(section, key, -7) == number);
        Check(ReadIntResult(once, section, key, -7) == number);
    }
    Check(Document::Parse(once).Serialize() == once);

    // A write of plain names and a value without line breaks reads back, and
    // leaves every other value as it was.
    if (!names.empty()) {
        const auto& [section, key] = names.front();
        if (Plain(section) && Plain(key)) {
            Document doc = Document::Parse(text);
            doc.Set(section, key, "written value");
            const std::string after = doc.Serialize();
            Check(ReadTextResult(after, section, key, "", 260) == "written value");
            for (const auto& [s, k] : names) {
                if (NamesEqual(s, section) && NamesEqual(k, key)) continue;
                Check(ReadTextResult(after, s, k, "def", 260) == ReadTextResult(text, s, k, "def", 260));
            }
        }
    }
    return 0;
}
