#pragma once

#include "engine/scene/Component.h"
#include "framework/binding/binders/Binder.h"
#include "framework/binding/binders/ContextBinder.h"
#include "framework/binding/commands/Command.h"

namespace Velk {

class SimpleAnimationController;
struct PassiveSkillStatusModel;

/// Lights the slots that received a skill one after another, then asks for the completion text and the monster's
/// motion, and reports that it is done.
class SkillTrainingIconDirection final : public Component {
public:
    static constexpr const char* PLAY_ANIMATION = "play";

    /// One slot to light: its place in the slot row and the slot as it is now.
    class IconParam final : public Object {
    public:
        IconParam(int32_t index, Ptr<PassiveSkillStatusModel> passiveSkillStatus)
            : Index(index), PassiveSkillStatus(std::move(passiveSkillStatus)) {}

        int32_t Index;
        Ptr<PassiveSkillStatusModel> PassiveSkillStatus;
    };

    /// The slots in playing order.
    class Param final : public Object {
    public:
        void Add(int32_t index, Ptr<PassiveSkillStatusModel> passiveSkillStatus) {
            Icons.push_back(Make<IconParam>(index, std::move(passiveSkillStatus)));
        }

        std::vector<Ptr<IconParam>> Icons;

    private:
        VELK_REFLECT(Param);
    };

    /// Shows each slot on the icon at its place and starts the sequence; one already running goes on beside it.
    void Play(const Ptr<Param>& param);
    /// Hides every light; a running sequence is not stopped.
    void Stop();

    Action<> OnRequestText;
    Action<> OnRequestMonsterMotion;
    Action<> OnComplete;

private:
    VELK_REFLECT(SkillTrainingIconDirection);

    Routine Sequence(Ptr<Param> param);

    std::vector<Handle<Nivora::DataBinding::ContextBinder>> m_Binders;
    std::vector<Handle<SimpleAnimationController>> m_Animations;
    float m_Delay = 0;
    float m_EffectInterval = 0;
    float m_TextDelay = 0;
    float m_MonsterMotionDelay = 0;
    float m_MonsterMotionWait = 0;
};

/// Plays the direction on its object when the bound parameter arrives, and stops it when it becomes none.
class SkillTrainingIconDirectionBinder final
    : public Nivora::DataBinding::Binder<Ptr<SkillTrainingIconDirection::Param>> {
    VELK_REFLECT(SkillTrainingIconDirectionBinder);
    void OnAwake() override;
    void OnValueChanged(const Ptr<SkillTrainingIconDirection::Param>& value) override;

    Handle<SkillTrainingIconDirection> m_Direction;
};

/// Calls the view model's event method of each moment of the direction on its object.
class SkillTrainingIconDirectionCompleteCommand final : public Nivora::DataBinding::Command {
    VELK_REFLECT(SkillTrainingIconDirectionCompleteCommand);
    void WhenCreated() override;
    void Run(const std::string& path);

    std::string TextEffectPath;
    std::string MonsterMotionPath;
    std::string CompletePath;
};

} // namespace Velk
