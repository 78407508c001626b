// An in-memory registry that keeps values as typed bytes, the way the
// system keeps them: keys by root and path, names compared without regard
// to case, subkeys enumerated in sorted order on the NT family and in the
// order they were created on the 9x family.  A string written through the
// interface carries its terminating zero, a value seeded raw may lack it,
// and reading a string always gives a terminated text.  The single-key
// delete behaves as on the family chosen.  Every change is recorded in
// order in a journal; keys can be made to refuse opening, to refuse
// enumeration and deletion until their access list is opened (the
// protected device keys of the NT family), or to refuse deletion whatever
// happens.  "SYSTEM\CurrentControlSet" can be made an alias of
// "SYSTEM\ControlSet001", as on the NT family.  An operation budget makes
// a runaway loop end (every operation fails once it is spent) and shows it.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Registry.h"
#include "platform/RegistryKeys.h"

namespace platform::fake {

constexpr std::uint32_t kRegSz = 1;
constexpr std::uint32_t kRegDword = 4;

struct RegValue {
    std::uint32_t type = 0;
    std::vector<std::uint8_t> data;
};

class RawRegistry final : public Registry, public RegistryKeys {
public:
    explicit RawRegistry(bool ntFamily = true) : ntFamily_(ntFamily) {}

    bool CreateKey(RegRoot root, const std::string& path) override;
    bool KeyExists(RegRoot root, const std::string& path) override;
    std::optional<std::string> ReadString(RegRoot root, const std::string& path, const std::string& name) override;
    std::optional<std::uint32_t> ReadDword(RegRoot root, const std::string& path, const std::string& name) override;
    // Writing creates the key when it is missing, as the system layer does.
    bool WriteString(RegRoot root, const std::string& path, const std::string& name, const std::string& value) override;
    bool WriteDword(RegRoot root, const std::string& path, const std::string& name, std::uint32_t value) override;
    bool DeleteValue(RegRoot root, const std::string& path, const std::string& name) override;
    bool DeleteKey(RegRoot root, const std::string& path) override;
    std::vector<std::string> SubKeys(RegRoot root, const std::string& path) override;

    bool DeleteSingleKey(RegRoot root, const std::string& path) override;
    std::optional<std::string> SubKeyAt(RegRoot root, const std::string& path, std::uint32_t index) override;
    std::optional<std::vector<std::uint8_t>> OpenAccess(RegRoot root, const std::string& path) override;
    bool RestoreAccess(RegRoot root, const std::string& path, const std::vector<std::uint8_t>& security) override;

    // Test side: seeding is not journaled.
    void SetNtFamily(bool nt) { ntFamily_ = nt; }
    void AddKey(RegRoot root, const std::string& path);
    void SetRaw(RegRoot root, const std::string& path, const std::string& name, RegValue value);
    void SetText(RegRoot root, const std::string& path, const std::string& name, const std::string& text);
    std::optional<RegValue> Raw(RegRoot root, const std::string& path, const std::string& name) const;
    // Creating or opening this key (or one below it) fails from now on.
    void Deny(RegRoot root, const std::string& path);
    // The key refuses enumeration and deletion until OpenAccess; putting the
    // old security back protects it again.
    void Protect(RegRoot root, const std::string& path);
    bool IsProtected(RegRoot root, const std::string& path) const;   // and not opened
    // Values cannot be written into this key, though it opens.
    void DenyWrites(RegRoot root, const std::string& path) { writeDenied_.insert({static_cast<int>(root), Alias(path)}); }
    // The key can never be deleted.
    void Pin(RegRoot root, const std::string& path);
    void AliasCurrentControlSet(bool on) { aliasControlSet_ = on; }
    // Every interface call spends one; once none is left every call fails
    // and BudgetSpent() tells.
    void SetOperationBudget(std::uint64_t operations) { budget_ = operations; }
    bool BudgetSpent() const { return budgetSpent_; }
    const std::vector<std::string>& Journal() const { return journal_; }
    void ClearJournal() { journal_.clear(); }

    static std::string RootName(RegRoot root);  // "HKLM", "HKCU", "HKCR", "HKU"

private:
    struct CaseLess {
        using is_transparent = void;   // keys are looked up by views of a path
        bool operator()(std::string_view a, std::string_view b) const;
    };
    struct Key {
        std::map<std::string, Key, CaseLess> subkeys;
        std::map<std::string, RegValue, CaseLess> values;
        std::uint64_t created = 0;
        bool protectedKey = false;   // refuses until its access list is opened
        bool opened = false;
        bool pinned = false;
    };

    Key* Find(RegRoot root, const std::string& path);
    const Key* Find(RegRoot root, const std::string& path) const;
    bool Denied(RegRoot root, const std::string& path) const;
    Key* Create(RegRoot root, const std::string& path);   // nothing where denied
    Key& Make(RegRoot root, const std::string& path);     // the key, with the keys above it made
    std::string Alias(const std::string& path) const;
    // The names along a path (the alias applied), viewing into it.
    std::vector<std::string_view> Parts(const std::string& path) const;
    bool Spend();
    std::vector<std::string> Names(const Key& k) const;   // in enumeration order
    static bool Refuses(const Key& k) { return k.protectedKey && !k.opened; }
    static bool SubtreeRefuses(const Key& k);
    bool Erase(RegRoot root, const std::string& path, bool whole);
    void Note(const std::string& line) { journal_.push_back(line); }

    bool ntFamily_;
    std::map<RegRoot, Key> roots_;
    std::set<std::pair<int, std::string>> denied_;
    std::vector<std::string> journal_;
    std::set<std::pair<int, std::string>, std::less<>> writeDenied_;
    bool WriteDenied(RegRoot root, const std::string& path) const;
    std::uint64_t nextCreated_ = 1;
    bool aliasControlSet_ = false;
    std::uint64_t budget_ = ~std::uint64_t{0};
    bool budgetSpent_ = false;
};

}  // namespace platform::fake
