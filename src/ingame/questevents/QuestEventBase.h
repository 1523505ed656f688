#pragma once

#include "app/utility/diagnostics/VelkLog.h"
#include "data/RecordsFwd.h"
#include "data/gimmicks/GimmickEnums.h"
#include "data/stages/QuestEventModel.h"
#include "engine/math/Vector3.h"

namespace Velk {

class AttackCollider;

/// Tags an event class with the type that it serves, and with the label and order under which the editing tools list
/// it; the hundreds of the order group the kinds. The client itself never reads it.
struct QuestEventHeaderAttribute {
    QuestEventType Type{};
    std::string Label;
    int32_t Order = 0;
};

/// One step of a floor's event graph. It completes only through `CompleteEvent`, registers its listeners and routines
/// on entry and removes them in `OnExit`.
class QuestEventBase : public Object {
public:
    explicit QuestEventBase(Ptr<QuestEventModel> model) : m_QuestEventModel(std::move(model)) {}

    const Ptr<QuestEventModel>& Model() const { return m_QuestEventModel; }

    /// Entered and completed within the call that starts it.
    virtual bool IsImmediateEvent() const { return false; }
    virtual void OnEnter() {}
    virtual void OnExit() {}
    /// Asks the manager to exit this event and start its successor.
    virtual void CompleteEvent();

    /// Whether a talk or a dialog may start now: in play, the fade held out or clear, the in-game or home screen on
    /// top, no map name or quest popup, and the scene manager idle.
    static bool IsTalkStart();
    /// Ends when a talk or dialog may be shown.
    static Routine WaitShowPossible();

    /// The talks of the quest's episode of that id, when it is a talk in the quest.
    void StartTalkCutIn(int64_t questTalkEpisodeId) const;
    /// Queues the episode's talks; the last message added carries `onComplete`, which is called at once when no
    /// message was added.
    static void StartTalkCutIn(const Ptr<QuestEpisodeModel>& episode, Action<> onComplete);
    /// Waits until the popup controller is set up, then starts the talks.
    Routine DoStartTalkCutIn(int64_t questTalkEpisodeId);

    /// A trigger volume from the attack collider cache, on layer 0, hitting the player's layer only: a sphere of
    /// radius `size.x` for the sphere and cylinder kinds, else a box. Give it back with ReturnEventCollider.
    static Handle<AttackCollider> GetEventCollider(GimmickCollisionType collisionType, Vector3 center, Vector3 size,
                                                   Vector3 position, Vector3 rotation, bool& isSphere);
    static void ReturnEventCollider(const Handle<AttackCollider>& collider, bool isSphere);

protected:
    static Logging::LogContext& Log() { return VelkLog::System(); }

private:
    Ptr<QuestEventModel> m_QuestEventModel;
};

/// An event with its typed parameter, taken once when it is made. A parameter that does not decode gives a default
/// record and a warning.
template <class TParam>
class QuestEventOf : public QuestEventBase {
public:
    explicit QuestEventOf(Ptr<QuestEventModel> model) : QuestEventBase(std::move(model)), Param(ReadParam(*Model())) {}

    const Ptr<TParam> Param;

private:
    static Ptr<TParam> ReadParam(const QuestEventModel& model) {
        try {
            if (Ptr<TParam> param = model.GetParam<TParam>())
                return param;
        } catch (const std::exception& error) {
            // A parameter record without fields may travel as no text at all.
            if (!model.Param.empty())
                VELK_LOG_WARNING(Log(), "The parameter of quest event {0} does not decode: {1}", model.QuestEventId,
                                 error.what());
            return Make<TParam>();
        }
        VELK_LOG_WARNING(Log(), "The parameter of quest event {0} does not decode as its type's", model.QuestEventId);
        return Make<TParam>();
    }
};

} // namespace Velk
