/*
 * Keeps the menu music as a stack of players and a queue of those still loading. Play puts a new
 * player in the queue, and OnLoaded moves it to the stack or releases it if the load failed. Stop
 * takes the top off at once, while the player fades out and releases itself. Entries can be null
 * handles, so they are tested before use.
 */
#include "presentation/sound/library/music/MusicHelper.h"

namespace Nivora::Sound {

VELK_REGISTER(MusicStack) {}

void MusicHelper::Initalize(const Handle<Transform>& rootTransform,
                            const Ptr<Velk::SoundResourceManager>& resourceManager) {
    m_MusicPlayerGenerator = Make<MusicPlayerFactory>();
    m_MusicPlayerGenerator->Initialize(rootTransform, resourceManager);
}

void MusicHelper::SetMixerController(Ptr<Velk::AudioMixerController> controller) {
    m_MusicPlayerGenerator->SetMixerController(std::move(controller));
}

int32_t MusicHelper::GetStackTopId() const {
    return Top() ? Top()->BgmId : 0;
}

void MusicHelper::Play(int32_t id, float fadeinTime, bool isInternal) {
    // Negative ids are ignored before anything else happens, so a piece that is still loading goes
    // on loading.
    if (id < 0)
        return;
    DiscardFloatingPlayers();
    const Handle<MusicPlayer> player = m_MusicPlayerGenerator->Generate(Velk::SoundDef::TYPE::BGM, id);
    // Queued before the load begins, because a load can fail at once and OnLoaded must then find
    // the player here.
    m_FloatingPlayerQueue.push_back(player);
    player->SetResourceLocation(isInternal);
    player->PlayAndLoad(fadeinTime, false,
                        {this, [this, player](const Ptr<SoundData>& data) { OnLoaded(player, data); }});
}

void MusicHelper::OnLoaded(const Handle<MusicPlayer>& player, const Ptr<SoundData>& data) {
    std::erase(m_FloatingPlayerQueue, player);
    if (data)
        m_MusicPlayerStack.push_back(player);
    else
        player->Release();
}

void MusicHelper::Change(int32_t id, float fadeinTime, bool isInternal) {
    // The old piece starts to fade right away, without waiting for the new one to load.
    Stop();
    Play(id, fadeinTime, isInternal);
}

void MusicHelper::PushAndPlay(int32_t id, float fadeinTime, bool isInternal) {
    Push();
    Play(id, fadeinTime, isInternal);
}

void MusicHelper::Stop(float fadeoutTime) {
    DiscardFloatingPlayers();
    if (m_MusicPlayerStack.empty())
        return;
    if (Top())
        Top()->Stop(fadeoutTime, false, true);
    // Popped even if the player is gone already, so a dead entry cannot block the stack.
    m_MusicPlayerStack.pop_back();
}

void MusicHelper::StopAll() {
    // Runs at least once, so that pieces still loading are discarded even when the stack is empty.
    do {
        Stop();
    } while (!m_MusicPlayerStack.empty());
}

void MusicHelper::Exit() {
    // With an empty stack this leaves a loading piece alone, unlike Stop.
    if (m_MusicPlayerStack.empty())
        return;
    Stop();
    Resume();
}

void MusicHelper::Suspend() {
    if (Top())
        Top()->Suspend(false);
}

void MusicHelper::Resume() {
    if (Top())
        Top()->Resume(false);
}

Handle<MusicPlayer> MusicHelper::Top() const {
    return m_MusicPlayerStack.empty() ? nullptr : m_MusicPlayerStack.back();
}

void MusicHelper::DiscardFloatingPlayers() {
    // The queue is emptied before the first release, so the loop walks over a list that nothing
    // else can change.
    for (const Handle<MusicPlayer>& player : std::exchange(m_FloatingPlayerQueue, {})) {
        if (player)
            player->Release();
    }
}

} // namespace Nivora::Sound
