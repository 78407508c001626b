// The file list window in memory: the items it holds in their shown order,
// the selection the test makes, the view mode, the answers of the save
// dialog, and a log of the window calls.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "capturefiles/CaptureFiles.h"

namespace capturefiles::testing {

class FakeFileListView final : public FileListView {
public:
    bool exists = false;
    bool shown = false;
    int creations = 0;
    int clears = 0;
    bool held = false;  // redraw held
    std::optional<ViewMode> mode;
    std::map<int, FileItem> items;
    std::vector<int> order;        // ids as shown
    std::vector<int> selected;     // ids, in list order
    std::vector<bool> openChanges; // FileListOpenChanged calls
    std::vector<SaveRequest> saveRequests;
    std::optional<std::string> saveAnswer;  // none: the dialog is cancelled
    std::function<void(const std::string&)> log;  // sees the window's destruction

    bool Exists() override { return exists; }
    void Create() override {
        exists = true;
        ++creations;
    }
    void Show(bool s) override { shown = s; }
    void Destroy() override {
        if (log) log("DestroyFileListWindow");
        exists = false;
        shown = false;
        items.clear();
        order.clear();
    }
    void Clear() override {
        ++clears;
        items.clear();
        order.clear();
        selected.clear();
    }
    void HoldRedraw(bool hold) override { held = hold; }
    void Add(int id, const FileItem& item) override {
        items[id] = item;
        order.push_back(id);
    }
    void Order(const std::vector<int>& ids) override { order = ids; }
    std::vector<int> Selected() override { return selected; }
    void SetMode(ViewMode m) override { mode = m; }
    std::optional<std::string> AskSavePath(const SaveRequest& request) override {
        saveRequests.push_back(request);
        return saveAnswer;
    }
    void FileListOpenChanged(bool open) override { openChanges.push_back(open); }

    // The names shown, in order.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (int id : order) names.push_back(items.at(id).Name());
        return names;
    }
    // Selects the items of these names (in list order).
    void Select(const std::vector<std::string>& names) {
        selected.clear();
        for (int id : order) {
            for (const std::string& n : names) {
                if (items.at(id).Name() == n) selected.push_back(id);
            }
        }
    }
};

}  // namespace capturefiles::testing
