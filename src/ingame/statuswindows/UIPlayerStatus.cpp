/*
 * Keeps one unit's battle panel in step with its character. Binding a unit first releases the
 * previous binding, then builds a set of gauge updaters that listen to status, extreme-skill and
 * party events. Their handlers compare the current rate with what the gauge still shows, so a fall
 * and a rise can look different. The per-frame step does little: it redraws the extreme skill's
 * time left and feeds the enchantment callback. The pause flag belongs to the panel and outlives a
 * binding, so gauges built during a pause are paused at once.
 */
#include "ingame/statuswindows/UIPlayerStatus.h"

#include "actors/character/Character.h"
#include "actors/party/Party.h"
#include "actors/party/PlayerUnit.h"
#include "actors/skills/ExtremeSkill.h"
#include "app/animation/SimpleAnimationController.h"
#include "app/widgets/gauges/UIGauge.h"
#include "app/widgets/gauges/UIGaugeEdges.h"
#include "app/widgets/icons/SpriteSets.h"
#include "combat/damage/Dead.h"
#include "combat/enchant/EnchantStatus.h"
#include "combat/enchant/UIEnchantIcons.h"
#include "combat/status/CharacterStatus.h"
#include "data/characters/CharacterRecords.h"
#include "data/characters/PlayableCharacterModel.h"
#include "data/characters/UserCharacterModel.h"
#include "data/monsters/UserOptionMonsterModel.h"
#include "data/party/UserPartyUnitModel.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "ingame/flow/InGameManager.h"
#include "ingame/hud/UILockStatusEffect.h"
#include "ingame/statuswindows/UIFlickSkillCondition.h"
#include "outgame/lists/MountTypeExtension.h"
#include "outgame/thumbnails/IconLoader.h"
#include "presentation/effects/ui/UIEffectController.h"
#include "presentation/sound/SoundIds.h"
#include "presentation/sound/SoundManager.h"

