// The folder browser in tests: answers with what the test queued (a path,
// or nothing for a cancel) and records every opening.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/FolderChooser.h"

namespace platform::fake {

class FakeFolderChooser final : public FolderChooser {
public:
    struct Opening {
        WindowId owner;
        std::string title;
    };

    // The next answers, in order; with none left the user cancels.
    std::deque<std::optional<std::string>> answers;
    std::vector<Opening> openings;

    std::optional<std::string> ChooseFolder(WindowId owner, const std::string& title) override {
        openings.push_back({owner, title});
        if (answers.empty()) return std::nullopt;
        std::optional<std::string> answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

}  // namespace platform::fake
