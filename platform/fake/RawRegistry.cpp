/*
 * Keeps one tree of Key nodes per root, with subkeys and values in maps that compare names without
 * regard to case. Every interface call first takes one unit from the operation budget through
 * Spend. It then resolves its path through Parts, which splits the path and applies the
 * control-set alias, and through Find, which treats denied paths as missing. Writes go through
 * CreateKey, which builds missing keys with Make and stamps each new key with a creation number;
 * that number gives the 9x enumeration order. Changes are appended to the journal by Note, while
 * the seeding methods call Make directly and skip the budget, denial checks and journal.
 */
#include "platform/fake/RawRegistry.h"

#include <algorithm>
#include <cctype>

namespace platform::fake {

namespace {

std::string Upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

bool RawRegistry::CaseLess::operator()(std::string_view a, std::string_view b) const {
    // Compared in place: the maps of every key call this on each step.
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::toupper(static_cast<unsigned char>(x)) < std::toupper(static_cast<unsigned char>(y));
    });
}

std::string RawRegistry::RootName(RegRoot root) {
    switch (root) {
        case RegRoot::ClassesRoot: return "HKCR";
        case RegRoot::CurrentUser: return "HKCU";
        case RegRoot::LocalMachine: return "HKLM";
        case RegRoot::Users: return "HKU";
    }
    // Reached only for a value outside the four roots listed.
    return "?";
}

// Rebuilds the path from its parts: "\System\\CurrentControlSet\" becomes "System\ControlSet001"
// with the alias on, and "System\CurrentControlSet" with it off.
std::string RawRegistry::Alias(const std::string& path) const {
    std::string out;
    for (const std::string_view part : Parts(path)) {
        if (!out.empty()) out += '\\';
        out += part;
    }
    return out;
}

std::vector<std::string_view> RawRegistry::Parts(const std::string& path) const {
    std::vector<std::string_view> parts;
    const std::string_view all(path);
    std::size_t at = 0;
    while (at < all.size()) {
        // With no further backslash, find gives npos and min clamps it to the end; skipping empty
        // pieces drops leading, trailing and doubled backslashes.
        const std::size_t end = std::min(all.find('\\', at), all.size());
        if (end > at) parts.push_back(all.substr(at, end - at));
        at = end + 1;
    }
    const auto is = [](std::string_view part, std::string_view upper) {
        return part.size() == upper.size() &&
               std::equal(part.begin(), part.end(), upper.begin(), [](char a, char b) {
                   return std::toupper(static_cast<unsigned char>(a)) == b;
               });
    };
    if (aliasControlSet_ && parts.size() >= 2 && is(parts[0], "SYSTEM") && is(parts[1], "CURRENTCONTROLSET")) {
        // The view points at a string literal, which lives for the whole program, so it does not
        // dangle.
        parts[1] = "ControlSet001";
    }
    return parts;
}

bool RawRegistry::Spend() {
    // The default budget is the largest 64-bit count, so the budget only runs out when a test sets
    // one; after that every call fails and the flag stays set.
    if (budget_ == 0) {
        budgetSpent_ = true;
        return false;
    }
    --budget_;
    return true;
}

std::vector<std::string> RawRegistry::Names(const Key& k) const {
    std::vector<std::pair<std::uint64_t, std::string>> order;
    // On the NT family every stamp is 0, so the stable sort keeps the map's case-insensitive name
    // order. On 9x it sorts by stamp: with "b" created before "A", NT gives A, b and 9x gives b,
    // A.
    for (const auto& [name, sub] : k.subkeys) order.emplace_back(ntFamily_ ? 0 : sub.created, name);
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> names;
    for (auto& [created, name] : order) names.push_back(std::move(name));
    return names;
}

bool RawRegistry::SubtreeRefuses(const Key& k) {
    // A pinned key anywhere below also blocks deleting the whole subtree.
    if (Refuses(k) || k.pinned) return true;
    for (const auto& [name, sub] : k.subkeys) {
        if (SubtreeRefuses(sub)) return true;
    }
    return false;
}

RawRegistry::Key* RawRegistry::Find(RegRoot root, const std::string& path) {
    // Reuses the const lookup; the cast is sound because this object itself is not const.
    return const_cast<Key*>(static_cast<const RawRegistry*>(this)->Find(root, path));
}

const RawRegistry::Key* RawRegistry::Find(RegRoot root, const std::string& path) const {
    // A denied key looks missing to every caller that goes through Find.
    if (Denied(root, path)) return nullptr;
    auto r = roots_.find(root);
    if (r == roots_.end()) return nullptr;
    const Key* k = &r->second;
    for (const std::string_view part : Parts(path)) {
        auto it = k->subkeys.find(part);
        if (it == k->subkeys.end()) return nullptr;
        k = &it->second;
    }
    return k;
}

