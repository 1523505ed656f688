#pragma once

#include "presentation/sound/library/objects/SoundObject.h"

namespace Nivora::Sound {

/// Lends sound objects, which come back by themselves when their sound ends. It grows when it runs empty.
class SoundObjectPool : public Object, public IDisposable {
public:
    static constexpr int DEFAULT_CAPACITY = 32;

    void Initialize(const Handle<Transform>& parent) { Initialize(DEFAULT_CAPACITY, parent); }
    void Initialize(int capacity, const Handle<Transform>& parent);
    /// Destroys the idle objects.
    void Dispose() override;

    /// How many are idle.
    int Count() const { return static_cast<int>(objectQueue.size()); }
    /// The object that has been idle longest.
    Handle<SoundObject> Rend();
    /// Silences a lent object and takes it back.
    void Return(const Handle<SoundObject>& object) { object->StopImmediately(); }

private:
    void FillPool(int count);
    Handle<SoundObject> CreateObject();
    void Enqueue(const Handle<SoundObject>& object);
    void Forget(const Handle<SoundObject>& object) { std::erase(objectQueue, object); }

    Handle<Transform> transformParent;
    std::vector<Handle<SoundObject>> objectQueue;
};

} // namespace Nivora::Sound
