// The settings file, whatever another program or a user left in it, through
// the panel's start-up (which seeds and repairs it) and then every command
// the panel routes, with the TV window answering and time passing: channel
// switching and entry, the channel list, scanning, recording, time-shift,
// playback, snapshots and the rest.  Nothing may crash, hang or overflow.
#include <cstdint>
#include <string>
#include <vector>

#include "common/Ids.h"
#include "core/Dispatcher.h"
#include "core/tests/PanelFixture.h"

namespace {

class World final : public coretest::PanelTest {
public:
    void TestBody() override {}

    void Run(const std::string& settings) {
        files.AddDrive("C:", 64ull << 20);
        files.AddDrive("D:", 4000ull << 20);
        Settings().SetText(settings);
        TvAppearsWhenStarted();
        AddTv();
        Create();
        Pump();
        for (std::uint16_t id : core::RoutedCommands()) {
            if (id == ids::cmd::kDestroy || id == ids::cmd::kClose) continue;
            Command(id, 1);
            Advance(700);
            Pump();
        }
        Advance(20000);
        Pump();
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    World world;
    world.Run(std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
