/*
 * Turns the bytes of a WAV or Ogg file into 16-bit samples and back, with libsndfile working on
 * memory through callbacks. Decoding checks the leading tag, then the channel count and rate,
 * pulls floats block by block through ToSample, and accepts the result only if nothing is missing.
 * Encoding pushes samples through the same adapter and takes the bytes once the sound file is
 * closed.
 */
#include "engine/audio/Waveform.h"

#include "engine/core/Error.h"
#include "engine/crypto/Bytes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <fmt/format.h>
#include <memory>
#include <sndfile.h>

namespace Engine {
namespace {

constexpr int MAX_CHANNELS = 2;
constexpr int MAX_SAMPLE_RATE = 384000;
constexpr sf_count_t FRAMES_PER_TRANSFER = 2048;

using SoundFile = std::unique_ptr<SNDFILE, decltype(&sf_close)>;

/// A file in memory, as libsndfile wants to see it.
class MemoryFile {
public:
    MemoryFile() = default;
    explicit MemoryFile(std::span<const uint8_t> bytes) : m_Contents(bytes) {}

    SoundFile Open(int mode, SF_INFO& info) {
        SF_VIRTUAL_IO io{Length, Seek, Read, Write, Tell};
        // libsndfile keeps this object's address for its callbacks, so the object must stay in
        // place and outlive the returned handle. Callers declare it first, so it is destroyed
        // last.
        return {sf_open_virtual(&io, mode, &info, this), sf_close};
    }

    std::vector<uint8_t> TakeWritten() { return std::move(m_Written); }

private:
    static MemoryFile& From(void* file) { return *static_cast<MemoryFile*>(file); }
    static sf_count_t Length(void* file) { return std::ssize(From(file).m_Contents); }
    static sf_count_t Tell(void* file) { return From(file).m_Position; }

    static sf_count_t Seek(sf_count_t offset, int whence, void* file) {
        const sf_count_t origin = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? Tell(file) : Length(file);
        // Tested before adding, so the sum can neither go negative nor overflow: with 100 bytes,
        // an offset of -101 from the end fails and -100 gives 0. A position past the end is
        // accepted, and Read then gives 0 bytes.
        if (offset < -origin || offset > SF_COUNT_MAX - origin)
            return -1;
        return From(file).m_Position = origin + offset;
    }

    static sf_count_t Read(void* destination, sf_count_t count, void* file) {
        MemoryFile& self = From(file);
        count = std::min(count, Length(file) - self.m_Position);
        if (count <= 0)
            return 0;
        std::memcpy(destination, self.m_Contents.data() + self.m_Position, static_cast<size_t>(count));
        self.m_Position += count;
        return count;
    }

    static sf_count_t Write(const void* source, sf_count_t count, void* file) {
        MemoryFile& self = From(file);
        // Grows but never shrinks, since an encoder may go back to fill in a header: 44 bytes
        // written at 0 over 1000 leave the size at 1000.
        self.m_Written.resize(std::max(self.m_Written.size(), static_cast<size_t>(self.m_Position + count)));
        std::copy_n(static_cast<const uint8_t*>(source), count, self.m_Written.begin() + self.m_Position);
        // The resize may have moved the bytes, so the view is taken anew.
        self.m_Contents = self.m_Written;
        self.m_Position += count;
        return count;
    }

