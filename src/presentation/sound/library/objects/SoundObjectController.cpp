/*
 * Turns a request into a borrowed object and passes it, with its data, to the group of its type.
 * `Play` goes straight on to `Start` when the data is loaded; otherwise the load's callback does
 * so later. The request carries a lease, so a result that arrives after the sound has ended is
 * ignored. `Initialize` must run first, since it makes the pool and the groups that playing,
 * stopping and updating use.
 */
#include "presentation/sound/library/objects/SoundObjectController.h"

#include "engine/core/Log.h"
#include "engine/core/format/Format.h"
#include "presentation/sound/AudioMixerController.h"
#include "presentation/sound/SoundResourceManager.h"

namespace Nivora::Sound {

using Velk::SoundDef::TYPE;

// Copied into the load callbacks, which may run after `Play` has returned. It therefore holds
// values and a lease, not a bare object that could meanwhile serve another sound.
struct SoundObjectController::Request {
    SoundLease Lease;
    TYPE Type;
    int32_t SoundId;
    float Volume;
    float Pitch;
    bool IsLoop;
    Handle<Transform> Target;
};

void SoundObjectController::Initialize(const Handle<Transform>& parent,
                                       Ptr<Velk::SoundResourceManager> soundResourceManager,
                                       const Velk::AudioMixerController& audioMixerController) {
    m_SoundObjectPool = Make<SoundObjectPool>();
    m_SoundObjectPool->Initialize(parent);
    m_SoundResourceManager = std::move(soundResourceManager);

    using GroupTypes = Velk::AudioMixerController::GroupTypes;
    const auto createGroup = [&](GroupTypes output) {
        // The groups differ only in their mixer output. Without a culling type they refuse nothing
        // themselves, which leaves the rules of the single sounds.
        return SoundControlGroup::Create(SoundData::CullingTypes::None, std::numeric_limits<int32_t>::max(),
                                         audioMixerController.GetGroup(output));
    };
    m_SEGroup = createGroup(GroupTypes::Fx);
    m_SystemSEGroup = createGroup(GroupTypes::SystemFx);
    m_JingleGroup = createGroup(GroupTypes::Jingle);
    m_AnbienceGroup = createGroup(GroupTypes::Ambience);
}

Handle<SoundObject> SoundObjectController::Play(TYPE type, int32_t soundId, float volume, float pitch, bool isLoop,
                                                const Handle<Transform>& target, bool isResourcesAssets) {
    // Tested before borrowing, so an invalid request takes no object from the pool.
    if (!GroupOf(type) || soundId < 0) {
        EngineLog::Error(Format("[Sound] typeが不正です。type:{0}, soundId:{1}", EnumName(type), soundId));
        return nullptr;
    }

    const Handle<SoundObject> object = m_SoundObjectPool->Rend();
    const Action<Handle<SoundObject>> releaseData(this, &SoundObjectController::ReleaseData);
    // Pooled objects come by here again and again. Without the test, one lent ten times would
    // release its data ten times when destroyed.
    if (!object->OnDestroyEvent.Contains(releaseData))
        object->OnDestroyEvent.Add(releaseData);

    const Request request{SoundLease(object), type, soundId, volume, pitch, isLoop, target};
    // System effects and jingles are loaded as plain effects; only ambience has an asset type of
    // its own.
    const TYPE assetType = type == TYPE::Ambience ? TYPE::Ambience : TYPE::SE;
    if (const Ptr<SoundData> data = m_SoundResourceManager->FindLoaded(assetType, soundId, isResourcesAssets))
        Start(request, data);
    else
        LoadAndStart(request, assetType, isResourcesAssets);
    // Asked through the lease, because `Start` may have refused the sound and put the object back
    // in the pool.
    return request.Lease.Get();
}

void SoundObjectController::LoadAndStart(const Request& request, TYPE assetType, bool isResourcesAssets) {
    const auto start = [this, request](const Velk::LoadedSound& loaded) {
        Start(request, loaded.Data);
        // The object has its own hold by now, or the sound did not start; either way this
        // reference is no longer needed.
        if (loaded.Holder)
            loaded.Holder->Release();
    };
    m_SoundResourceManager->Load(assetType, request.SoundId, true, isResourcesAssets)
        ->ObserveSuccess(this, start)
        ->ObserveFail({this, [this, request](const Error&) { Start(request, nullptr); }});
}

void SoundObjectController::Start(const Request& request, const Ptr<SoundData>& data) {
    const Handle<SoundObject> object = request.Lease.Get();
    // A fading object still has a valid lease, but its fade is about to end it, so it must not be
    // started.
    const bool wasStoppedWhileLoading = !object || object->HasStateFlag(SoundObject::StateFlags::Fadeout);
    if (wasStoppedWhileLoading)
        return;
    if (!data) {
        EngineLog::Error(
            Format("[Sound] SoundDataが存在しません。type:{0}, soundId:{1}", EnumName(request.Type), request.SoundId));
        // The object is in no group's list yet, so no update would ever end its lease.
        object->StopImmediately();
        return;
    }

    object->HoldData(data);
    object->Set3DPositioning(request.Target);
    // Without a database the source keeps the flat settings from its reset.
    if (m_SpatialDatabase) {
        object->SetSpatialData(request.Target ? m_SpatialDatabase->GetSpatialData(*data)
                                              : m_SpatialDatabase->Default2DSpatialData());
    }
    if (!GroupOf(request.Type)->Play(data, object, request.Volume, request.Pitch, request.IsLoop))
        object->StopImmediately();
}

// `EndLease` leaves the data in place, so it can still be read when the destroy event is raised.
void SoundObjectController::ReleaseData(const Handle<SoundObject>& object) {
    m_SoundResourceManager->Release(object->GetData());
}

void SoundObjectController::StopSoundPlayback(const Ptr<SoundPlayback>& soundPlayback) {
    // The playback's type is not known here, so each group is asked. For a jingle, the effect
    // groups may begin a fade first, and the jingle group then stops the object at once.
    for (const Ptr<SoundControlGroup>& group : Groups())
        group->StopPlayback(soundPlayback);
}

// Covers jingles and ambience as well as effects.
void SoundObjectController::StopAllSE() {
    for (const Ptr<SoundControlGroup>& group : Groups())
        group->StopAll();
}

void SoundObjectController::OnLateUpdate() {
    for (const Ptr<SoundControlGroup>& group : Groups())
        group->OnLateUpdate();
}

std::array<Ptr<SoundControlGroup>, 4> SoundObjectController::Groups() const {
    return {m_SEGroup, m_SystemSEGroup, m_JingleGroup, m_AnbienceGroup};
}

Ptr<SoundControlGroup> SoundObjectController::GroupOf(TYPE type) const {
    switch (type) {
    case TYPE::SE:
        return m_SEGroup;
    case TYPE::SystemSE:
        return m_SystemSEGroup;
    case TYPE::Jingle:
        return m_JingleGroup;
    case TYPE::Ambience:
        return m_AnbienceGroup;
    default:
        return nullptr;
    }
}

} // namespace Nivora::Sound
