/*
 * Builds both kinds of player and wires them to the shared fade data, the resource manager and the
 * music group. `Initialize` has to run before a player is made, since both ways of making one read
 * the parent, fade data and manager it stores. The mixer controller is optional and is read at
 * creation, so setting it later does not reroute existing players.
 */
#include "presentation/sound/library/music/MusicPlayerFactory.h"

#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/format/Format.h"
#include "presentation/sound/AudioMixerController.h"
#include "presentation/sound/SoundResourceManager.h"
#include "presentation/sound/library/SoundData.h"
#include "presentation/sound/library/music/ProgressiveMusicPlayer.h"

namespace Nivora::Sound {

constexpr auto MUSIC_GROUP = Velk::AudioMixerController::GroupTypes::Music;

void MusicPlayerFactory::Initialize(Handle<Transform> parent, Ptr<Velk::SoundResourceManager> resourceManager) {
    // A failed load is only logged; players are still made and get null fade data.
    m_MusicSystemData = Resources::Load<MusicSystemData>(MusicSystemData::RESOURCE_PATH);
    if (!m_MusicSystemData)
        EngineLog::Error("BGM共通データの読み込みに失敗しました");
    m_PlayerParent = std::move(parent);
    m_ResourceManager = std::move(resourceManager);
}

void MusicPlayerFactory::SetMixerController(Ptr<Velk::AudioMixerController> controller) {
    m_AudioMixerController = std::move(controller);
}

Handle<MusicPlayer> MusicPlayerFactory::Generate(Velk::SoundDef::TYPE, int32_t bgmId) {
    if (bgmId < 0)
        return nullptr;
    const Handle<MusicPlayer> player = MusicPlayer::Create(m_MusicSystemData, m_PlayerParent);
    player->Initialize(bgmId, m_MusicSystemData);
    player->SetResourceManager(m_ResourceManager);
    player->SetFactory(this);
    if (m_AudioMixerController)
        player->SetOutputGroup(m_AudioMixerController->GetGroup(MUSIC_GROUP));
    return player;
}

Ptr<Future<Handle<ProgressiveMusicPlayer>>> MusicPlayerFactory::GenerateProgressibiPlayer(int32_t bgmId) {
    // A negative id gives a null future, so a caller has to test the pointer before observing it.
    if (bgmId < 0)
        return nullptr;
    const auto result = Make<Future<Handle<ProgressiveMusicPlayer>>>();
    const auto create = [this, bgmId, result](const Ptr<CompositeSoundData>& data) {
        result->Success(CreateProgressivePlayer(bgmId, data));
    };
    m_ResourceManager->LoadCompositeMusicData(bgmId)->ObserveSuccess(this, create);
    return result;
}

Handle<ProgressiveMusicPlayer> MusicPlayerFactory::CreateProgressivePlayer(int32_t bgmId,
                                                                           const Ptr<CompositeSoundData>& data) const {
    const Handle<SceneObject> object = SceneObject::Create(Format("ProgressivePlayer_{0}", bgmId), m_PlayerParent);
    const Handle<ProgressiveMusicPlayer> player = object->AddComponent<ProgressiveMusicPlayer>();
    // The data has to be set before `Initialize`, which makes one layer for each entry of the
    // sound list filled here. The output group follows because `SetOutputGroup` reaches only
    // layers that already exist.
    player->SetCompositeData(data);
    player->Initialize(bgmId, m_MusicSystemData);
    player->SetResourceManager(m_ResourceManager);
    if (m_AudioMixerController)
        player->SetOutputGroup(m_AudioMixerController->GetGroup(MUSIC_GROUP));
    return player;
}

} // namespace Nivora::Sound
