// The system for tests: a settable screen size and the three power
// settings, with a log of every change the code under test made; the
// version word, module name, environment and file languages as the test
// sets them, and restart requests recorded in order.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/System.h"

namespace platform::fake {

class FakeSystem final : public System {
public:
    int ScreenWidth() override { return width_; }
    int ScreenHeight() override { return height_; }
    int GetPower(PowerSetting s) override { return power_[s]; }
    void SetPower(PowerSetting s, int value) override {
        power_[s] = value;
        sets_.emplace_back(s, value);
    }

    std::uint32_t Version() override { return version; }
    std::string ModuleFileName() override { return moduleFileName; }
    std::string ExpandEnvironment(const std::string& text) override {
        std::string out;
        std::size_t i = 0;
        while (i < text.size()) {
            const auto end = text[i] == '%' ? text.find('%', i + 1) : std::string::npos;
            auto it = end == std::string::npos ? environment.end() : environment.find(text.substr(i + 1, end - i - 1));
            if (it != environment.end()) {
                out += it->second;
                i = end + 1;
            } else {
                out += text[i++];
            }
        }
        return out;
    }
    std::optional<std::uint16_t> FileLanguage(const std::string& path) override {
        auto it = languages.find(path);
        if (it == languages.end()) return std::nullopt;
        return it->second;
    }
    bool ExitWindowsReboot() override {
        events.push_back("reboot");
        return rebootWorks || privilegeEnabled;
    }
    bool EnableShutdownPrivilege() override {
        events.push_back("privilege");
        if (!tokenOpens) return false;
        privilegeEnabled = true;
        return true;
    }

    void SetScreen(int w, int h) { width_ = w, height_ = h; }
    // Seeds a value without logging it (the state before the program ran).
    void SeedPower(PowerSetting s, int value) { power_[s] = value; }
    int Power(PowerSetting s) const {
        auto it = power_.find(s);
        return it == power_.end() ? 0 : it->second;
    }
    const std::vector<std::pair<PowerSetting, int>>& PowerSets() const { return sets_; }

    std::uint32_t version = 0x0A280105;                        // an NT-family word
    std::string moduleFileName = "D:\\SETUP.EXE";
    std::map<std::string, std::string> environment;            // names as written between '%'
    std::map<std::string, std::uint16_t> languages;            // file path -> language id
    bool rebootWorks = false;                                  // without the privilege
    bool tokenOpens = true;
    bool privilegeEnabled = false;
    std::vector<std::string> events;                           // "reboot", "privilege"

private:
    int width_ = 1024, height_ = 768;
    std::map<PowerSetting, int> power_;
    std::vector<std::pair<PowerSetting, int>> sets_;
};

}  // namespace platform::fake
