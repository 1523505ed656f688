#pragma once

#include "engine/scene/Component.h"
#include "framework/futures/Future.h"
#include "outgame/farm/FarmAnimationAsset.h"
#include "outgame/farm/FarmCharacterController.h"
#include "presentation/effects/EffectHandler.h"

namespace Velk {

/// An effect, sound or voice timed to a farm clip, in seconds from the clip's start.
class FarmAnimationEvent : public Object, public IDisposable {
public:
    virtual float Time() const = 0;
    /// Random events of one key do not overlap among the players that share a lock; none for the rest.
    virtual const std::string& ExclusionKey() const;
    /// How long such an event holds its key.
    virtual float ExclusionLength() const { return 0; }
    virtual void Invoke() = 0;
};

/// Keeps the random events of one exclusion key from overlapping among the players that share it.
class FarmAnimationExclusiveEventLock final : public Object {
public:
    class IHandle {
    public:
        virtual ~IHandle() = default;
        virtual void Release() = 0;
    };

    class Handle final : public Object, public IHandle {
    public:
        bool Locked() const { return m_Locked; }
        void Lock() { m_Locked = true; }
        void Release() override { m_Locked = false; }

    private:
        bool m_Locked = false;
    };

    /// The key's handle, locked for the caller; none while another holds it.
    bool TryTake(const std::string& key, Ptr<Handle>& handle);

private:
    std::unordered_map<std::string, Ptr<Handle>> m_Handles;
};

/// Releases a held key once its time has run out.
class FarmAnimationLockTimer {
public:
    FarmAnimationLockTimer(Ptr<FarmAnimationExclusiveEventLock::Handle> handle, float time)
        : m_Handle(std::move(handle)), m_Time(time) {}

    /// False once finished, the key released.
    bool Update(float deltaTime);

private:
    Ptr<FarmAnimationExclusiveEventLock::Handle> m_Handle;
    float m_Time;
};

/// An event that happens once between two resets, at a moment drawn for each loop plus its own delay.
class FarmAnimationRandomEvent final : public FarmAnimationEvent {
public:
    FarmAnimationRandomEvent(Ptr<FarmAnimationEvent> ev, float delay) : m_Event(std::move(ev)), m_Delay(delay) {}

    float Time() const override { return m_Time; }
    const std::string& ExclusionKey() const override { return m_Event->ExclusionKey(); }
    float ExclusionLength() const override { return m_Event->ExclusionLength(); }
    void Invoke() override;
    void Dispose() override { m_Event->Dispose(); }
    void SetTime(float time) { m_Time = m_Delay + time; }
    void Reset() { Invoked = false; }

    bool Invoked = false;

private:
    Ptr<FarmAnimationEvent> m_Event;
    float m_Delay;
    float m_Time = 0;
};

/// Fires a loop's random events at one moment drawn between `min` and `max`, each waiting while its key is held.
class FarmAnimationRandomEventPlayer final : public Object, public IDisposable {
public:
    FarmAnimationRandomEventPlayer(std::vector<Ptr<FarmAnimationRandomEvent>> events, float min, float max);

    void SetExclusiveEventLock(Ptr<FarmAnimationExclusiveEventLock> eventLock) { m_Lock = std::move(eventLock); }
    /// Back to the loop's start with a new moment; held keys stay held.
    void Reset();
    void Randomize();
    void Forward(float deltaTime);
    void Dispose() override;

private:
    std::vector<Ptr<FarmAnimationRandomEvent>> m_Events;
    float m_Min;
    float m_Max;
    float m_CurrentTime = 0;
    Ptr<FarmAnimationExclusiveEventLock> m_Lock;
    std::vector<FarmAnimationLockTimer> m_LockTimers;
};

/// Fires an animation asset's timed events on one scene object as its clip advances.
class FarmAnimationEventPlayer final : public Object, public IDisposable {
public:
    /// Orders events by time.
    struct Comparer {
        static const Comparer Instance;
        bool operator()(const Ptr<FarmAnimationEvent>& a, const Ptr<FarmAnimationEvent>& b) const {
            return a->Time() < b->Time();
        }
    };

    FarmAnimationEventPlayer(std::vector<Ptr<FarmAnimationEvent>> events,
                             Ptr<FarmAnimationRandomEventPlayer> randomEventPlayer);

    /// Back to the clip's start, as when it loops.
    void Reset();
    /// To `time` without firing what it passes.
    void SetTime(float time);
    /// Fires what falls within the clip's advance.
    void Forward(float deltaTime);
    void Dispose() override;

private:
    std::vector<Ptr<FarmAnimationEvent>> m_Events;
    std::size_t m_Index = 0;
    float m_CurrentTime = 0;
    Ptr<FarmAnimationRandomEventPlayer> m_RandomEventPlayer;
};

/// An effect at a node of the object: following the node or left where it started.
class FarmAnimationEffectEvent final : public FarmAnimationEvent {
public:
    explicit FarmAnimationEffectEvent(FarmAnimationEffectEventParam param) : m_Param(std::move(param)) {}

