// The About box (dialog 103): its caption, notice and OK button take the
// skin's texts; OK and Escape close it.
#pragma once

#include "platform/Dialog.h"
#include "skin/TextStore.h"

namespace skin {

namespace about_dialog {
inline constexpr int kDialogId = 103;
inline constexpr int kNotice = 1177;
inline constexpr int kOk = 1;
}  // namespace about_dialog

class AboutDialog final : public platform::DialogLogic {
public:
    explicit AboutDialog(const TextStore& texts) : texts_(texts) {}
    int TemplateId() const override { return about_dialog::kDialogId; }
    void OnInit(platform::DialogView& view) override;
    bool OnCommand(platform::DialogView& view, int id, int code, std::intptr_t value) override;

private:
    const TextStore& texts_;
};

}  // namespace skin
