/*
 * Opens the default SDL output as 32-bit float stereo, whose callback thread makes the mixer fill
 * each block. The mixer must therefore outlive this object.
 */
#include "engine/audio/private/SoundDevice.h"

#include "engine/audio/VoiceMixer.h"
#include "engine/core/Error.h"

#include <SDL.h>

namespace Engine {
namespace {

constexpr Uint16 BLOCK_FRAMES = 512;

void FillBlock(void* mixer, Uint8* block, int byteCount) {
    static_cast<VoiceMixer*>(mixer)->Mix({reinterpret_cast<float*>(block), byteCount / sizeof(float)});
}

} // namespace

SoundDevice::SoundDevice(VoiceMixer& mixer) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        throw IoException(SDL_GetError());

    SDL_AudioSpec format{};
    format.freq = VoiceMixer::SAMPLE_RATE;
    format.format = AUDIO_F32SYS;
    format.channels = VoiceMixer::CHANNELS;
    format.samples = BLOCK_FRAMES;
    format.callback = FillBlock;
    format.userdata = &mixer;

    m_Id = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (m_Id == 0) {
        // Copied first, as shutting down SDL's audio may replace the message.
        const std::string reason = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw IoException(reason);
    }
    // SDL opens devices paused; the callbacks start here.
    SDL_PauseAudioDevice(m_Id, 0);
}

SoundDevice::~SoundDevice() {
    // No callback runs once this returns.
    SDL_CloseAudioDevice(m_Id);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

} // namespace Engine
