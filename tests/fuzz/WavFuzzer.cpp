#include "engine/audio/Waveform.h"
#include "engine/core/Log.h"
#include "presentation/sound/library/riff/WavData.h"

namespace {

using namespace Nivora::Sound;
using namespace Engine;

std::vector<uint8_t> Written(const WavData& wav) {
    RiffWriter writer;
    wav.riffChunk->Write(writer);
    return writer.Written();
}

void Exercise(std::span<const uint8_t> file) {
    try {
        DecodeSoundFile(file, "fuzz.wav");
    } catch (const FormatException&) {
    }

    const auto wav = Make<WavData>();
    wav->Read(file);
    wav->GetTransitionSample();
    for (const WavData::DataRange& range : wav->GetWaveDataRanges()) {
        const auto segment = Make<WavData>(*wav);
        segment->Trim(range.Start, range.End);

        // Whatever we write must read back as it was.
        const auto again = Make<WavData>();
        again->Read(Written(*segment));
        if (Written(*again) != Written(*segment))
            std::abort();
    }
}

/// Makes a well-formed container of the input, as pairs of a kind and a length with their data, so that even a short
/// run gets inside the chunks.
std::vector<uint8_t> Frame(std::span<const uint8_t> input) {
    constexpr std::string_view IDS[] = {"fmt ", "smpl", "cue ", "data", "r64m", "RIFF"};
    RiffWriter chunks;
    chunks.Text("WAVE", 4);
    while (input.size() >= 2) {
        const size_t size = std::min<size_t>(input[1] * 2, input.size() - 2);
        chunks.ChunkHead(IDS[input[0] % std::size(IDS)], static_cast<int32_t>(size));
        chunks.Bytes(input.subspan(2, size));
        input = input.subspan(2 + size);
    }
    RiffWriter file;
    file.ChunkHead("RIFF", static_cast<int32_t>(chunks.Written().size()));
    file.Bytes(chunks.Written());
    return file.Written();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    EngineLog::SetOutputEnabled(false);
    Exercise({data, size});
    Exercise(Frame({data, size}));
    return 0;
}
