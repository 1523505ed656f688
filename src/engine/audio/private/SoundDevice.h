#pragma once

#include <cstdint>

namespace Engine {

class VoiceMixer;

/// The machine's sound output, which pulls from a mixer on its own thread for as long as this object lives.
class SoundDevice {
public:
    /// Throws when the machine has no usable output.
    explicit SoundDevice(VoiceMixer& mixer);
    ~SoundDevice();

    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;

private:
    uint32_t m_Id = 0;
};

} // namespace Engine
