#pragma once

namespace Nivora::Sound {
class SoundData;
}

namespace Velk {

class SoundHolder;

/// A line of the guide, drawn at random, over free-walk places and quests that have just opened.
class FreeWalkRandomReleaseVoiceController final : public Object {
public:
    static constexpr int32_t VOICE_CHARACTER_ID = 50001;
    static constexpr std::array<int32_t, 3> FreeWalkRnadomVoice{600026, 600027, 600028};

    /// Draws a line and loads it; `onComplete` once it is loaded, or once its load failed.
    void Setup(Action<> onComplete);
    /// Plays the drawn line; without one, draws and loads one first.
    void Play();
    /// Plays, then `onComplete` after the line's length, or at once when no line is loaded.
    Routine Play(Action<> onComplete);
    void Release();
    /// One of the lines, each as likely as the others.
    static int32_t RandomChoice();

    std::optional<int32_t> CurrentChoice() const { return m_CurrentChoice; }
    bool IsLoaded() const { return static_cast<bool>(m_CurrentSoundData); }

private:
    std::optional<int32_t> m_CurrentChoice;
    Ptr<Sound::SoundData> m_CurrentSoundData;
    Ptr<SoundHolder> m_CurrentSoundHolder;
};

} // namespace Velk