namespace Velk {

VELK_REGISTER(UIPlayerStatus) {
    VELK_FIELDS(m_Frame, m_CharacterImage, m_ElementIcon, m_WeaponIcon, m_HpGaugeSet, m_SpGaugeSet, m_ExGaugeSet,
                m_CoolTimeGaugeSet, m_PartyChangeLockEffect, m_SkillLockEffect, m_SkillGaugeLockEffect,
                m_ExSkillLockEffect, m_ElementSpriteSet, m_WeaponSpriteSet, m_AdditionalEffectSpriteSet,
                m_EnchantIconList, m_FlickSkillCondition, m_Opmon1, m_Opmon2, m_OpmonCountToWidth, m_OpmonSkill);
    VELK_METHODS(OnClick);
}

namespace {

// The trailing SP gauge waits for the reserve and then moves for the duration, so after a spend it
// settles about 1.0 + 0.15 = 1.15 seconds later.
constexpr float SP_CONSUME_DURATION = 0.15f;
constexpr float SP_CONSUME_RESERVE = 1.0f;
/// The party can change again.
constexpr int COOL_TIME_READY_SE = 3020021;

// Ignores an empty handle and calls SetActive only on a real change, so the updaters can call it
// on each refresh without toggling the object again.
void Show(const Handle<SceneObject>& object, bool shown) {
    if (object && object->IsActiveSelf() != shown)
        object->SetActive(shown);
}

} // namespace

// HP with its number

UIPlayerStatus::HpGaugeAddTextUpdater::HpGaugeAddTextUpdater(Ptr<CharacterStatus> status, const HPGaugeSet& set)
    : HpGaugeUpdater(std::move(status), set), m_Text(set.HpText), m_HpGaugeEdge(set.Edge) {
    // Writes the number at once, since the events report only later changes.
    if (m_Text && m_TargetStatus)
        m_Text->SetText(std::to_string(m_TargetStatus->Hp()));
    // The marker starts hidden; the first UpdateView decides whether it belongs on screen.
    Show(m_HpGaugeEdge, false);
}

// Subscribes one combined handler for gauge and number. UnregisterEvents must name the same
// method, or the subscription would stay behind.
void UIPlayerStatus::HpGaugeAddTextUpdater::RegisterEvents() {
    if (m_TargetStatus)
        m_TargetStatus->onUpdateHp.Add(this, &HpGaugeAddTextUpdater::OnUpdateHpWithText);
}

void UIPlayerStatus::HpGaugeAddTextUpdater::UnregisterEvents() {
    if (m_TargetStatus)
        m_TargetStatus->onUpdateHp.Remove(this, &HpGaugeAddTextUpdater::OnUpdateHpWithText);
}

// As this is the handler subscribed here, it has to call OnUpdateHp itself; without that call the
// number would change while the gauge stood still.
void UIPlayerStatus::HpGaugeAddTextUpdater::OnUpdateHpWithText() {
    OnUpdateHp();
    UpdateView();
}

void UIPlayerStatus::HpGaugeAddTextUpdater::Update() {
    HpGaugeUpdater::Update();
    UpdateView();
}

void UIPlayerStatus::HpGaugeAddTextUpdater::UpdateView() {
    if (!m_TargetStatus)
        return;
    const int hp = m_TargetStatus->Hp();
    if (m_Text)
        m_Text->SetText(std::to_string(hp));
    // The marker shows strictly between empty and full: 350 of 1000 HP shows it, 0 or 1000 hides
    // it.
    Show(m_HpGaugeEdge, hp != m_TargetStatus->HpMax() && hp != 0);
}

// Finishes a damage gauge movement that may still be under way, so it does not run on after the
// binding is gone.
void UIPlayerStatus::HpGaugeAddTextUpdater::Dispose() {
    HpGaugeUpdater::Dispose();
    if (m_DamageGauge)
        m_DamageGauge->CompleteTween(false);
}

// SP with its number

UIPlayerStatus::SpGaugeAddTextUpdater::SpGaugeAddTextUpdater(Ptr<CharacterStatus> status, const SpGaugeSet& spSet,
                                                             const Handle<Character>& character)
    : StatusGaugeUpdater(spSet.SpGauge, std::move(status)), m_SpConsumeGauge(spSet.SpConsumeGauge),
      m_Text(spSet.SpText), m_SpGaugeEdge(spSet.Edge), m_ConsumeGaugeEffect(spSet.ConsumeGaugeEdgeEffect), set(spSet),
      m_Skills(SpGaugeUpdater::SkillsOf(character)) {
    if (m_Text && m_TargetStatus)
        m_Text->SetText(std::to_string(m_TargetStatus->Sp()));
    // Jumps the consumption gauge to the present SP and stops the edge effect through the
    // callback, so a new binding does not start with a trailing part left from the previous unit.
    UpdateConsume(true, {this, &SpGaugeAddTextUpdater::StopEdgeEffect});
    Show(m_SpGaugeEdge, false);
}

float UIPlayerStatus::SpGaugeAddTextUpdater::GetRate() const {
    return m_TargetStatus ? m_TargetStatus->SpRate() : 0;
}

void UIPlayerStatus::SpGaugeAddTextUpdater::RegisterEvents() {
    if (m_TargetStatus)
        m_TargetStatus->onUpdateSp.Add(this, &SpGaugeAddTextUpdater::OnUpdateSp);
}

void UIPlayerStatus::SpGaugeAddTextUpdater::UnregisterEvents() {
    if (m_TargetStatus)
        m_TargetStatus->onUpdateSp.Remove(this, &SpGaugeAddTextUpdater::OnUpdateSp);
}

// Both comparisons must come before SetValue, because they read the old fill. If the gauge shows
// 0.8 and the rate falls to 0.5, spent is true: the main gauge jumps to 0.5, the edge effect
// plays, and the consumption gauge stays at 0.8 before shrinking to 0.5. A rise to 0.9 sets gained
// instead, and the consumption gauge jumps along. Without a gauge both are false.
void UIPlayerStatus::SpGaugeAddTextUpdater::OnUpdateSp() {
    const float rate = GetRate();
    const bool spent = m_Gauge && m_Gauge->IsFillAmountGreaterThan(rate);
    const bool gained = m_Gauge && m_Gauge->IsFillAmountLessThan(rate);
    if (m_Gauge)
        m_Gauge->SetValue(rate, 0);
    // This second gauge carries the same rate as the main one, so both have to be written together
    // here and in Update.
    if (set.SpGaugeEffect)
        set.SpGaugeEffect->SetValue(rate, 0);
    if (spent)
        PlayEdgeEffect();
    // The animation is skipped while its object is hidden, by itself or through a parent.
    if (gained && set.SpGaugeEffectAnimation && set.SpGaugeEffectAnimation->GetSceneObject()->IsActiveInHierarchy())
        set.SpGaugeEffectAnimation->Play(EFFECT_ANIMATION);
    UpdateConsume(gained, {this, &SpGaugeAddTextUpdater::StopEdgeEffect});
    UpdateView();
}

void UIPlayerStatus::SpGaugeAddTextUpdater::UpdateConsume(bool immediately, Action<> onComplete) {
    if (!m_SpConsumeGauge)
        return;
    // The mask covers the complement of the SP: at a rate of 0.7 it is set to 0.3. It changes at
    // once, even when the consumption gauge itself is delayed.
    const float rate = GetRate();
    if (set.SpConsumeGaugeMask)
        set.SpConsumeGaugeMask->SetValue(1 - rate, 0);
    // There is no tween to report its end on this path, so the callback is called by hand.
    if (immediately) {
        m_SpConsumeGauge->SetValue(rate, 0);
        onComplete();
        return;
    }
    // The spent part stays for about a second, then shrinks.
    m_SpConsumeGauge->SetValue(rate, SP_CONSUME_DURATION, SP_CONSUME_RESERVE, std::move(onComplete));
}

void UIPlayerStatus::SpGaugeAddTextUpdater::Update() {
    StatusGaugeUpdater::Update();
    if (set.SpGaugeEffect)
        set.SpGaugeEffect->SetValue(GetRate(), 0);
    // A full refresh shows no trailing part. The empty callback means it does not stop the edge
    // effect either.
    UpdateConsume(true, {});
    UpdateView();
}

void UIPlayerStatus::SpGaugeAddTextUpdater::UpdateView() {
    if (!m_TargetStatus)
        return;
    const int sp = m_TargetStatus->Sp();
    if (m_Text)
        m_Text->SetText(std::to_string(sp));
    Show(m_SpGaugeEdge, sp != m_TargetStatus->SpMax() && sp != 0);
    // Whether a skill can be used depends on the SP, so the look is applied again with each
    // refresh. The skill list itself is read once, in the constructor.
    if (m_Gauge)
        SpGaugeUpdater::ApplyUsableLook(*m_Gauge, *m_TargetStatus, m_Skills);
}

void UIPlayerStatus::SpGaugeAddTextUpdater::PlayEdgeEffect() {
    // Nothing new starts while the updater is paused. An effect without a name is neither played
    // here nor stopped in StopEdgeEffect.
    if (!IsPause() && m_ConsumeGaugeEffect && !m_ConsumeGaugeEffect->EffectName().empty())
        m_ConsumeGaugeEffect->Play(false);
}

void UIPlayerStatus::SpGaugeAddTextUpdater::StopEdgeEffect() {
    if (m_ConsumeGaugeEffect && !m_ConsumeGaugeEffect->EffectName().empty())
        m_ConsumeGaugeEffect->Stop(true);
}

void UIPlayerStatus::SpGaugeAddTextUpdater::Dispose() {
    StatusGaugeUpdater::Dispose();
    if (m_SpConsumeGauge)
        m_SpConsumeGauge->CompleteTween(false);
}

// The EX gauge

UIPlayerStatus::ExtremeSkillGaugeUpdater::ExtremeSkillGaugeUpdater(const Handle<Character>& character,
                                                                   const ExGaugeSet& set,
                                                                   Ptr<UIExSkillGaugeEffectController::Subject> subject)
    : GaugeUpdater(set.ExtremeSkillGauge), m_ExtremeSkill(character ? character->GetModule<ExtremeSkill>() : nullptr),
      m_FillGaugeEffect(set.FillGaugeEffect), m_ActivateSkillEffect(set.ActivateSkillEffect),
      m_ExGaugeEdge(set.GaugeEdge), m_EdgeEffect(set.EdgeEffect), m_DecreaseEdgeEffect(set.DecreaseEdgeEffect),
      m_DecreaseSprite(set.DecreaseSprite), m_OriginalSprite(set.OriginalSprite), m_TargetSubject(std::move(subject)),
      m_UniqueId(character ? character->UniqueId() : 0) {
    // The previous binding may have ended during a running skill and left the decrease sprite and
    // effect on the shared image, so both are reset even when this character has no extreme skill.
    ChangeImageSprite(m_OriginalSprite);
    if (m_DecreaseEdgeEffect)
        m_DecreaseEdgeEffect->Stop(true);
    if (!m_ExtremeSkill)
        return;
    if (m_ExtremeSkill->IsActive()) // the skill runs already
        OnBegin();
    // A character bound with full points raises no event for it, so the full state is requested
    // here.
    if (m_ExtremeSkill->IsMaxPoint())
        RequestFilled();
    UpdateEdgeView();
    StopEdgeEffect(true);
}

// The same gauge has two sources. OnBegin switches it to the time left and OnEnd back to the
// points, both through m_IsPlayingExSkill.
float UIPlayerStatus::ExtremeSkillGaugeUpdater::GetRate() const {
    if (!m_ExtremeSkill)
        return 0;
    return m_IsPlayingExSkill ? m_ExtremeSkill->GetTimeLeftRate() : m_ExtremeSkill->GetPointRate();
}

void UIPlayerStatus::ExtremeSkillGaugeUpdater::RegisterEvents() {
    if (!m_ExtremeSkill)
        return;
    // The subject decides how gains arrive. With one, OnNotify raises the gauge and checks for the
    // maximum itself, so onMaxPoint is not subscribed and onChangePoint serves falls alone.
    // Without one, the skill's own events drive rises, falls and the full state. Subscribing both
    // ways would show each gain twice.
    if (m_TargetSubject) {
        m_Observer = Make<UIExSkillGaugeEffectController::Observer>(
            Action<const UIExSkillGaugeEffectController::NotifyParam&>(this, &ExtremeSkillGaugeUpdater::OnNotify),
            UIExSkillGaugeEffectController::SkillEffectNotify::Update);
        m_TargetSubject->AddObserver(m_Observer);
        m_ExtremeSkill->onChangePoint.Add(this, &ExtremeSkillGaugeUpdater::OnDecrease);
    } else {
        m_ExtremeSkill->onMaxPoint.Add(this, &ExtremeSkillGaugeUpdater::RequestFilled);
        m_ExtremeSkill->onChangePoint.Add(this, &ExtremeSkillGaugeUpdater::OnChangePoint);
    }
    m_ExtremeSkill->onPlayExtremeSkill.Add(this, &ExtremeSkillGaugeUpdater::OnBegin);
    m_ExtremeSkill->onEndExtremeSkill.Add(this, &ExtremeSkillGaugeUpdater::OnEnd);
}

// Removes by owner instead of by method, so the same lines undo either set of subscriptions made
// in RegisterEvents.
void UIPlayerStatus::ExtremeSkillGaugeUpdater::UnregisterEvents() {
    if (!m_ExtremeSkill)
        return;
    if (m_TargetSubject && m_Observer)
        m_TargetSubject->RemoveObserver(m_Observer);
    m_Observer = nullptr;
    m_ExtremeSkill->onChangePoint.RemoveAll(this);
    m_ExtremeSkill->onMaxPoint.RemoveAll(this);
    m_ExtremeSkill->onPlayExtremeSkill.RemoveAll(this);
    m_ExtremeSkill->onEndExtremeSkill.RemoveAll(this);
}

// The subject's messages can concern other characters, so the unique id is compared; without that
// test, one character's gain would raise this gauge too. Messages of another type make the cast
// null and are dropped.
void UIPlayerStatus::ExtremeSkillGaugeUpdater::OnNotify(const UIExSkillGaugeEffectController::NotifyParam& parameter) {
    const auto* update = dynamic_cast<const UIExSkillGaugeEffectController::UpdateNotifyParam*>(&parameter);
    if (update && update->EmitCharacterUniqueId == m_UniqueId)
        OnIncrease(update->ExSkillGaugeRate);
}

// The edge effect runs for as long as the gauge moves: it starts here and the tween's end callback
// stops it without clearing.
void UIPlayerStatus::ExtremeSkillGaugeUpdater::Rise(float rate) {
    PlayEdgeEffect();
    if (m_Gauge)
        m_Gauge->SetValue(rate, DURATION, 0, {this, [this] { StopEdgeEffect(false); }});
}

// The gauge rises to the rate carried by the message, whereas the check for the maximum asks the
// skill itself.
void UIPlayerStatus::ExtremeSkillGaugeUpdater::OnIncrease(float rate) {
    UpdateEdgeView();
    Rise(rate);
    SoundManager::PlaySEforUX(SE_ID::FILL_EX_SKILL);
    if (m_ExtremeSkill && m_ExtremeSkill->IsMaxPoint())
        RequestFilled();
}

// The fall is detected before the gauge is written. It can be true only when m_Gauge is set, which
// is why the branch below uses the gauge unchecked. A fall jumps; a rise or an unchanged rate goes
// through Rise.
void UIPlayerStatus::ExtremeSkillGaugeUpdater::OnChangePoint() {
    const float rate = GetRate();
    const bool fell = m_Gauge && m_Gauge->IsFillAmountGreaterThan(rate);
    UpdateEdgeView();
    if (fell)
        m_Gauge->SetValue(rate, 0);
    else
        Rise(rate);
}

void UIPlayerStatus::ExtremeSkillGaugeUpdater::OnDecrease() {
    // Rises come only as the particles land.
    const float rate = GetRate();
    if (m_Gauge && m_Gauge->IsFillAmountGreaterThan(rate))
        m_Gauge->SetValue(rate, 0);
}

// The constructor, the onMaxPoint event and OnIncrease all reach the full state through this one
// request.
void UIPlayerStatus::ExtremeSkillGaugeUpdater::RequestFilled() {
    Execute({this, &ExtremeSkillGaugeUpdater::OnFilled});
}

void UIPlayerStatus::ExtremeSkillGaugeUpdater::OnFilled() {
    Show(m_ExGaugeEdge, false);
    SoundManager::PlaySEforUX(SE_ID::AVAILABLE_EX_SKILL);
    if (m_FillGaugeEffect)
        m_FillGaugeEffect->Play(false);
}

// Replaces the look of a charged gauge with that of a draining one. Once the flag is set, GetRate
// returns the time left, and UpdateTimeLeft begins to write the gauge each frame.
void UIPlayerStatus::ExtremeSkillGaugeUpdater::OnBegin() {
    Show(m_ExGaugeEdge, true);
    if (m_ActivateSkillEffect)
        m_ActivateSkillEffect->Play();
    if (m_FillGaugeEffect)
        m_FillGaugeEffect->Stop(true);
    StopEdgeEffect(true);
    if (m_DecreaseEdgeEffect)
        m_DecreaseEdgeEffect->Play(false);
    ChangeImageSprite(m_DecreaseSprite);
    m_IsPlayingExSkill = true;
}

void UIPlayerStatus::ExtremeSkillGaugeUpdater::UpdateTimeLeft() {
    if (!m_IsPlayingExSkill)
        return;
    // A point change during the skill can hide the marker through UpdateEdgeView, since that
    // method looks at the points and not at the time left. Showing it again here keeps it visible
    // while the gauge drains.
    Show(m_ExGaugeEdge, true);
    if (m_Gauge)
        m_Gauge->SetValue(GetRate(), 0);
}

// Undoes the look set by OnBegin and hands the gauge back to the points. The fill is not written
// here; the next point change or particle message does that.
void UIPlayerStatus::ExtremeSkillGaugeUpdater::OnEnd() {
    if (m_DecreaseEdgeEffect)
        m_DecreaseEdgeEffect->Stop(true);
    Show(m_ExGaugeEdge, false);
    ChangeImageSprite(m_OriginalSprite);
    m_IsPlayingExSkill = false;
}

void UIPlayerStatus::ExtremeSkillGaugeUpdater::UpdateEdgeView() {
    if (m_ExtremeSkill)
        Show(m_ExGaugeEdge, !m_ExtremeSkill->IsPointEmpty() && !m_ExtremeSkill->IsMaxPoint());
}

void UIPlayerStatus::ExtremeSkillGaugeUpdater::PlayEdgeEffect() {
    if (!IsPause() && m_EdgeEffect)
        m_EdgeEffect->Play(false);
}

void UIPlayerStatus::ExtremeSkillGaugeUpdater::StopEdgeEffect(bool clear) {
    if (m_EdgeEffect)
        m_EdgeEffect->Stop(clear);
}

// True when the points are full but the fill effect is not emitting. It also proves that
// m_FillGaugeEffect is set, so Pause and Resume may use it without a check of their own.
bool UIPlayerStatus::ExtremeSkillGaugeUpdater::IsFullAndIdle() const {
    return m_ExtremeSkill && m_FillGaugeEffect && !m_FillGaugeEffect->IsEmitting() && m_ExtremeSkill->IsMaxPoint();
}

void UIPlayerStatus::ExtremeSkillGaugeUpdater::Pause() {
    GaugeUpdater::Pause();
    // A stopped effect does not start again by itself when its object is shown again.
    if (IsFullAndIdle())
        m_FillGaugeEffect->Stop(true);
}

void UIPlayerStatus::ExtremeSkillGaugeUpdater::Resume() {
    GaugeUpdater::Resume();
    if (IsFullAndIdle())
        m_FillGaugeEffect->Play(false);
}

// The effects belong to the panel and are used again by the next binding, so they are stopped with
// clearing; otherwise the next unit could appear with this one's glow.
void UIPlayerStatus::ExtremeSkillGaugeUpdater::Dispose() {
    GaugeUpdater::Dispose();
    if (m_FillGaugeEffect)
        m_FillGaugeEffect->Stop(true);
    if (m_ActivateSkillEffect)
        m_ActivateSkillEffect->Stop(true);
}

// The party change's cool time

UIPlayerStatus::CoolTimeGaugeUpdater::CoolTimeGaugeUpdater(const Handle<Character>& character,
                                                           const CoolTimeGaugeSet& set)
    : GaugeUpdater(set.CoolTimeGauge), m_Character(character), m_EffectController(set.CompleteEffect),
      m_Party(character ? character->GetModule<Party>() : nullptr), m_ConditionIcon(set.GaugeConditionIcon),
      m_GaugeDefaultColor(set.GaugeDefaultColor), m_GaugeWinceColor(set.GaugeWinceColor) {
    // Taking the present state as the previous one keeps a character who can already change from
    // triggering the ready sound and effect on the first Update.
    m_PrevCanChange = m_Party && m_Party->CanChange();
    if (IsDead() || m_PrevCanChange)
        ShowWince(false);
    else
        ShowWince(m_Party && m_Party->IsWinceCoolTime());
}

bool UIPlayerStatus::CoolTimeGaugeUpdater::IsDead() const {
    return m_Character && m_Character->IsDead();
}

bool UIPlayerStatus::CoolTimeGaugeUpdater::CanChenge() const {
    return m_Party && m_Party->CanChange();
}

// The rate is what remains of the cool time, so the gauge empties as the change comes nearer.
// Death overrides it with a full gauge, and a character without a party module shows 0.
float UIPlayerStatus::CoolTimeGaugeUpdater::GetRate() const {
    if (IsDead())
        return 1;
    return m_Party ? m_Party->RemainingCoolTimeRate() : 0;
}

// Colour and icon change together, which lets Update read the icon's active flag as the wince
// state now on display.
void UIPlayerStatus::CoolTimeGaugeUpdater::ShowWince(bool wince) {
    if (m_Gauge && m_Gauge->GaugeImage())
        m_Gauge->GaugeImage()->SetColor(wince ? m_GaugeWinceColor : m_GaugeDefaultColor);
    Show(m_ConditionIcon, wince);
}

void UIPlayerStatus::CoolTimeGaugeUpdater::RegisterEvents() {
    if (m_Party)
        m_Party->onChangeCoolTime.Add(this, &CoolTimeGaugeUpdater::Update);
}

void UIPlayerStatus::CoolTimeGaugeUpdater::UnregisterEvents() {
    if (m_Party)
        m_Party->onChangeCoolTime.Remove(this, &CoolTimeGaugeUpdater::Update);
}

void UIPlayerStatus::CoolTimeGaugeUpdater::Update() {
    GaugeUpdater::Update();
    if (!m_Party)
        return;
    const bool canChange = m_Party->CanChange();
    // Changes the tint only when the displayed state differs from the party's. A dead character,
    // or one who can already change, is left out.
    if (!IsDead() && !canChange && m_ConditionIcon && m_ConditionIcon->IsActiveSelf() != m_Party->IsWinceCoolTime())
        ShowWince(m_Party->IsWinceCoolTime());
    // Fires on the step from not ready to ready. If CanChange reads false, false, true, true over
    // four updates, the effect is requested once, at the third.
    if (!m_PrevCanChange && canChange) {
        Execute({this, &CoolTimeGaugeUpdater::OnReady});
        ShowWince(false);
    }
    m_PrevCanChange = canChange;
}

void UIPlayerStatus::CoolTimeGaugeUpdater::OnReady() {
    // Only the sound depends on the play state; the effect below plays regardless.
    if (InGameManager::IsValid() && InGameManager::I()->IsPlayState())
        SoundManager::PlaySEforUX(COOL_TIME_READY_SE);
    if (m_EffectController)
        m_EffectController->Play();
}

// One binding's updaters

UIPlayerStatus::PlayerGauge::PlayerGauge(const Handle<Character>& character, const HPGaugeSet& hp, const SpGaugeSet& sp,
                                         const ExGaugeSet& ex, const CoolTimeGaugeSet& coolTime,
                                         const Ptr<UIExSkillGaugeEffectController::Subject>& subject) {
    // The HP updater is built in either branch, so the other methods use m_Hp without a check. The
    // other updaters exist only when their gauge set is in use, and each access to them has to
    // test for that.
    const Ptr<CharacterStatus> status = character ? character->Status() : nullptr;
    if (hp.IsUsingParamText())
        m_Hp = Make<HpGaugeAddTextUpdater>(status, hp);
    else
        m_Hp = Make<HpGaugeUpdater>(status, hp);
    if (sp.IsUsingSpGauge()) {
        if (sp.IsUsingParamText())
            m_Sp = Make<SpGaugeAddTextUpdater>(status, sp, character);
        else
            m_Sp = Make<SpGaugeUpdater>(status, sp, character);
        m_Sp->SetActive(true);
    }
    if (ex.IsUsingExGauge()) {
        m_ExtremeSkill = Make<ExtremeSkillGaugeUpdater>(character, ex, subject);
        m_ExtremeSkill->SetActive(true);
    }
    if (coolTime.IsUsingCoolTimeGauge()) {
        // Only a character with a party module has a cool time to show. For others the gauge
        // object is hidden and no updater is made, so CanChange answers false.
        const bool hasParty = character && character->GetModule<Party>();
        Show(coolTime.CoolTimeGauge->GetSceneObject(), hasParty);
        if (hasParty) {
            m_CoolTimeGauge = Make<CoolTimeGaugeUpdater>(character, coolTime);
            m_CoolTimeGauge->SetActive(true);
        }
    }
    m_Hp->SetActive(true);
}

void UIPlayerStatus::PlayerGauge::Dispose() {
    m_Hp->Dispose();
    if (m_Sp)
        m_Sp->Dispose();
    if (m_ExtremeSkill)
        m_ExtremeSkill->Dispose();
    if (m_CoolTimeGauge)
        m_CoolTimeGauge->Dispose();
}

// Only the time left of a running skill needs a step each frame; the other gauges follow events.
void UIPlayerStatus::PlayerGauge::Update() {
    if (m_ExtremeSkill)
        m_ExtremeSkill->UpdateTimeLeft();
}

void UIPlayerStatus::PlayerGauge::Pause() {
    if (m_CoolTimeGauge)
        m_CoolTimeGauge->Pause();
    if (m_ExtremeSkill)
        m_ExtremeSkill->Pause();
    if (m_Sp)
        m_Sp->Pause();
    m_Hp->Pause();
}

void UIPlayerStatus::PlayerGauge::Resume() {
    if (m_CoolTimeGauge)
        m_CoolTimeGauge->Resume();
    if (m_ExtremeSkill)
        m_ExtremeSkill->Resume();
    if (m_Sp)
        m_Sp->Resume();
    m_Hp->Resume();
}

// The panel

void UIPlayerStatus::WhenCreated() {
    // Without an image there is no loader, and LoadCharacterIcon then does nothing.
    if (m_CharacterImage)
        m_IconLoader = Make<IconLoader>(m_CharacterImage);
}

void UIPlayerStatus::LoadCharacterIcon(const PlayerUnit& unit) {
    // A missing user character or playable character ends in a null passed to the loader, so the
    // request is still made and the former unit's model is not kept as the target.
    const Ptr<PlayableCharacterModel> playable = unit.UserCharacter ? unit.UserCharacter->PlayableCharacter() : nullptr;
    if (m_IconLoader)
        m_IconLoader->Character(playable ? playable->Character() : nullptr);
}

void UIPlayerStatus::Release() {
    // PlayerGauge has no destructor that disposes its updaters, so Dispose must come before the
    // reset.
    if (m_PlayerGauge)
        m_PlayerGauge->Dispose();
    m_PlayerGauge.reset();
    if (m_EnchantIconController)
        m_EnchantIconController->Dispose();
    m_EnchantIconController = nullptr;
    // The enchantment callback ends with the binding. A caller that wants it for a new unit has to
    // call SetEnchantStatusChangeEvent after binding, not before.
    m_EnchantStatusObserver = nullptr;
    for (const Handle<UIActiveOpmonStatus>& slot : {m_Opmon1, m_Opmon2})
        if (slot)
            slot->Dispose();
    // The subscribed callback captures this panel, so it must be removed before m_Unit is dropped;
    // afterwards a unit that lives on would still call into the panel.
    if (m_Unit)
        m_Unit->onChangeOptionMonster.RemoveAll(this);
    m_Unit = nullptr;
}

// A null unit simply leaves the panel unbound. Without an effect controller the subject is null,
// and the EX gauge follows the points directly.
void UIPlayerStatus::SetPlayerUnit(const Ptr<PlayerUnit>& unit, const Handle<UIExSkillGaugeEffectController>& effects) {
    Release();
    if (!unit)
        return;
    m_Unit = unit;
    LoadCharacterIcon(*unit);
    SetupIcons(*unit);
    m_PlayerGauge =
        std::make_unique<PlayerGauge>(unit->Player, m_HpGaugeSet, m_SpGaugeSet, m_ExGaugeSet, m_CoolTimeGaugeSet,
                                      effects ? effects->SkillGaugeEffectSubject() : nullptr);
    if (m_EnchantIconList && m_AdditionalEffectSpriteSet)
        m_EnchantIconController =
            Make<UIEnchantIconController>(unit->Player, m_EnchantIconList, m_AdditionalEffectSpriteSet);
    unit->onChangeOptionMonster.Add(
        this, [this](const Ptr<PlayerUnit>& changed, OptionMonsterStandType) { SetupOptionMonster(changed); });
    // The event reports only later changes, so the companions present now are set up by hand.
    SetupOptionMonster(unit);
    m_LockEffectController = Make<UILockStatusEffectController>(UILockStatusEffectController::Param{
        .PartyChange = m_PartyChangeLockEffect,
        .Skill = m_ExSkillLockEffect,
        .SkillGauge = m_SkillGaugeLockEffect,
        .ExSkill = m_SkillLockEffect,
    });
    if (m_FlickSkillCondition)
        m_FlickSkillCondition->Setup(*unit);
    // Pause reaches only gauges that exist at the time, so a binding made during a pause has to be
    // paused here.
    if (m_IsPause)
        m_PlayerGauge->Pause();
}

// Besides the gauges this loads the character image. The element, weapon and enchantment icons,
// the companions and the lock looks are not set up. The null subject makes the EX gauge follow the
// skill's own events.
void UIPlayerStatus::SetRemotePlayerUnit(const Ptr<PlayerUnit>& unit) {
    Release();
    if (!unit)
        return;
    m_Unit = unit;
    LoadCharacterIcon(*unit);
    m_PlayerGauge = std::make_unique<PlayerGauge>(unit->Player, m_HpGaugeSet, m_SpGaugeSet, m_ExGaugeSet,
                                                  m_CoolTimeGaugeSet, nullptr);
    if (m_IsPause)
        m_PlayerGauge->Pause();
}

void UIPlayerStatus::OnUpdateUserFlag() {
    if (m_FlickSkillCondition)
        m_FlickSkillCondition->OnUpdateUserFlag();
}

void UIPlayerStatus::SetupIcons(const PlayerUnit& unit) {
    if (m_ElementIcon) {
        const Ptr<Sprite> sprite = m_ElementSpriteSet && unit.UserPartyUnit
                                       ? m_ElementSpriteSet->Get(unit.UserPartyUnit->GetMainElementalType())
                                       : nullptr;
        ImageExtensions::SetSpriteAndEnabled(*m_ElementIcon, sprite);
    }
    if (m_WeaponIcon) {
        const Ptr<PlayableCharacterModel> playable =
            unit.UserCharacter ? unit.UserCharacter->PlayableCharacter() : nullptr;
        // Without a playable character the weapon type is None, which hides the whole icon object.
        const WeaponType weapon = playable ? MountTypeExtension::ToWeaponType(playable->MountType) : WeaponType::None;
        Show(m_WeaponIcon->GetSceneObject(), weapon != WeaponType::None);
        ImageExtensions::SetSpriteAndEnabled(*m_WeaponIcon,
                                             m_WeaponSpriteSet ? m_WeaponSpriteSet->Get(weapon) : nullptr);
    }
}

// Needs both slots; with either one missing, nothing is set up and the width stays as it is. It
// runs at binding and again whenever the unit's option monster changes.
void UIPlayerStatus::SetupOptionMonster(const Ptr<PlayerUnit>& unit) {
    if (!m_Opmon1 || !m_Opmon2 || !unit)
        return;
    // The subject is made once and kept over later bindings, so the skill log is initialised a
    // single time and all companions report to the same subject.
    if (m_OpmonSkill.SkillLog && !m_OpmonSkill.Subject) {
        m_OpmonSkill.Subject = Make<UIOpmonSkillCutinController::Subject>();
        m_OpmonSkill.SkillLog->Initialize(m_OpmonSkill.Subject);
    }
    const Ptr<UserPartyUnitModel>& party = unit->UserPartyUnit;
    const auto setup = [&](const Handle<UIActiveOpmonStatus>& slot, const Handle<Character>& companion,
                           const Ptr<UserOptionMonsterModel>& record) {
        // A slot needs both the companion in the scene and its user record; with only one of them
        // it is hidden and not counted.
        const bool shown = companion && record;
        Show(slot->GetSceneObject(), shown);
        if (shown)
            slot->Setup(companion, record, m_OpmonSkill.Subject);
        return shown ? 1 : 0;
    };
    const int count = setup(m_Opmon1, unit->OptionMonsterLeft, party ? party->LeftUserOptionMonster() : nullptr) +
                      setup(m_Opmon2, unit->OptionMonsterRight, party ? party->RightUserOptionMonster() : nullptr);
    const Handle<RectTransform> rect = RectTransform::Of(*GetSceneObject());
    // The count, from 0 to 2, is the index into the width table. With widths of 300, 340 and 380,
    // one companion gives 340. A table too short for the count leaves the width unchanged, and the
    // height is kept in any case.
    if (static_cast<std::size_t>(count) < m_OpmonCountToWidth.size())
        rect->SetSizeDelta({m_OpmonCountToWidth[static_cast<std::size_t>(count)], rect->SizeDelta().y});
}

// Replaces any earlier observer along with its callback. The first call comes with the next
// UpdateStep, not from here. Without a character the status is null and the callback is never
// reached.
void UIPlayerStatus::SetEnchantStatusChangeEvent(const Handle<Character>& character,
                                                 Action<const EnchantStatus&> callback) {
    m_EnchantStatusObserver = Make<EnchantStatusObserver>(character ? character->GetEnchantStatus() : nullptr);
    m_EnchantStatusObserver->SetEvent(std::move(callback));
}

void UIPlayerStatus::EnchantStatusObserver::Update() const {
    if (m_EnchantStatus && m_OnUpdate)
        m_OnUpdate(*m_EnchantStatus);
}

void UIPlayerStatus::UpdateStep() {
    if (m_PlayerGauge)
        m_PlayerGauge->Update();
    if (m_EnchantStatusObserver)
        m_EnchantStatusObserver->Update();
}

// Works on the panel's own gauge sets and not on the updaters, so it needs no bound unit.
void UIPlayerStatus::ForceUpdatePosition() {
    if (m_HpGaugeSet.GaugeEdge)
        m_HpGaugeSet.GaugeEdge->EdgeUpdate();
    if (m_ExGaugeSet.ExGaugeEdge)
        m_ExGaugeSet.ExGaugeEdge->EdgeUpdate();
    if (m_SpGaugeSet.GaugeEdge)
        m_SpGaugeSet.GaugeEdge->EdgeUpdate();
}

// The flag is stored even when no unit is bound, for SetPlayerUnit and SetRemotePlayerUnit to
// read.
void UIPlayerStatus::Pause() {
    m_IsPause = true;
    if (m_PlayerGauge)
        m_PlayerGauge->Pause();
    for (const Handle<UIActiveOpmonStatus>& slot : {m_Opmon1, m_Opmon2})
        if (slot)
            slot->Pause();
}

void UIPlayerStatus::Resume() {
    m_IsPause = false;
    if (m_PlayerGauge)
        m_PlayerGauge->Resume();
    for (const Handle<UIActiveOpmonStatus>& slot : {m_Opmon1, m_Opmon2})
        if (slot)
            slot->Resume();
}

void UIPlayerStatus::OnClick() {
    // The test asks whether the panel was built with an EX gauge, not whether the skill is ready.
    // With one, a tap raises onClick alone.
    if (!m_PlayerGauge || !m_PlayerGauge->HasExSkill()) {
        OnChangePlayer();
        // The handlers of OnChangePlayer may have released or rebound the panel, so m_PlayerGauge
        // is tested again. CanChange is also read after them and reflects the state they left.
        if (m_PlayerGauge && m_PlayerGauge->CanChange() && m_CoolTimeGaugeSet.PushEffect)
            m_CoolTimeGaugeSet.PushEffect->Play();
    }
    onClick();
}

} // namespace Velk
