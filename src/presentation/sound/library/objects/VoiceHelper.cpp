/*
 * Plays voices on a fixed set of channels that share one object pool, and keeps track of the loads
 * behind them. Load records each voice it obtains as an entry in m_LoadVoiceData; UnLoad takes one
 * entry out and releases the voice when no other is left. A voice that cannot be released at that
 * point waits in m_ReleaseWhenEnded, which OnLateUpdate goes through. Initialize gives the
 * channels their pool, so it has to come before any playing.
 */
#include "presentation/sound/library/objects/VoiceHelper.h"

#include "presentation/sound/AudioMixerController.h"
#include "presentation/sound/SoundResourceManager.h"
#include "presentation/sound/library/SoundData.h"

namespace Nivora::Sound {

namespace {

constexpr int VOICE_POOL_CAPACITY = 16;

// The numbers are captured by value, since the predicate is used after this function has returned.
auto IsVoice(int32_t cardId, int32_t voiceNo) {
    return [=](const Ptr<VoiceData>& voice) { return voice->Key0 == cardId && voice->Key1 == voiceNo; };
}

} // namespace

void VoiceHelper::Initialize(const Handle<Transform>& rootTransform, Ptr<Velk::SoundResourceManager> resourceManager) {
    m_SoundResourceManager = std::move(resourceManager);
    m_ObjectPool = Make<SoundObjectPool>();
    m_ObjectPool->Initialize(VOICE_POOL_CAPACITY, rootTransform);
    for (SoundObjectChannel& channel : m_SoundObjectChannels)
        channel.Initialize(rootTransform, m_ObjectPool);
}

void VoiceHelper::SetAudioMixerController(Ptr<Velk::AudioMixerController> mixerController) {
    m_AudioMixerController = std::move(mixerController);
}

void VoiceHelper::SetSpatialDatabase(const Ptr<SpatialDatabase>& database) {
    for (SoundObjectChannel& channel : m_SoundObjectChannels)
        channel.SetSpatialDatabase(database);
}

void VoiceHelper::SetOutputGroup(const Ptr<AudioMixerGroup>& outputGroup) {
    // Set even for a null group; from then on OnLateUpdate no longer fetches the mixer's voice
    // group. The overload for one channel leaves the flag as it is.
    m_doesSetMixer = true;
    for (SoundObjectChannel& channel : m_SoundObjectChannels)
        channel.OutputMixerGroup = outputGroup;
}

void VoiceHelper::SetOutputGroup(int channel, Ptr<AudioMixerGroup> outputGroup) {
    if (IsChannel(channel))
        m_SoundObjectChannels[channel].OutputMixerGroup = std::move(outputGroup);
}

void VoiceHelper::Load(int32_t cardId, int32_t voiceNo, const Velk::SoundLoadCallback& callBack) {
    if (!m_SoundResourceManager) {
        callBack(nullptr, nullptr);
        return;
    }
    // The callback runs before the entry is added, so IsLoaded does not yet count this load while
    // the callback runs. The keys written afterwards are what IsVoice compares and what a later
    // release passes on. Data that is not a VoiceData reaches the callback but is not recorded.
    const auto list = [this, cardId, voiceNo, callBack](const Velk::LoadedSound& loaded) {
        callBack(loaded.Data, loaded.Holder);
        if (const Ptr<VoiceData> voice = loaded.Data.As<VoiceData>()) {
            voice->Key0 = cardId;
            voice->Key1 = voiceNo;
            m_LoadVoiceData.push_back(voice);
        }
    };
    m_SoundResourceManager->LoadVoice(cardId, voiceNo)
        ->ObserveSuccess(this, list)
        ->ObserveFail([callBack](const Error&) { callBack(nullptr, nullptr); });
}

void VoiceHelper::UnLoad(int32_t cardId, int32_t voiceNo) {
    const auto entry = std::ranges::find_if(m_LoadVoiceData, IsVoice(cardId, voiceNo));
    if (entry == m_LoadVoiceData.end())
        return;
    // Copied out because erasing invalidates the iterator, and the voice is still needed below.
    const Ptr<VoiceData> voice = *entry;
    m_LoadVoiceData.erase(entry);
    // Entries are counted one by one: after two loads of a voice the first UnLoad ends here and
    // the second goes on to the release.
    if (IsLoaded(cardId, voiceNo))
        return;
    // A voice still playing keeps its data; its bundle goes once the voice has ended.
    if (!voice->ShouldRelease()) {
        m_ReleaseWhenEnded.push_back(voice);
        return;
    }
    m_SoundResourceManager->ReleaseVoice(cardId, voiceNo);
}

void VoiceHelper::UnLoad(std::span<const Velk::VoiceId> voiceIds) {
    for (const Velk::VoiceId& voice : voiceIds)
        UnLoad(voice.CardId, voice.VoiceNo);
}

void VoiceHelper::UnLoadAll() {
    // The exchange empties the member before the loop starts, so IsLoaded finds nothing from here
    // on. The search below keeps several entries for the same data from being queued more than
    // once.
    for (const Ptr<VoiceData>& voice : std::exchange(m_LoadVoiceData, {})) {
        if (voice->ShouldRelease())
            m_SoundResourceManager->ReleaseVoice(voice->Key0, voice->Key1);
        else if (std::ranges::find(m_ReleaseWhenEnded, voice) == m_ReleaseWhenEnded.end())
            m_ReleaseWhenEnded.push_back(voice);
    }
}

bool VoiceHelper::IsLoaded(int32_t cardId, int32_t voiceNo) const {
    return std::ranges::any_of(m_LoadVoiceData, IsVoice(cardId, voiceNo));
}

void VoiceHelper::ReleaseEnded() {
    // Returning true drops the entry. A voice thus leaves the list either released or taken over
    // by a newer load, and stays as long as ShouldRelease is false.
    std::erase_if(m_ReleaseWhenEnded, [this](const Ptr<VoiceData>& voice) {
        // Loaded again meanwhile: the new load's unload gives it back.
        if (IsLoaded(voice->Key0, voice->Key1))
            return true;
        if (!voice->ShouldRelease())
            return false;
        m_SoundResourceManager->ReleaseVoice(voice->Key0, voice->Key1);
        return true;
    });
}

void VoiceHelper::PlayVoice(int32_t cardId, int32_t voiceNo, int channel) {
    PlayVoice(cardId, voiceNo, Vector3::Zero(), channel);
}

void VoiceHelper::PlayVoice(int32_t cardId, int32_t voiceNo, const Vector3& position, int channel) {
    // Captures by value because the load may finish after PlayVoice has returned. A failed load
    // arrives as two nulls and is ignored. The channel is checked here and not earlier, so an
    // unknown channel still lets the voice load.
    const auto play = [this, position, channel](const Ptr<SoundData>& data, const Ptr<Velk::SoundHolder>& holder) {
        if (data && holder && IsChannel(channel))
            m_SoundObjectChannels[channel].Play(data, holder, position);
    };
    // A preloaded voice plays from its load: its unload is the one that gives it back.
    if (m_SoundResourceManager && IsLoaded(cardId, voiceNo)) {
        // Asks the manager directly, because Load would add a second entry and a single UnLoad
        // would then no longer be enough.
        m_SoundResourceManager->LoadVoice(cardId, voiceNo)
            ->ObserveSuccess(this, [play](const Velk::LoadedSound& loaded) { play(loaded.Data, loaded.Holder); });
        return;
    }
    Load(cardId, voiceNo, {this, play});
}

void VoiceHelper::StopAll() {
    for (SoundObjectChannel& channel : m_SoundObjectChannels)
        channel.StopAll();
}

void VoiceHelper::OnLateUpdate() {
    for (SoundObjectChannel& channel : m_SoundObjectChannels)
        channel.OnLateUpdate();
    if (!m_ReleaseWhenEnded.empty())
        ReleaseEnded();
    // Until a group has been set, the controller is asked on each update. The first group it
    // yields goes through SetOutputGroup, which sets the flag and ends the asking.
    if (m_doesSetMixer || !m_AudioMixerController)
        return;
    if (const auto group = m_AudioMixerController->GetGroup(Velk::AudioMixerController::GroupTypes::Voice))
        SetOutputGroup(group);
}

} // namespace Nivora::Sound
