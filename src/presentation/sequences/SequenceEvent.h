#pragma once

#include "engine/core/Recycled.h"
#include "engine/core/Value.h"
#include "engine/render/PropertyBlock.h"
#include "engine/scene/Asset.h"
#include "presentation/sequences/SequenceEventModuleContainer.h"

namespace Velk {

class Character;
class SequenceEventAssetLoader;
enum class ElementalType : std::int32_t;

/// What the events of one player reach by name: the character, its effect player, the skill being played, and the
/// values that the events share. Names are interned.
class SequenceObjectContainer final : public Object, public Recycled {
public:
    SequenceObjectContainer();

    void SetReferenceValue(PropertyId name, Value value);
    /// None when it is not stored; valid until the next change.
    const Value* Find(PropertyId name) const;
    Value GetReferenceValue(PropertyId name, bool& found) const;
    void ClearReferenceValue(PropertyId name);
    void Clear() { m_Values.clear(); }

private:
    /// A few at a time, by name, in a list that keeps its room: an attack's values come and go without allocating.
    std::vector<std::pair<int, Value>> m_Values;
};

/// The names of the objects that the character and the player store for the events.
struct SequenceObjectName {
    static PropertyId Character();
    static PropertyId AnimationPlayer();
    /// The skill model of the action being played.
    static PropertyId CurrentActionItem();
    static PropertyId EffectPlayer();
    static PropertyId Random();
    /// Present while the running sequence is asked to end its loop its own way.
    static PropertyId RequestLoopEnd();
};

/// The base of the timed events of a motion sequence. An event belongs to the sequence data and is shared by every
/// character that registered it: its containers and forwarded time describe the call in progress only.
///
/// Times are seconds from the start of the sequence. Begin below end is a span, equal a one-shot, and begin above end
/// an event that lasts the whole sequence (IsFull).
class SequenceEvent : public Asset {
public:
    SequenceEvent() = default;
    SequenceEvent(float beginTime, float endTime) : m_BeginTime(beginTime), m_EndTime(endTime) {}

    virtual const char* GetName() const { return nullptr; }
    virtual const char* Description() const { return nullptr; }
    virtual bool IsOneShotEvent() const { return false; }
    /// Of the same class, with the same times; the parameters are not copied.
    virtual Ptr<SequenceEvent> Clone() const;
    /// Once, when a character registers the set.
    virtual void Initalize() {}
    virtual void Begin() {}
    virtual void End() {}
    /// Does what End does: a cancelled action leaves nothing behind.
    virtual void Abort() {}
    /// Whether LoadAsset must run before the event can.
    virtual bool HasRequiredAsset() const { return false; }
    virtual void LoadAsset(SequenceEventAssetLoader& /*loader*/, const Action<>& /*onLoaded*/) {}

    /// The calls of the player and the sequence dictionary.
    void Initialize(const Ptr<SequenceEventModuleContainer>& modules);
    void Begin(const Ptr<SequenceObjectContainer>& context, const Ptr<SequenceEventModuleContainer>& modules,
               float forwarded);
    void End(const Ptr<SequenceObjectContainer>& context, const Ptr<SequenceEventModuleContainer>& modules);
    void Abort(const Ptr<SequenceObjectContainer>& context, const Ptr<SequenceEventModuleContainer>& modules);

    float GetBeginTime() const { return m_BeginTime; }
    float GetEndTime() const { return m_EndTime; }
    void SetBeginTime(float time) { m_BeginTime = time; }
    void SetEndTime(float time) { m_EndTime = time; }
    void SetBeginFrame(float frame, float rate) { m_BeginTime = FrameToTime(frame, rate); }
    void SetEndFrame(float frame, float rate) { m_EndTime = FrameToTime(frame, rate); }
    static float FrameToTime(float frame, float rate) { return frame / rate; }
    /// With a tolerance of a thousandth of a frame.
    static int TimeToFrame(float time, float rate);
    int GetBeginFrame(float rate) const { return TimeToFrame(m_BeginTime, rate); }
    int GetEndFrame(float rate) const { return TimeToFrame(m_EndTime, rate); }
    /// At least 1.
    int GetTotalFrame(float rate) const;
    float GetTotalTime() const { return std::max(0.0f, m_EndTime - m_BeginTime); }
    float GetTime() const { return GetTotalTime(); }
    /// How far into the span a time lies, in [0, 1].
    float GetRate(float time) const;
    bool IsOneShot() const { return m_BeginTime == m_EndTime; }
    bool IsFull() const { return m_BeginTime > m_EndTime; }
    void Full();
    void FullReset(float clipLength);

    /// Editing: puts the times in order and above 0, before and after each move.
    void Consistency();
    void AddBegin(float frames, float rate);
    void AddEnd(float frames, float clipLength, float rate);
    void Add(float frames, float clipLength, float rate);

    /// How far the sequence had run past the begin time when the event began.
    float Forwarded() const { return m_Forwarded; }

protected:
    /// False, with out left empty, when the name is not stored. A stored object of another class throws.
    template <class T>
    bool TryResolve(PropertyId name, T& out) const {
        const Value* value = FindValue(name);
        if (!value) {
            out = T();
            return false;
        }
        if constexpr (Detail::IsPtr<T> || Detail::IsWeak<T>) {
            out = value->IsNone() ? T() : value->As<T>();
        } else {
            out = value->IsNone() ? T() : value->ConvertTo<T>();
        }
        return true;
    }
    template <class T>
    void SetValue(PropertyId name, const T& value) {
        if (const Ptr<SequenceObjectContainer> context = m_Context.Pin())
            context->SetReferenceValue(name, Value(value));
    }
    void RemoveValue(PropertyId name);

    template <class T>
    bool TryGetModule(Ptr<T>& module) const {
        const Ptr<SequenceEventModuleContainer> modules = m_ModuleContainer.Pin();
        return modules && modules->TryGet(module);
    }
    template <class T>
    Ptr<T> AttachModule(const Ptr<T>& module) {
        return m_ModuleContainer.Pin()->Attach(module);
    }
    Ptr<SequenceEventModuleContainer> Modules() const { return m_ModuleContainer.Pin(); }
    Ptr<SequenceObjectContainer> Context() const { return m_Context.Pin(); }

    /// The character of the call in progress; none before it has set up its player.
    Handle<Character> GetCharacter() const;
    /// The character's transform for an empty name, else its node of that name; a missing node is logged with the
    /// event, the node and the character, and gives none.
    Handle<Transform> FindNodeOrReport(const Character& character, const std::string& nodeName) const;
    /// The element that picks an effect's, a sound's or a shot's variant.
    ElementalType GetElementalType(const Handle<Character>& character) const;

    float m_BeginTime = 0;
    float m_EndTime = 0;

private:
    VELK_REFLECT(SequenceEvent);

    const Value* FindValue(PropertyId name) const;

    Weak<SequenceObjectContainer> m_Context;
    Weak<SequenceEventModuleContainer> m_ModuleContainer;
    float m_Forwarded = 0;
};

} // namespace Velk