bool RawRegistry::Denied(RegRoot root, const std::string& path) const {
    if (denied_.empty()) return false;
    const std::string p = Upper(Alias(path));
    for (const auto& [r, d] : denied_) {
        if (r != static_cast<int>(root)) continue;
        // The prefix must end at a backslash, so denying "SOFTWARE\AB" covers "SOFTWARE\AB\C" but
        // not "SOFTWARE\ABC".
        if (p == d || (p.size() > d.size() && p.compare(0, d.size(), d) == 0 && p[d.size()] == '\\')) return true;
    }
    return false;
}

RawRegistry::Key* RawRegistry::Create(RegRoot root, const std::string& path) {
    return Denied(root, path) ? nullptr : &Make(root, path);
}

RawRegistry::Key& RawRegistry::Make(RegRoot root, const std::string& path) {
    Key* k = &roots_[root];
    for (const std::string_view part : Parts(path)) {
        auto [it, added] = k->subkeys.try_emplace(std::string(part));
        // Only keys made now get a stamp; existing keys keep their place in the 9x order.
        if (added) it->second.created = nextCreated_++;
        k = &it->second;
    }
    return *k;
}

bool RawRegistry::CreateKey(RegRoot root, const std::string& path) {
    if (!Spend()) return false;
    // Existence is checked before creating, so only a newly made key is journaled, and repeating
    // the call adds nothing.
    const bool existed = Find(root, path) != nullptr;
    if (!Create(root, path)) return false;
    if (!existed) Note("create " + RootName(root) + "\\" + path);
    return true;
}

bool RawRegistry::KeyExists(RegRoot root, const std::string& path) { return Spend() && Find(root, path) != nullptr; }

std::optional<std::string> RawRegistry::ReadString(RegRoot root, const std::string& path, const std::string& name) {
    if (!Spend()) return std::nullopt;
    const Key* k = Find(root, path);
    if (!k) return std::nullopt;
    auto it = k->values.find(name);
    // A value of type 2 is read the same way as kRegSz; any other type reads as missing.
    if (it == k->values.end() || (it->second.type != kRegSz && it->second.type != 2)) return std::nullopt;
    const auto& d = it->second.data;
    // The text ends at the first zero; data stored without one still gives
    // a terminated text of the stored bytes.
    auto end = std::find(d.begin(), d.end(), std::uint8_t{0});
    return std::string(d.begin(), end);
}

std::optional<std::uint32_t> RawRegistry::ReadDword(RegRoot root, const std::string& path, const std::string& name) {
    if (!Spend()) return std::nullopt;
    const Key* k = Find(root, path);
    if (!k) return std::nullopt;
    auto it = k->values.find(name);
    // Needs exactly four bytes, which are assembled low byte first: 01 02 00 00 gives 513.
    if (it == k->values.end() || it->second.type != kRegDword || it->second.data.size() != 4) return std::nullopt;
    const auto& d = it->second.data;
    return static_cast<std::uint32_t>(d[0] | (d[1] << 8) | (d[2] << 16) | (static_cast<std::uint32_t>(d[3]) << 24));
}

bool RawRegistry::WriteDenied(RegRoot root, const std::string& path) const {
    for (const auto& [r, p] : writeDenied_) {
        // Matches only the exact key, ignoring case, and not keys below it, unlike Deny.
        if (r == static_cast<int>(root) && Upper(p) == Upper(Alias(path))) return true;
    }
    return false;
}

bool RawRegistry::WriteString(RegRoot root, const std::string& path, const std::string& name, const std::string& value) {
    // CreateKey runs first, so the key is made and journaled even when writes into it are refused.
    if (!CreateKey(root, path) || WriteDenied(root, path)) return false;
    Key* k = Find(root, path);
    RegValue v{kRegSz, std::vector<std::uint8_t>(value.begin(), value.end())};
    // The terminating zero is stored, so "ab" takes three bytes.
    v.data.push_back(0);
    k->values[name] = std::move(v);
    Note("string " + RootName(root) + "\\" + path + "\\" + name + "=" + value);
    return true;
}

bool RawRegistry::WriteDword(RegRoot root, const std::string& path, const std::string& name, std::uint32_t value) {
    if (!CreateKey(root, path) || WriteDenied(root, path)) return false;
    Key* k = Find(root, path);
    k->values[name] = RegValue{kRegDword, {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
                                           static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 24)}};
    Note("dword " + RootName(root) + "\\" + path + "\\" + name + "=" + std::to_string(value));
    return true;
}

bool RawRegistry::DeleteValue(RegRoot root, const std::string& path, const std::string& name) {
    if (!Spend()) return false;
    Key* k = Find(root, path);
    // A name that is absent makes erase return 0, so the call fails and nothing is journaled.
    if (!k || k->values.erase(name) == 0) return false;
    Note("delete value " + RootName(root) + "\\" + path + "\\" + name);
    return true;
}

