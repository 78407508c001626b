// Simple MAPI in memory: every call is kept; the library "exists" when it
// is in the list of installed ones.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/Mail.h"

namespace platform::fake {

class FakeMail final : public Mail {
public:
    struct Call {
        std::string library, delimiter, paths, names;
        friend bool operator==(const Call&, const Call&) = default;
    };
    std::set<std::string> installed;  // libraries that load and have the function
    std::vector<Call> calls;          // calls that reached an installed library

    bool SendDocuments(const std::string& library, const std::string& delimiter, const std::string& paths,
                       const std::string& names) override {
        if (installed.count(library) == 0) return false;
        calls.push_back({library, delimiter, paths, names});
        return true;
    }
};

}  // namespace platform::fake
