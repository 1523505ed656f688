#pragma once

#include "presentation/sound/field/FieldMusicPlayer.h"

namespace Nivora::Sound {
class MusicPlayer;
class ProgressiveMusicPlayer;
} // namespace Nivora::Sound

namespace Velk {

/// One state of the field music. The defaults are those of a state without music.
class FieldMusicState : public Object {
public:
    static constexpr int32_t INVALID_BGM_ID = -1;

    int32_t BgmId() const { return m_BgmId; }
    FieldMusicPlayer::States GetState() const { return m_State; }

    virtual void Load(int32_t /*bgmId*/) {}
    /// Starts or resumes.
    virtual void Play(double /*delay*/) {}
    /// Returns the seconds after which the state below may start.
    virtual double Stop() { return 0; }
    virtual void Fadeout(float /*fadeout*/) {}
    virtual void Suspend() {}
    virtual void SetParam(std::string_view /*paramName*/, float /*paramValue*/) {}
    /// Destroys the music player.
    virtual void Release(bool /*immediate*/) {}
    virtual void OnUpdate() {}
    /// Whether it should be heard.
    virtual bool IsActive() const { return true; }
    /// Whether it has ended by itself.
    virtual bool IsFinished() const { return false; }

    /// The parent of its music player.
    Handle<Transform> RootTransform;

protected:
    explicit FieldMusicState(FieldMusicPlayer::States state) : m_State(state) {}

    int32_t m_BgmId = INVALID_BGM_ID;

private:
    FieldMusicPlayer::States m_State;
};

/// A silence that lasts until it is exited.
class FieldMusicStateIdle final : public FieldMusicState {
public:
    explicit FieldMusicStateIdle(FieldMusicPlayer::States state) : FieldMusicState(state) {}
};

/// A silence that ends by itself; any parameter sets its length.
class FieldMusicStatePadding final : public FieldMusicState {
public:
    FieldMusicStatePadding() : FieldMusicState(FieldMusicPlayer::States::Padding) {}

    void SetParam(std::string_view, float paramValue) override { m_PaddingDuration = paramValue; }
    void OnUpdate() override;
    bool IsFinished() const override { return m_PaddingDuration < 0; }

private:
    float m_PaddingDuration = 0;
};

/// One piece of music. While it is active it starts as soon as it has loaded, and again whenever it ends.
class FieldMusicSimplePlayerState : public FieldMusicState {
public:
    explicit FieldMusicSimplePlayerState(FieldMusicPlayer::States state) : FieldMusicState(state) {}

    void Load(int32_t bgmId) override;
    void Play(double delay) override;
    double Stop() override;
    void Fadeout(float fadeout) override;
    void Suspend() override;
    void Release(bool immediate) override;
    void OnUpdate() override;
    bool IsActive() const override { return m_IsActive; }

protected:
    Handle<Sound::MusicPlayer> m_Player;
    bool m_IsActive = false;
};

/// A piece that hands over to the state below at its next transition point.
class FieldMusicConnectivePlayerState final : public FieldMusicSimplePlayerState {
public:
    using FieldMusicSimplePlayerState::FieldMusicSimplePlayerState;

    double Stop() override;
};

/// Layered music; any parameter is taken as its progress.
class FieldMusicStateProgressive final : public FieldMusicState {
public:
    explicit FieldMusicStateProgressive(FieldMusicPlayer::States state) : FieldMusicState(state) {}

    void Load(int32_t bgmId) override;
    void Play(double delay) override;
    double Stop() override;
    void Fadeout(float fadeout) override;
    void Suspend() override;
    void SetParam(std::string_view paramName, float paramValue) override;
    void Release(bool immediate) override;
    void OnUpdate() override;
    bool IsActive() const override { return m_IsActive; }

private:
    Handle<Sound::ProgressiveMusicPlayer> m_MusicPlayer;
    bool m_IsActive = false;
    /// Tells the player that is awaited from one that arrives after a release.
    uint32_t m_LoadNumber = 0;
};

} // namespace Velk
