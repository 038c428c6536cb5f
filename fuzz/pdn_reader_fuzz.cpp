// libFuzzer target for the PDN reader: any bytes are read, every game that
// reads is replayed under both rule sets, and the writer's output must read
// back without error and write again to the same text.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "pdn/fen.h"
#include "pdn/reader.h"
#include "pdn/replay.h"
#include "pdn/writer.h"

namespace {

void check(bool condition) {
    if (!condition) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace shashki;
    using namespace shashki::pdn;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    (void)parseFen(text);
    for (const ReadGame& entry : readPdn(text)) {
        if (entry.error) continue;
        for (const Rules& rules : {Rules::house(), Rules::official()}) {
            ReplayOutcome out = replayGame(entry.game, rules);
            check((out.game != nullptr) != out.error.has_value());
        }
        std::string written = writeGame(entry.game);
        auto back = readPdn(written);
        check(back.size() == 1 && !back[0].error);
        check(back[0].game.moves.size() == entry.game.moves.size());
        check(writeGame(back[0].game) == written);
    }
    return 0;
}
