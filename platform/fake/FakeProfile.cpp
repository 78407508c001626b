/*
 * MemoryProfile keeps each profile file as one text and answers reads by scanning it with the
 * shared ini engine. Once the text has been read more than 16 times without a change, it builds a
 * ValueIndex and answers from that instead. Every write parses the text into a Document, applies
 * the edit, serializes it back, drops the index and counts the write. MemoryProfiles keeps files
 * by path in a std::map and hands out SharedProfile wrappers that refer to the entry in that map,
 * so every store opened on one path reads and writes the same text.
 */
#include "platform/fake/FakeProfile.h"

#include "platform/ini/IniText.h"

namespace platform::fake {

namespace {
// Forwards to a file held by the provider, so several users share it.
class SharedProfile final : public ProfileStore {
public:
    // Holds a reference, not a copy, so it stays usable only while the provider's map entry lives.
    explicit SharedProfile(MemoryProfile& file) : file_(file) {}
    std::string ReadText(std::string_view s, std::string_view k, std::string_view d, std::size_t c) override {
        return file_.ReadText(s, k, d, c);
    }
    std::uint32_t ReadInt(std::string_view s, std::string_view k, std::int32_t d) override {
        return file_.ReadInt(s, k, d);
    }
    bool WriteText(std::string_view s, std::string_view k, std::string_view v) override {
        return file_.WriteText(s, k, v);
    }
    bool DeleteKey(std::string_view s, std::string_view k) override { return file_.DeleteKey(s, k); }
    bool DeleteSection(std::string_view s) override { return file_.DeleteSection(s); }

private:
    MemoryProfile& file_;
};
}  // namespace

const ini::ValueIndex* MemoryProfile::Index() {
    constexpr int kReadsBeforeIndexing = 16;
    // The counter only rises while no index exists: after a change, reads 1 to 16 scan the text,
    // and read 17 (17 > 16) builds the index that later reads use.
    if (!index_ && ++readsSinceChange_ > kReadsBeforeIndexing) index_.emplace(text_);
    return index_ ? &*index_ : nullptr;
}

std::string MemoryProfile::ReadText(std::string_view section, std::string_view key,
                                    std::string_view def, std::size_t capacity) {
    if (const ini::ValueIndex* index = Index()) return index->ReadText(section, key, def, capacity);
    return ini::ReadTextResult(text_, section, key, def, capacity);
}

std::uint32_t MemoryProfile::ReadInt(std::string_view section, std::string_view key, std::int32_t def) {
    if (const ini::ValueIndex* index = Index()) return index->ReadInt(section, key, def);
    return ini::ReadIntResult(text_, section, key, def);
}

template <typename Change>
bool MemoryProfile::Rewrite(Change&& change) {
    ini::Document doc = ini::Document::Parse(text_);
    // A change that reports false leaves the text, the index and the write count as they were, yet
    // the call still reports success.
    if (!change(doc)) return true;
    text_ = doc.Serialize();
    // The index describes the old text, so it is dropped and the read count starts again.
    Changed();
    ++writes_;
    return true;
}

bool MemoryProfile::WriteText(std::string_view section, std::string_view key, std::string_view value) {
    return Rewrite([&](ini::Document& d) { return d.Set(section, key, value); });
}

bool MemoryProfile::DeleteKey(std::string_view section, std::string_view key) {
    return Rewrite([&](ini::Document& d) { return d.RemoveKey(section, key); });
}

bool MemoryProfile::DeleteSection(std::string_view section) {
    return Rewrite([&](ini::Document& d) { return d.RemoveSection(section); });
}

std::unique_ptr<ProfileStore> MemoryProfiles::OpenPrivate(const std::string& path) {
    // operator[] creates an empty file on first use, and std::map references survive later
    // inserts, so the wrapper's reference stays valid.
    return std::make_unique<SharedProfile>(files_[path]);
}

}  // namespace platform::fake