    std::span<const uint8_t> m_Contents;
    std::vector<uint8_t> m_Written;
    sf_count_t m_Position = 0;
};

/// libsndfile plays whatever is left of a WAV file that was cut short, so the length is checked here.
bool IsCutShort(std::span<const uint8_t> bytes) {
    constexpr size_t RIFF_HEAD_SIZE = 8;
    if (!AsText(bytes).starts_with("RIFF") || bytes.size() < RIFF_HEAD_SIZE) {
        return false;
    }
    uint32_t declaredSize = 0;
    // Bytes 4 to 7 hold the size of what follows the first 8. A file of 1044 bytes declares 1036;
    // cut to 1000 it has 992 left and counts as cut short. Extra bytes at the end pass.
    std::memcpy(&declaredSize, bytes.data() + RIFF_HEAD_SIZE - sizeof declaredSize, sizeof declaredSize);
    return declaredSize > bytes.size() - RIFF_HEAD_SIZE;
}

} // namespace

int16_t Waveform::ToSample(float amplitude) {
    if (std::isnan(amplitude))
        return 0;
    // Amplitude 1 would give 32768, one more than the type holds, so it becomes 32767, while -1
    // gives -32768 exactly. NaN has to be caught above, because it would pass through the clamp
    // and has no integer value.
    return static_cast<int16_t>(std::clamp(amplitude * FULL_SCALE, -FULL_SCALE, FULL_SCALE - 1));
}

Waveform DecodeSoundFile(std::span<const uint8_t> bytes, std::string_view fileName) {
    const auto failure = [&](std::string_view reason) {
        return FormatException(fmt::format("Cannot read the sound {}: {}", fileName, reason));
    };

    // Sounds are downloaded: keep them away from the parsers of the many other formats that libsndfile knows.
    if (!AsText(bytes).starts_with("RIFF") && !AsText(bytes).starts_with("OggS")) {
        throw failure("it is neither WAV nor Ogg");
    }

    MemoryFile memory(bytes);
    SF_INFO info{};
    const SoundFile file = memory.Open(SFM_READ, info);
    if (!file)
        throw failure(sf_strerror(nullptr));
    // The block below has room for two channels per frame; more would be decoded past its end.
    if (info.channels > MAX_CHANNELS || info.samplerate > MAX_SAMPLE_RATE)
        throw failure(fmt::format("{} channels at {} Hz are not supported", info.channels, info.samplerate));

    // The declared length is not trusted with an allocation: the samples grow as they are decoded.
    Waveform waveform{.Channels = info.channels, .SampleRate = info.samplerate};
    std::array<float, FRAMES_PER_TRANSFER * MAX_CHANNELS> block;
    while (const sf_count_t frames = sf_readf_float(file.get(), block.data(), FRAMES_PER_TRANSFER))
        std::transform(block.data(), block.data() + frames * info.channels, std::back_inserter(waveform.Samples),
                       Waveform::ToSample);

    // A read of 0 frames ends the loop both at the end and on an error; this tells them apart.
    if (sf_error(file.get()) != SF_ERR_NO_ERROR)
        throw failure(sf_strerror(file.get()));
    if (waveform.FrameCount() != info.frames || waveform.Samples.empty() || IsCutShort(bytes))
        throw failure("the file is cut short");
    waveform.Samples.shrink_to_fit();
    return waveform;
}

std::vector<uint8_t> EncodeSoundFile(const Waveform& waveform, SoundFileFormat format) {
    SF_INFO info{};
    info.samplerate = waveform.SampleRate;
    info.channels = waveform.Channels;
    info.format = format == SoundFileFormat::Wav ? SF_FORMAT_WAV | SF_FORMAT_PCM_16 : SF_FORMAT_OGG | SF_FORMAT_VORBIS;

    MemoryFile memory;
    SoundFile file = memory.Open(SFM_WRITE, info);
    if (!file)
        throw IoException(fmt::format("Cannot encode a sound: {}", sf_strerror(nullptr)));
    for (sf_count_t first = 0; first < waveform.FrameCount(); first += FRAMES_PER_TRANSFER) {
        const sf_count_t frames = std::min(FRAMES_PER_TRANSFER, waveform.FrameCount() - first);
        if (sf_writef_short(file.get(), waveform.Samples.data() + first * waveform.Channels, frames) != frames)
            throw IoException(fmt::format("Cannot encode a sound: {}", sf_strerror(file.get())));
    }
    // Closing lets libsndfile write what it still holds, such as final header sizes or the last
    // Ogg pages, so the bytes are complete only after this.
    file.reset();
    return memory.TakeWritten();
}

} // namespace Engine
