// Shortcut files for tests: every link written, by file and in order.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/ShellLink.h"

namespace platform::fake {

class FakeShellLinks final : public ShellLinks {
public:
    std::int32_t Create(const std::string& linkFile, const ShellLinkSpec& link) override {
        links[linkFile] = link;
        order.push_back(linkFile);
        return result;
    }
    std::map<std::string, ShellLinkSpec> links;
    std::vector<std::string> order;
    std::int32_t result = 0;
};

}  // namespace platform::fake
