/*
 * Plays the lighting of trained slots as a timed coroutine and reports its moments through three
 * actions. The binder starts it when a parameter arrives, Play first puts the new slot states on
 * the icons, and Sequence then runs the lights and raises the actions. The command listens to
 * those actions and executes a different path for each. The delays and the two lists come from
 * registered fields, and an icon's index addresses both lists, so binders and animations must
 * stand in the same order.
 */
#include "outgame/units/training/SkillTrainingIconDirection.h"

#include "app/animation/SimpleAnimationController.h"
#include "framework/binding/binders/ContextBinder.h"
#include "outgame/lists/abilities/AbilityIconViewModels.h"

namespace Velk {

VELK_REGISTER(SkillTrainingIconDirection) {
    VELK_FIELDS(m_Binders, m_Animations, m_Delay, m_EffectInterval, m_TextDelay, m_MonsterMotionDelay,
                m_MonsterMotionWait);
}
VELK_REGISTER(SkillTrainingIconDirection::Param) {}
VELK_REGISTER(SkillTrainingIconDirectionBinder) {}
VELK_REGISTER(SkillTrainingIconDirectionCompleteCommand) {
    VELK_FIELDS(TextEffectPath, MonsterMotionPath, CompletePath);
}

void SkillTrainingIconDirection::Play(const Ptr<Param>& param) {
    for (const Ptr<IconParam>& icon : param->Icons) {
        // A negative index turns into a huge unsigned value, so the single bounds check rejects -1
        // as well as an index past the end.
        const auto index = static_cast<std::size_t>(icon->Index);
        if (index >= m_Binders.size() || !m_Binders[index])
            continue;
        const Handle<Nivora::DataBinding::ContextBinder>& binder = m_Binders[index];
        Ptr<AbilitySummaryViewModel> summary = binder->BoundContext().As<AbilitySummaryViewModel>();
        // An existing summary is reused and only refilled; a new context is set just when the icon
        // has none of this type.
        if (!summary) {
            summary = Make<AbilitySummaryViewModel>();
            binder->SetContext(summary);
        }
        summary->Setup(icon->PassiveSkillStatus);
    }
    StartRoutine(Sequence(param));
}

void SkillTrainingIconDirection::Stop() {
    for (const Handle<SimpleAnimationController>& animation : m_Animations)
        if (animation)
            animation->GetSceneObject()->SetActive(false);
}

// The parameter is taken by value so that the coroutine keeps its own pointer across the waits.
Routine SkillTrainingIconDirection::Sequence(Ptr<Param> param) {
    if (m_Delay > 0)
        co_await WaitSeconds(m_Delay);
    for (const Ptr<IconParam>& icon : param->Icons) {
        const auto index = static_cast<std::size_t>(icon->Index);
        if (index < m_Animations.size() && m_Animations[index]) {
            m_Animations[index]->GetSceneObject()->SetActive(true);
            m_Animations[index]->Play(PLAY_ANIMATION);
        }
        // The interval also passes for an icon without an animation and after the last one: 3
        // icons at 0.2 seconds take 0.6 seconds before the text and motion delays begin.
        co_await WaitSeconds(m_EffectInterval);
    }
    const float text = m_TextDelay;
    const float motion = m_MonsterMotionDelay;
    // Both delays count from the end of the lights, so the second wait is only the difference.
    // With text at 1.0 and motion at 0.4, the motion is requested at 0.4 and the text 0.6 later.
    // Equal delays request the text first.
    if (text > motion) {
        co_await WaitSeconds(motion);
        OnRequestMonsterMotion();
        co_await WaitSeconds(text - motion);
        OnRequestText();
    } else if (text < motion) {
        co_await WaitSeconds(text);
        OnRequestText();
        co_await WaitSeconds(motion - text);
        OnRequestMonsterMotion();
    } else {
        co_await WaitSeconds(text);
        OnRequestText();
        OnRequestMonsterMotion();
    }
    // Counts from the later of the two requests, so OnComplete follows both in every case.
    if (m_MonsterMotionWait > 0)
        co_await WaitSeconds(m_MonsterMotionWait);
    OnComplete();
}

void SkillTrainingIconDirectionBinder::OnAwake() {
    m_Direction = GetComponent<SkillTrainingIconDirection>();
}

void SkillTrainingIconDirectionBinder::OnValueChanged(const Ptr<SkillTrainingIconDirection::Param>& value) {
    if (!m_Direction)
        return;
    if (value)
        m_Direction->Play(value);
    else
        m_Direction->Stop();
}

void SkillTrainingIconDirectionCompleteCommand::WhenCreated() {
    const Handle<SkillTrainingIconDirection> direction = GetComponent<SkillTrainingIconDirection>();
    if (!direction)
        return;
    direction->OnRequestText.Add(this, [this] { Run(TextEffectPath); });
    direction->OnRequestMonsterMotion.Add(this, [this] { Run(MonsterMotionPath); });
    direction->OnComplete.Add(this, [this] { Run(CompletePath); });
}

void SkillTrainingIconDirectionCompleteCommand::Run(const std::string& path) {
    // One command serves three paths, so the path has to be switched before each execution.
    ResetPath(path);
    Execute();
}

} // namespace Velk
