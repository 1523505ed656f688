#pragma once

#include "ingame/hud/UIExSkillGaugeEffectController.h"
#include "ingame/statuswindows/GaugeUpdaters.h"
#include "ingame/statuswindows/UIActiveOpmonStatus.h"

#include "data/party/PartyEnums.h"

#include "engine/scene/Component.h"

namespace Engine {
class Image;
class RawImage;
} // namespace Engine

namespace Velk {

class AdditionalEffectSpriteSet;
class ElementalSpriteSet;
class EnchantStatus;
class UIEnchantIconController;
class UIEnchantIconList;
class UIFlickSkillCondition;
class UILockStatusEffect;
class UILockStatusEffectController;
class WeaponSpriteSet;
class ExtremeSkill;
class Party;
class PlayerUnit;
class IconLoader;

/// One unit's panel of the battle HUD: its gauges of HP (with a damage gauge that follows late), SP and the party
/// change's cool time, and the looks that grey out what a status effect forbids.
class UIPlayerStatus : public Component {
public:
    /// The HP gauge with its number and edge marker.
    class HpGaugeAddTextUpdater final : public HpGaugeUpdater {
    public:
        HpGaugeAddTextUpdater(Ptr<CharacterStatus> status, const HPGaugeSet& set);
        void Dispose() override;

    private:
        void RegisterEvents() override;
        void UnregisterEvents() override;
        void Update() override;
        void OnUpdateHpWithText();
        void UpdateView();

        Handle<Text> m_Text;
        Handle<SceneObject> m_HpGaugeEdge;
    };

    /// The SP gauge with its number, its consumption gauge and edge marker.
    class SpGaugeAddTextUpdater final : public StatusGaugeUpdater {
    public:
        static constexpr const char* EFFECT_ANIMATION = "increase_eff";
        static constexpr float UNAVAILABLE_COLOR_ALPHA = 0.5f;
        static constexpr float AVAILABLE_COLOR_ALPHA = 1.0f;

        SpGaugeAddTextUpdater(Ptr<CharacterStatus> status, const SpGaugeSet& set, const Handle<Character>& character);
        void Dispose() override;

    private:
        void RegisterEvents() override;
        void UnregisterEvents() override;
        void Update() override;
        float GetRate() const override;
        void OnUpdateSp();
        void UpdateConsume(bool immediately, Action<> onComplete);
        void UpdateView();
        void PlayEdgeEffect();
        void StopEdgeEffect();

        Handle<UIGauge> m_SpConsumeGauge;
        Handle<Text> m_Text;
        Handle<SceneObject> m_SpGaugeEdge;
        Handle<UIEffectController> m_ConsumeGaugeEffect;
        SpGaugeSet set;
        std::vector<Ptr<ISkillModel>> m_Skills;
    };

    /// The EX gauge: the points, or while the skill runs the time left. On the main panel a gain shows only as the
    /// effect controller's particles land; elsewhere it follows the points.
    class ExtremeSkillGaugeUpdater final : public GaugeUpdater {
    public:
        static constexpr float DURATION = 0.3f;

        ExtremeSkillGaugeUpdater(const Handle<Character>& character, const ExGaugeSet& set,
                                 Ptr<UIExSkillGaugeEffectController::Subject> subject);
        void Dispose() override;
        void Pause() override;
        void Resume() override;
        /// Every frame: while the skill runs, the gauge shows the time left.
        void UpdateTimeLeft();
        bool IsPlayingExSkill() const { return m_IsPlayingExSkill; }

    private:
        void RegisterEvents() override;
        void UnregisterEvents() override;
        float GetRate() const override;
        void OnNotify(const UIExSkillGaugeEffectController::NotifyParam& parameter);
        void OnIncrease(float rate);
        void OnChangePoint();
        void OnDecrease();
        void RequestFilled();
        void OnFilled();
        void OnBegin();
        void OnEnd();
        void Rise(float rate);
        void UpdateEdgeView();
        void PlayEdgeEffect();
        void StopEdgeEffect(bool clear);
        bool IsFullAndIdle() const;

        Ptr<ExtremeSkill> m_ExtremeSkill;
        Handle<UIEffectController> m_FillGaugeEffect;
        Handle<UIEffectController> m_ActivateSkillEffect;
        Handle<SceneObject> m_ExGaugeEdge;
        Handle<UIEffectController> m_EdgeEffect;
        Handle<UIEffectController> m_DecreaseEdgeEffect;
        Ptr<Sprite> m_DecreaseSprite;
        Ptr<Sprite> m_OriginalSprite;
        Ptr<UIExSkillGaugeEffectController::Subject> m_TargetSubject;
        Ptr<UIExSkillGaugeEffectController::Observer> m_Observer;
        bool m_IsPlayingExSkill = false;
        int32_t m_UniqueId = 0;
    };

    /// The party change's cool time: full while dead, tinted during a wince cool time, and a ready effect.
    class CoolTimeGaugeUpdater final : public GaugeUpdater {
    public:
        CoolTimeGaugeUpdater(const Handle<Character>& character, const CoolTimeGaugeSet& set);
        bool CanChenge() const;

    private:
        void RegisterEvents() override;
        void UnregisterEvents() override;
        void Update() override;
        float GetRate() const override;
        bool IsDead() const;
        void ShowWince(bool wince);
        void OnReady();

        Handle<Character> m_Character;
        Handle<UIEffectController> m_EffectController;
        Ptr<Party> m_Party;
        bool m_PrevCanChange = false;
        Handle<SceneObject> m_ConditionIcon;
        Color m_GaugeDefaultColor;
        Color m_GaugeWinceColor;
    };

