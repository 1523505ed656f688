#pragma once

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
class WeaponSpriteSet;
class Party;
class PlayerUnit;
class UIExSkillGaugeEffectController;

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

    /// The updaters of one binding.
    class PlayerGauge final {
    public:
        PlayerGauge(const Handle<Character>& character, const HPGaugeSet& hp, const SpGaugeSet& sp,
                    const CoolTimeGaugeSet& coolTime);
        void Dispose();
        void Pause();
        void Resume();
        bool CanChange() const { return m_CoolTimeGauge && m_CoolTimeGauge->CanChenge(); }

    private:
        Ptr<StatusGaugeUpdater> m_Hp;
        Ptr<StatusGaugeUpdater> m_Sp;
        Ptr<CoolTimeGaugeUpdater> m_CoolTimeGauge;
    };

    /// Binds the panel to a unit, dropping the previous binding first. Only the main panel gets the effect controller.
    void SetPlayerUnit(const Ptr<PlayerUnit>& unit, const Ptr<UIExSkillGaugeEffectController>& effects);
    /// From now on the callback gets the character's enchantment status every frame.
    void SetEnchantStatusChangeEvent(const Handle<Character>& character, Action<const EnchantStatus&> callback);
    void SetPartyChangeLock(bool locked);
    /// The flick skills.
    void SetSkillLock(bool locked);
    void SetExSkillLock(bool locked);
    void SetSkillGaugeLock(bool locked);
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
    void SetupIcons(const PlayerUnit& unit);
    /// Shows the unit's companions in the two slots, and sizes the panel by how many there are.
    void SetupOptionMonster(const Ptr<PlayerUnit>& unit);
    static void SetLook(const Handle<SceneObject>& look, bool locked);

    Handle<Image> m_Frame;
    Handle<RawImage> m_CharacterImage;
    Handle<Image> m_ElementIcon;
    Handle<Image> m_WeaponIcon;
    HPGaugeSet m_HpGaugeSet;
    SpGaugeSet m_SpGaugeSet;
    ExGaugeSet m_ExGaugeSet;
    CoolTimeGaugeSet m_CoolTimeGaugeSet;
    Handle<SceneObject> m_PartyChangeLockEffect;
    Handle<SceneObject> m_SkillLockEffect;
    Handle<SceneObject> m_SkillGaugeLockEffect;
    Handle<SceneObject> m_ExSkillLockEffect;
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
    Ptr<EnchantStatus> m_EnchantStatus;
    Action<const EnchantStatus&> m_OnUpdateEnchantStatus;
    bool m_IsPause = false;
};

} // namespace Velk