bool RawRegistry::Erase(RegRoot root, const std::string& path, bool whole) {
    if (!Spend()) return false;
    const std::string full = Alias(path);
    if (full.empty()) return false;
    const std::size_t cut = full.rfind('\\');
    const std::string last = cut == std::string::npos ? full : full.substr(cut + 1);
    // The normalized path is cut at its last backslash: "A\B\C" gives parent "A\B" and leaf "C". A
    // path with no parts names the root, which cannot be deleted.
    Key* parent = Find(root, cut == std::string::npos ? std::string() : full.substr(0, cut));
    if (!parent || Denied(root, path)) return false;
    auto it = parent->subkeys.find(last);
    if (it == parent->subkeys.end()) return false;
    // A single-key delete fails while the key still has subkeys.
    if (!whole && !it->second.subkeys.empty()) return false;
    // A whole delete fails if any key in the subtree is protected and not opened, or is pinned; a
    // single delete checks only this key.
    if (whole ? SubtreeRefuses(it->second) : (Refuses(it->second) || it->second.pinned)) return false;
    parent->subkeys.erase(it);
    Note("delete key " + RootName(root) + "\\" + path);
    return true;
}

bool RawRegistry::DeleteKey(RegRoot root, const std::string& path) { return Erase(root, path, true); }

// On the NT family only a key without subkeys can go; on 9x the whole subtree is removed.
bool RawRegistry::DeleteSingleKey(RegRoot root, const std::string& path) { return Erase(root, path, !ntFamily_); }

std::vector<std::string> RawRegistry::SubKeys(RegRoot root, const std::string& path) {
    if (!Spend()) return {};
    const Key* k = Find(root, path);
    // A protected key that has not been opened yields an empty list, the same as a missing key.
    if (!k || Refuses(*k)) return {};
    return Names(*k);
}

std::optional<std::string> RawRegistry::SubKeyAt(RegRoot root, const std::string& path, std::uint32_t index) {
    if (!Spend()) return std::nullopt;
    const Key* k = Find(root, path);
    if (!k || Refuses(*k) || index >= k->subkeys.size()) return std::nullopt;
    if (ntFamily_) return std::next(k->subkeys.begin(), index)->first;   // by name: the map's own order
    return Names(*k)[index];
}

std::optional<std::vector<std::uint8_t>> RawRegistry::OpenAccess(RegRoot root, const std::string& path) {
    if (!Spend()) return std::nullopt;
    Key* k = Find(root, path);
    if (!k || !ntFamily_) return std::nullopt;   // the 9x registry keeps no security
    // The returned byte is 1 when the key was refusing before it was opened; RestoreAccess reads
    // it back.
    std::vector<std::uint8_t> old{static_cast<std::uint8_t>(Refuses(*k) ? 1 : 0)};
    k->opened = true;
    Note("open access " + RootName(root) + "\\" + path);
    return old;
}

bool RawRegistry::RestoreAccess(RegRoot root, const std::string& path, const std::vector<std::uint8_t>& security) {
    if (!Spend()) return false;
    Key* k = Find(root, path);
    if (!k || security.empty()) return false;
    // Byte 1 makes the key refuse again; any other byte leaves it opened.
    if (security[0] == 1) k->opened = false;
    Note("restore access " + RootName(root) + "\\" + path);
    return true;
}

// Seeding goes through Make, so it ignores the budget and denials and writes nothing to the
// journal.
void RawRegistry::AddKey(RegRoot root, const std::string& path) { Make(root, path); }

void RawRegistry::SetRaw(RegRoot root, const std::string& path, const std::string& name, RegValue value) {
    Key* k = &Make(root, path);
    k->values[name] = std::move(value);
}

void RawRegistry::Protect(RegRoot root, const std::string& path) {
    Key* k = &Make(root, path);
    k->protectedKey = true;
    // Clearing opened makes a key that was already opened refuse again.
    k->opened = false;
}

bool RawRegistry::IsProtected(RegRoot root, const std::string& path) const {
    // Goes through Find, so a denied key reports false; no budget is spent.
    const Key* k = Find(root, path);
    return k != nullptr && Refuses(*k);
}

void RawRegistry::Pin(RegRoot root, const std::string& path) {
    Key* k = &Make(root, path);
    k->pinned = true;
}

void RawRegistry::SetText(RegRoot root, const std::string& path, const std::string& name, const std::string& text) {
    RegValue v{kRegSz, std::vector<std::uint8_t>(text.begin(), text.end())};
    v.data.push_back(0);
    SetRaw(root, path, name, std::move(v));
}

std::optional<RegValue> RawRegistry::Raw(RegRoot root, const std::string& path, const std::string& name) const {
    const Key* k = Find(root, path);
    if (!k) return std::nullopt;
    auto it = k->values.find(name);
    if (it == k->values.end()) return std::nullopt;
    return it->second;
}

void RawRegistry::Deny(RegRoot root, const std::string& path) {
    // Stored normalized and uppercased, the same form Denied builds from the path it checks.
    denied_.insert({static_cast<int>(root), Upper(Alias(path))});
}

}  // namespace platform::fake