    /// Hands a character's enchantment status to a callback each time it is asked to.
    class EnchantStatusObserver final : public Object {
    public:
        explicit EnchantStatusObserver(Ptr<EnchantStatus> status) : m_EnchantStatus(std::move(status)) {}
        /// Replaces the callback.
        void SetEvent(Action<const EnchantStatus&> callback) { m_OnUpdate = std::move(callback); }
        /// Calls the callback with the status, when both are there.
        void Update() const;

    private:
        Ptr<EnchantStatus> m_EnchantStatus;
        Action<const EnchantStatus&> m_OnUpdate;
    };

    /// The updaters of one binding.
    class PlayerGauge final {
    public:
        PlayerGauge(const Handle<Character>& character, const HPGaugeSet& hp, const SpGaugeSet& sp,
                    const ExGaugeSet& ex, const CoolTimeGaugeSet& coolTime,
                    const Ptr<UIExSkillGaugeEffectController::Subject>& subject);
        void Dispose();
        void Pause();
        void Resume();
        /// The step of every frame.
        void Update();
        bool HasExSkill() const { return static_cast<bool>(m_ExtremeSkill); }
        bool CanChange() const { return m_CoolTimeGauge && m_CoolTimeGauge->CanChenge(); }

    private:
        Ptr<StatusGaugeUpdater> m_Hp;
        Ptr<StatusGaugeUpdater> m_Sp;
        Ptr<ExtremeSkillGaugeUpdater> m_ExtremeSkill;
        Ptr<CoolTimeGaugeUpdater> m_CoolTimeGauge;
    };

    /// Binds the panel to a unit, dropping the previous binding first. Only the main panel gets the effect controller.
    void SetPlayerUnit(const Ptr<PlayerUnit>& unit, const Handle<UIExSkillGaugeEffectController>& effects);
    /// Binds a unit of another player: only its gauges, which follow its points directly.
    void SetRemotePlayerUnit(const Ptr<PlayerUnit>& unit);
    /// From now on the callback gets the character's enchantment status every frame.
    void SetEnchantStatusChangeEvent(const Handle<Character>& character, Action<const EnchantStatus&> callback);
    /// The four lock looks of the bound unit: none before the first binding of a party unit. Its `Skill` slot greys
    /// the flick skills and its `ExSkill` slot the extreme skill.
    const Ptr<UILockStatusEffectController>& LockEffectController() const { return m_LockEffectController; }
    /// Passes a change of the user flags to the flick-skill condition, when the panel has one.
    void OnUpdateUserFlag();
    /// Places the edge markers at once.
    void ForceUpdatePosition();
    void Pause();
    void Resume();
    void OnClick();

    const Ptr<PlayerUnit>& Unit() const { return m_Unit; }
    const Handle<UIActiveOpmonStatus>& OpmonSlot(OptionMonsterStandType stand) const {
        return stand == OptionMonsterStandType::Right ? m_Opmon2 : m_Opmon1;
    }

    /// Raised by a tap on the frame.
    Action<> onClick;
    /// Raised by a tap on a panel without an extreme-skill gauge.
    Action<> OnChangePlayer;

protected:
    void WhenDestroyed() override { Release(); }
    void UpdateStep() override;

private:
    VELK_REFLECT(UIPlayerStatus);

    void Release();
    void LoadCharacterIcon(const PlayerUnit& unit);
    /// The element and weapon icons.
    void SetupIcons(const PlayerUnit& unit);
    /// Shows the unit's companions in the two slots, and sizes the panel by how many there are.
    void SetupOptionMonster(const Ptr<PlayerUnit>& unit);
    void WhenCreated() override;

    Handle<Image> m_Frame;
    Handle<RawImage> m_CharacterImage;
    Handle<Image> m_ElementIcon;
    Handle<Image> m_WeaponIcon;
    HPGaugeSet m_HpGaugeSet;
    SpGaugeSet m_SpGaugeSet;
    ExGaugeSet m_ExGaugeSet;
    CoolTimeGaugeSet m_CoolTimeGaugeSet;
    Handle<UILockStatusEffect> m_PartyChangeLockEffect;
    /// The slots are crossed: this one greys the extreme skill, `m_ExSkillLockEffect` the flick skills.
    Handle<UILockStatusEffect> m_SkillLockEffect;
    Handle<UILockStatusEffect> m_SkillGaugeLockEffect;
    Handle<UILockStatusEffect> m_ExSkillLockEffect;
    Ptr<ElementalSpriteSet> m_ElementSpriteSet;
    Ptr<WeaponSpriteSet> m_WeaponSpriteSet;
    Ptr<AdditionalEffectSpriteSet> m_AdditionalEffectSpriteSet;
    Handle<UIEnchantIconList> m_EnchantIconList;
    Handle<UIFlickSkillCondition> m_FlickSkillCondition;
    Handle<UIActiveOpmonStatus> m_Opmon1;
    Handle<UIActiveOpmonStatus> m_Opmon2;
    std::vector<float> m_OpmonCountToWidth;
    OpmonSkill m_OpmonSkill;

    Ptr<PlayerUnit> m_Unit;
    Ptr<UIEnchantIconController> m_EnchantIconController;
    std::unique_ptr<PlayerGauge> m_PlayerGauge;
    Ptr<EnchantStatusObserver> m_EnchantStatusObserver;
    Ptr<UILockStatusEffectController> m_LockEffectController;
    Ptr<IconLoader> m_IconLoader;
    bool m_IsPause = false;
};

} // namespace Velk
