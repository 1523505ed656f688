/*
 * Keeps idle sound objects in a queue, lending from the front and taking back at the end.
 * `CreateObject` ties the release event to `Enqueue`, so an object queues itself when its lease
 * ends, and `Return` merely ends the lease.
 */
#include "presentation/sound/library/objects/SoundObjectPool.h"

#include "engine/core/format/Format.h"

namespace Nivora::Sound {

void SoundObjectPool::Initialize(int capacity, const Handle<Transform>& parent) {
    transformParent = parent;
    FillPool(capacity);
}

void SoundObjectPool::Dispose() {
    // The queue is emptied before the loop, because destroying an object leads to `Forget`, which
    // erases from it.
    for (const Handle<SoundObject>& object : std::exchange(objectQueue, {})) {
        if (object)
            Destroy(object->GetSceneObject());
    }
}

Handle<SoundObject> SoundObjectPool::Rend() {
    Handle<SoundObject> object;
    if (objectQueue.empty()) {
        object = CreateObject();
    } else {
        object = objectQueue.front();
        objectQueue.erase(objectQueue.begin());
    }
    object->SetActivate(true);
    object->Initialize();
    return object;
}

void SoundObjectPool::FillPool(int count) {
    for (int i = 0; i < count; ++i) {
        const Handle<SoundObject> object = CreateObject();
        object->GetSceneObject()->SetName(Format("SO{0}", i));
        // Queued directly, since an object that was never lent raises no release event.
        Enqueue(object);
    }
}

Handle<SoundObject> SoundObjectPool::CreateObject() {
    const Handle<SoundObject> object = SoundObject::Create(transformParent);
    object->OnReleaseEvent.Add(this, &SoundObjectPool::Enqueue);
    object->OnDestroyEvent.Add(this, &SoundObjectPool::Forget);
    return object;
}

void SoundObjectPool::Enqueue(const Handle<SoundObject>& object) {
    // Resetting now, and not just at the next lending, keeps an idle object from holding on to its
    // clip, data or target.
    object->ResetAudioSource();
    object->ResetParams();
    object->SetActivate(false);
    if (object->GetTransform()->Parent() != transformParent)
        object->GetTransform()->SetParent(transformParent);
    objectQueue.push_back(object);
}

} // namespace Nivora::Sound
