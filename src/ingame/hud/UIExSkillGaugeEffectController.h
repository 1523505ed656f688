#pragma once

#include "app/utility/coordination/Observers.h"
#include "engine/math/Curve.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

namespace Engine {
class RectTransform;
} // namespace Engine

namespace Velk {

class Character;
class ExtremeSkill;
class PlayerUnit;
class UIEffectController;

/// Makes the current player's EX points visibly travel: each hit that gains points flies particles from the struck
/// character to the main EX gauge, and the gauge is told to rise only as they land. Point changes that no flight
/// carries (a decrease, a reset) reach the gauge once a frame passes with no flight in the air. While paused, hits are
/// told to the gauge at once.
class UIExSkillGaugeEffectController : public Component {
public:
    VELK_MEMBER_ENUM(SkillEffectNotify, Update = 0);

    struct NotifyParam {
        virtual ~NotifyParam() = default;
    };
    struct UpdateNotifyParam final : NotifyParam {
        UpdateNotifyParam(float rate, int32_t emitter) : ExSkillGaugeRate(rate), EmitCharacterUniqueId(emitter) {}
        /// The EX point rate, 0 to 1.
        float ExSkillGaugeRate = 0;
        /// Whose gauge it is for; -1 for none.
        int32_t EmitCharacterUniqueId = -1;
    };
    using Observer = ObserverBase<const NotifyParam&, SkillEffectNotify>;
    class Subject final : public Object, public SubjectBase<Observer, const NotifyParam&, SkillEffectNotify> {};

    /// One flight in the air.
    struct HitChangeGauseInfo {
        Handle<Character> Target;
        float IncreaseRate = 0;
    };

    /// Where the flights land.
    void Setup(const Handle<RectTransform>& to);
    void SetPlayerUnit(const Ptr<PlayerUnit>& unit);
    void RegisterPlayer(const Handle<Character>& character);
    /// Stops following the character's points; the character stays remembered.
    void UnRegisterPlayer();
    void OnHitAttack(const Handle<Character>& target, float points);
    void OnChangeValue();
    /// Flies `rate` particles from the struck character to the gauge.
    void Execute(const Handle<Character>& target, float rate);
    /// Tells the gauge the present rate.
    void ForceUpdate();
    void Pause() { m_IsPause = true; }
    void Resume() { m_IsPause = false; }

    const Ptr<Subject>& SkillGaugeEffectSubject() const { return m_SkillGaugeEffectSubject; }
    std::size_t FlightCount() const { return m_HitChangeValueQueue.size(); }
    const std::vector<Handle<UIEffectController>>& Effects() const { return m_Effects; }

protected:
    void WhenDestroyed() override;
    void AfterFrameStep() override;

private:
    VELK_REFLECT(UIExSkillGaugeEffectController);

    int32_t EmitterId() const;
    float CurrentRate() const;
    void Notify(float rate);
    Vector2 LaunchPoint(const Character& target) const;
    Vector2 LandingPoint() const;
    Handle<UIEffectController> FreeInstance();
    void Land(const Handle<UIEffectController>& instance, float rate);

    Curve m_TrailAnimationCurve;
    float m_IncreaseEmissionScale = 0;
    float m_Duration = 1;
    Handle<UIEffectController> m_EffectTemplate;

    Ptr<Subject> m_SkillGaugeEffectSubject = Make<Subject>();
    std::vector<Handle<UIEffectController>> m_Effects;
    Handle<RectTransform> m_ToTransform;
    Handle<Character> m_CurrentPlayerCharacter;
    Ptr<ExtremeSkill> m_ExSkill;
    // Lists, which keep their room when emptied: a queue's blocks would come and go with every hit.
    std::vector<float> m_ChangeValueQueue;
    std::vector<HitChangeGauseInfo> m_HitChangeValueQueue;
    bool m_IsPause = false;
};

} // namespace Velk
