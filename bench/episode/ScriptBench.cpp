#include "episode/commands/FlowEpisodeCommands.h"
#include "episode/script/EpisodeScriptSource.h"
#include "episode/script/EpisodeScriptUnpacker.h"
#include "framework/scenario/Unpacker.h"
#include "support/Figure.h"

namespace Velk {
namespace {

constexpr int COMMANDS = 2000;

Bytes LongScript() {
    EpisodeCommands commands{Make<EpisodeTypeEpisodeCommand>()};
    for (int i = 1; i < COMMANDS; ++i) {
        if (i % 2) {
            const auto wait = Make<WaitEpisodeCommand>();
            wait->Time = 0.5f * static_cast<float>(i % 7);
            commands.push_back(wait);
        } else {
            const auto summary = Make<SummaryEpisodeCommand>();
            summary->Message = "The ferry leaves at dawn, line " + std::to_string(i % 40);
            commands.push_back(summary);
        }
    }
    return EpisodeScriptSource::Pack(commands);
}

// Reading a script into commands against only walking its values: what making the commands and setting their
// members costs over reading the bytes.
VELK_BENCHMARK(EpisodeScriptUnpack) {
    const Bytes script = LongScript();
    Scenario::Unpacker unpacker;
    const auto read = [&] { Bench::DoNotOptimize(EpisodeScriptUnpacker::Read(script)); };
    const auto skip = [&] {
        Scenario::Reader reader(script);
        reader.ReadType();
        Scenario::Unpacker::Skip(unpacker, reader);
        Bench::DoNotOptimize(reader.Position());
    };
    const auto [unpack, walk] = Bench::TimeAlternately(read, skip);
    // Under callgrind, each side's instructions alone.
    Bench::Profiled("script unpack", read);
    Bench::Profiled("script walk", skip);
    Bench::ReportRatio("unpack a 2,000-command script against walking its body", unpack, walk, 3);
}

} // namespace
} // namespace Velk