    void Setup(const Handle<SceneObject>& obj);
    float Time() const override { return m_Param.m_Time; }
    void Invoke() override;
    /// Stops and clears the last effect.
    void Dispose() override;

private:
    FarmAnimationEffectEventParam m_Param;
    int m_EffectHash = 0;
    Handle<Transform> m_Node;
    EffectLease m_Handler;
};

/// A sound effect at the object, or a monster's cry through its controller.
class FarmAnimationSEEvent final : public FarmAnimationEvent {
public:
    explicit FarmAnimationSEEvent(FarmAnimationSEEventParam param) : m_Param(std::move(param)) {}

    void Setup(const Handle<SceneObject>& obj);
    float Time() const override { return m_Param.m_Time; }
    const std::string& ExclusionKey() const override { return m_Param.ExclusionKey; }
    float ExclusionLength() const override { return m_Param.ExclusionLength; }
    void Invoke() override;
    void Dispose() override {}

private:
    FarmAnimationSEEventParam m_Param;
    Handle<Transform> m_Target;
    Handle<FarmCharacterController> m_FarmCharacterController;
};

/// A voice line of a character at the object.
class FarmAnimationCharacterVoiceEvent final : public FarmAnimationEvent {
public:
    explicit FarmAnimationCharacterVoiceEvent(FarmAnimationCharacterVoiceEventParam param)
        : m_Param(std::move(param)) {}

    void Setup(const Handle<SceneObject>& obj, int32_t characterId);
    float Time() const override { return m_Param.m_Time; }
    const std::string& ExclusionKey() const override { return m_Param.ExclusionKey; }
    float ExclusionLength() const override { return m_Param.ExclusionLength; }
    void Invoke() override;
    void Dispose() override {}

private:
    FarmAnimationCharacterVoiceEventParam m_Param;
    Handle<Transform> m_Target;
    int32_t m_CharacterId = 0;
};

/// A step of a mount monster: the effect and sound of the ground under its "c_move" node, for its mount type.
class FarmAnimationFootStepEvent final : public FarmAnimationEvent {
public:
    explicit FarmAnimationFootStepEvent(FarmAnimationFootStepEventParam param) : m_Param(param) {}

    void Setup(const Handle<SceneObject>& obj, MountType mountType);
    float Time() const override { return m_Param.m_Time; }
    /// Nothing off the ground, or on ground whose material names no ground type.
    void Invoke() override;
    void Dispose() override {}

private:
    FarmAnimationFootStepEventParam m_Param;
    Handle<Transform> m_Target;
    MountType m_MountType = MountType::None;
};

/// Preloads the effects and sounds that an animation asset names, and makes event players for it.
class FarmAnimationEventAssetLoader final : public Object {
public:
    explicit FarmAnimationEventAssetLoader(Ptr<FarmAnimationAsset> asset);

    /// Completes once every effect and sound of the asset has loaded or failed to, for a mount monster's parameter
    /// (`FarmMountMonsterParam`), a character's record (`UserCharacterModel`) or none for a prop. A keyed sound
    /// learns its length as it arrives. The host plays no part.
    Ptr<IFuture<>> LoadEventAssets(const Handle<Component>& host, const Ptr<Object>& param);
    /// The event player for that scene object; called once the event assets have loaded.
    Ptr<FarmAnimationEventPlayer> CreateEventPlayer(const Ptr<FarmAnimationExclusiveEventLock>& exclusiveEventLock,
                                                    const Handle<SceneObject>& go, const Ptr<Object>& param);
    bool HasRandomEffect() const { return m_Asset && m_Asset->RandomEvent().HasEffect(); }
    bool HasRandomMonsterVoice() const { return m_Asset && m_Asset->RandomEvent().HasMonsterVoice(); }

private:
    Ptr<IFuture<>> LoadEffect(const std::string& name);
    Ptr<IFuture<>> LoadSE(FarmAnimationSEEventParam& param);
    Ptr<IFuture<>> LoadCharacterVoice(FarmAnimationCharacterVoiceEventParam& param, int32_t characterId);
    void PrepareParams(const Ptr<Object>& param);

    Ptr<FarmAnimationAsset> m_Asset;
    /// The asset's sounds and voices, as they will play: keyed ones with their lengths.
    std::vector<FarmAnimationSEEventParam> m_SEs;
    std::vector<FarmAnimationSEEventParam> m_MonsterVoices;
    std::vector<FarmAnimationCharacterVoiceEventParam> m_CharacterVoices;
    FarmAnimationEffectEventParam m_RandomEffectEventParam;
    FarmAnimationSEEventParam m_RandomSEEventParam;
    /// Keep what was loaded loaded while the loader lives.
    std::vector<Ptr<Object>> m_Holders;
};

} // namespace Velk
