// The program's views of the channel features, in memory: what the LCD was
// given, the list window's state and items, the panel's changes of shape
// around it, and the scan confirmations, answered OK or Cancel as the test
// says.  An optional log sees every call as text, in order (the panel's
// tests put it beside the other parts' calls).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "channels/Channels.h"
#include "channels/Scanning.h"

namespace channels::testing {

class FakeChannelViews final : public ChannelDisplay, public ChannelListView, public ChannelListPanel, public ScanUi {
public:
    // The LCD: "ch 21", "fm 875/4" (frequency and places drawn).
    std::vector<std::string> draws;
    // The list window.
    bool exists = false;
    bool shown = false;
    int creates = 0;
    int fills = 0;
    int icon = 0;
    std::vector<std::string> items;
    // ChannelListOpenChanged, in order.
    std::vector<bool> changes;
    // Scan confirmations: the answer every one gets, and "caption|text" of each.
    bool answer = true;
    std::vector<std::string> asked;
    skin::TextStore texts;
    std::function<void(const std::string&)> log;

    void DrawChannelNumber(int channel) override {
        draws.push_back("ch " + std::to_string(channel));
        Log("DrawChannelNumber(" + std::to_string(channel) + ")");
    }
    void DrawFmFrequency(int frequency, int places) override {
        draws.push_back("fm " + std::to_string(frequency) + "/" + std::to_string(places));
        Log("DrawFmFrequency(" + std::to_string(frequency) + (places == 4 ? "" : "," + std::to_string(places)) +
            ")");
    }
    bool Exists() override { return exists; }
    void Create() override {
        exists = true;
        ++creates;
        Log("CreateChannelList");
    }
    void Show(bool s) override {
        shown = s;
        Log(std::string("ShowChannelList(") + (s ? "1" : "0") + ")");
    }
    void Destroy() override {
        exists = false;
        Log("DestroyChannelListWindow");
    }
    void Fill(int i, const std::vector<std::string>& it) override {
        icon = i;
        items = it;
        ++fills;
        Log("FillChannelList(" + std::to_string(it.size()) + ")");
    }
    void ChannelListOpenChanged(bool open) override {
        changes.push_back(open);
        Log(std::string("ChannelListOpenChanged(") + (open ? "1" : "0") + ")");
    }
    const skin::TextStore& Texts() override { return texts; }
    bool Confirm(const std::string& text, const std::string& caption) override {
        asked.push_back(caption + "|" + text);
        Log("Confirm(" + caption + ")");
        return answer;
    }

private:
    void Log(const std::string& call) {
        if (log) log(call);
    }
};

}  // namespace channels::testing
