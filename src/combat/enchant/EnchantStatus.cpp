/*
 * Runs the status effects of one character. Apply turns an effect's parameter into a module,
 * attaches it and puts it in the running list, and Update ticks that list, takes out ended modules
 * and ages the parameters that wait behind a stronger duplicate. A module that ends calls back
 * into End, which only queues it and lets a waiting duplicate take over; the removal itself comes
 * in Update. Code that adds to the running, waiting or release list wakes the owner, and Update
 * puts the owner's enchant work to rest once the three are empty. The queries at the end read the
 * restriction module and the buff status that Reboot sets up.
 */
#include "combat/enchant/EnchantStatus.h"

#include "combat/enchant/AbnormalStates.h"
#include "combat/enchant/AttachmentBullet.h"
#include "combat/enchant/BuffModules.h"
#include "combat/passive/ActivatePlayerSkill.h"

#include "actors/character/Character.h"
#include "combat/enchant/BuffStatus.h"
#include "combat/enchant/EnchantEffectParameter.h"
#include "combat/enchant/RestrictionEnchantModule.h"
#include "data/battle/AttackRecords.h"
#include "engine/core/Clock.h"

namespace Velk {

namespace {

constexpr std::size_t LIST_CAPACITY = 8;

// Filter for Restore: a backed-up type that fails it is dropped. The two numeric ranges match the
// buffs and debuffs that GrantEnchant.cpp lists by value; 8 lies inside the first range but is a
// heal there, so it is cut out. A new buff or debuff value has to be added in both places.
bool IsRestorable(AdditionalEffectType type) {
    using enum AdditionalEffectType;
    switch (type) {
    case Poison:
    case HighPoison:
    case DeadlyPoison:
    case Adhesion:
    case Paralysis:
    case Freeze:
    case Sleep:
    case Oblivion:
    case Fear:
    case Anger:
    case Incineration:
        return true;
    default: {
        const int value = static_cast<int>(type);
        // The buffs and debuffs: defence to hate control, and the speeds and magic defences and attacks.
        return (value >= 4 && value <= 24 && value != 8) || (value >= 28 && value <= 37);
    }
    }
}

/// The module of an effect type; none for the types that no module carries out.
Ptr<EnchantEffectModule> CreateEffectModule(AdditionalEffectType type, const Handle<Character>& grantor) {
    // The factories are asked in turn and the first that knows the type wins, so the switch sees
    // only what neither of them makes.
    if (Ptr<EnchantEffectModule> state = CreateAbnormalStateModule(type))
        return state;
    if (Ptr<EnchantEffectModule> buff = CreateBuffModule(type))
        return buff;
    switch (type) {
    case AdditionalEffectType::AttachmentBullet:
        return Make<AttachmentBullet>(grantor);
    case AdditionalEffectType::NodeSettingChange:
        return Make<NodeSettingChange>();
    case AdditionalEffectType::ActivatePlayerSkill:
        return Make<ActivatePlayerSkill>();
    default:
        return nullptr;
    }
}

/// Appends to one of the status's lists, which take their full capacity on first use: most characters never carry
/// an effect, and those that do grow no further in a fight.
template <class T>
void Append(EnchantStatus::List<T>& list, const Ptr<T>& item) {
    // The test is on capacity and not on emptiness: a list that has run empty keeps its memory and
    // is not reserved again.
    if (list.capacity() == 0)
        list.reserve(LIST_CAPACITY);
    list.push_back(item);
}

} // namespace

EnchantStatus::EnchantStatus(const Handle<Character>& owner) {
    // Construction and rebinding share one path. The meters and the buff status are still null
    // here, so this first call makes them.
    Reboot(owner);
}

EnchantStatus::~EnchantStatus() = default;

void EnchantStatus::Reboot(const Handle<Character>& owner) {
    // Attached and off is the module's resting state: it goes all the same, or every reboot adds one more. A former
    // owner that is gone took its modules with it, and its slot here names it no more.
    if (m_EnchantModule && m_Owner)
        m_EnchantModule->Detach();
    // The bare pointer goes before the slot that keeps its module alive, so it never outlives the
    // module.
    m_Restriction = nullptr;
    m_EnchantModule.reset();
    m_Owner = owner;
    // The new owner's frame updates the lists, whatever they hold, until an update finds them empty.
    WakeOwner();
    Ptr<RestrictionEnchantModule> restriction;
    if (owner) {
        m_EnchantModule.emplace(*owner);
        restriction = m_EnchantModule->Attach(Make<RestrictionEnchantModule>());
        m_Restriction = restriction.Get();
    }
    // The meters are made once, so the first owner decides whether they are an enemy's, and later
    // reboots keep that choice.
    if (!m_AbnormalStatus)
        m_AbnormalStatus =
            Make<Velk::AbnormalStatus>(owner && owner->CharacterType() == CharacterParameter::CharacterType::Enemy);
    if (m_BuffStatus)
        m_BuffStatus->Reset(owner, restriction);
    else
        m_BuffStatus = Make<Velk::BuffStatus>(owner, restriction);
    StatusRevision::Raise();
}

const Ptr<RestrictionEnchantModule>& EnchantStatus::Restriction() const {
    // The method returns a reference, so the empty case needs an object that outlives the call.
    static const Ptr<RestrictionEnchantModule> none;
    return m_EnchantModule ? m_EnchantModule->Module() : none;
}

void EnchantStatus::SetPlayerCtrl(const Handle<PlayerController>& controller) {
    if (const auto& restriction = Restriction())
        restriction->SetPlayerCtrl(controller);
}

void EnchantStatus::SetActive(bool active) {
    if (m_IsActive == active)
        return;
    m_IsActive = active;
    for (const Ptr<EnchantEffectModule>& module : m_EnchantList)
        module->SetActive(active);
}

// Adding the same handler twice makes it hear each effect twice; RemoveHandler compares addresses
// and takes out both entries.
void EnchantStatus::AddHandler(const Ptr<IEnchantHandleModule>& module) {
    m_HandlerList.push_back(module);
}

void EnchantStatus::RemoveHandler(const IEnchantHandleModule& module) {
    std::erase_if(m_HandlerList, [&module](const Ptr<IEnchantHandleModule>& m) { return m.Get() == &module; });
}

void EnchantStatus::Update() {
    const float deltaTime = Engine::Clock::DeltaTime();
    // Those attached during the pass wait for the next.
    const std::size_t count = m_EnchantList.size();
    // The second bound matters when a module's update shortens the list during the pass.
    for (std::size_t i = 0; i < count && i < m_EnchantList.size(); ++i) {
        // A share of its own keeps the module alive if its update takes it off the list.
        const Ptr<EnchantEffectModule> module = m_EnchantList[i];
        if (module->IsActive())
            module->Update(deltaTime);
    }
    // One ended module leaves per update: three that end in the same frame take three updates to
    // go, in the order they ended.
    if (!m_ReleaseEnchantQueue.empty()) {
        const Ptr<EnchantEffectModule> module = m_ReleaseEnchantQueue.front();
        m_ReleaseEnchantQueue.erase(m_ReleaseEnchantQueue.begin());
        if (module->IsActive())
            RemoveEnchant(module);
    }
    // Walks backwards, so erasing an entry does not shift those still to be visited.
    for (std::size_t i = m_DuplicateEnchantList.size(); i-- > 0;) {
        const Ptr<EnchantEffectParameter>& param = m_DuplicateEnchantList[i];
        param->AddElapsedTime(deltaTime);
        // The comparison is strict: with a duration of 5, a parameter at exactly 5 stays for one
        // more update.
        if (param->TotalElapsedTime > param->DurationTime)
            m_DuplicateEnchantList.erase(m_DuplicateEnchantList.begin() + static_cast<std::ptrdiff_t>(i));
    }
    // Comes last because the steps above can empty the lists. Handlers and backed-up parameters do
    // not keep the owner awake.
    if (m_Owner && m_EnchantList.empty() && m_ReleaseEnchantQueue.empty() && m_DuplicateEnchantList.empty())
        m_Owner->SetEnchantWork(false);
}

void EnchantStatus::WakeOwner() const {
    if (m_Owner)
        m_Owner->SetEnchantWork(true);
}

Ptr<EnchantEffectModule> EnchantStatus::Apply(const Ptr<AdditionalEffectModel>& model, const Ptr<ISkillModel>& skill,
                                              const Handle<Character>& grantor) {
    const auto param = Make<EnchantEffectParameter>();
    param->SetParameter(model, m_Owner, grantor, skill);
    return Apply(param, grantor);
}

Ptr<EnchantEffectModule> EnchantStatus::Apply(const Ptr<EnchantEffectParameter>& param,
                                              const Handle<Character>& grantor) {
    // A type without a module leaves here, before a listener has heard of it.
    const Ptr<EnchantEffectModule> module = CreateEffectModule(param->EffectType, grantor);
    if (!module)
        return nullptr;
    // Both events fire before the module is in the running list, so a listener that asks IsEnchant
    // does not find this module yet.
    onAttach.Invoke(param->EffectType);
    onAttachEffect.Invoke(param);
    // Listening first: a state whose meter is not full ends within its own start.
    module->OnEnd.Add(this, [this](const Ptr<EnchantEffectModule>& ended) { End(ended); });
    // If the module ends within Attach, End queues it before it is listed. The Append below still
    // lists it, and a later Update finds it there and removes it.
    module->Attach(m_BuffStatus, param);
    Append(m_EnchantList, module);
    WakeOwner();
    if (!m_HandlerList.empty()) {
        const EnchantInfo info{grantor, param->EffectType};
        // Loops over a copy, so a handler may add or remove handlers from within OnEnchant.
        for (const Ptr<IEnchantHandleModule>& handler : std::vector(m_HandlerList))
            if (handler->IsEnableHandle())
                handler->OnEnchant(info);
    }
    // Only an effect with a grantor competes here. Restore and the takeover in
    // CheckEnchantDuplicate pass null, so a takeover does not start this check again.
    if (grantor)
        CheckEnchantDuplicate(module, false);
    return module;
}

// Called from within the module's own end, so it is queued and not detached on the spot. It stays
// in the running list until Update reaches it, which is why the check is told to leave its value
// out.
void EnchantStatus::End(const Ptr<EnchantEffectModule>& module) {
    Append(m_ReleaseEnchantQueue, module);
    WakeOwner();
    CheckEnchantDuplicate(module, true);
}

// Compares three strengths: b of this module, c of a running duplicate, f of the strongest waiting
// one, each -1 when absent. With b 20, c 30 and f 25, the waiting one does not beat 30 and neither
// does the new one, so the new one is set aside. On a tie with the running one the newcomer waits.
// When a module ends with none running and 10 and 15 waiting, f is 15 against -1 twice, and 15
// takes over.
void EnchantStatus::CheckEnchantDuplicate(const Ptr<EnchantEffectModule>& module, bool withoutSelf) {
    const Ptr<EnchantEffectParameter> param = module->Param;
    if (!param || !param->GrantorType)
        return;
    const int b = withoutSelf ? -1 : param->Value();
    Ptr<EnchantEffectModule> existing;
    for (const Ptr<EnchantEffectModule>& other : m_EnchantList)
        if (other != module && other->Param && other->Param->IsDuplicateOf(*param)) {
            existing = other;
            break;
        }
    const int c = existing ? existing->Param->Value() : -1;
    Ptr<EnchantEffectParameter> strongest;
    for (const Ptr<EnchantEffectParameter>& waiting : m_DuplicateEnchantList)
        if (waiting->IsDuplicateOf(*param) && (!strongest || waiting->Value() > strongest->Value()))
            strongest = waiting;
    const int f = strongest ? strongest->Value() : -1;
    if (f > b && f > c) {
        // Leaves the waiting list before it is applied, or it would be running and waiting at
        // once. The local share keeps it alive in between.
        std::erase(m_DuplicateEnchantList, strongest);
        Apply(strongest, nullptr);
        if (!withoutSelf)
            SetAside(module);
        if (existing)
            SetAside(existing);
    } else if (b > c) {
        if (existing)
            SetAside(existing);
    } else if (!withoutSelf) {
        SetAside(module);
    }
}

// Only the parameter waits; the module is detached for good, and a later takeover builds a new one
// from that parameter.
void EnchantStatus::SetAside(const Ptr<EnchantEffectModule>& module) {
    if (module->Param)
        Append(m_DuplicateEnchantList, module->Param);
    WakeOwner();
    RemoveEnchant(module);
}

void EnchantStatus::Detach(const Ptr<EnchantEffectModule>& module) {
    // Listeners are told while the module is still attached, though RemoveEnchant has already
    // taken it off the list. A module without a parameter goes without an event.
    if (module->Param)
        onDetach.Invoke(module->EffectType());
    module->Detach();
}

void EnchantStatus::RemoveEnchant(const Ptr<EnchantEffectModule>& module) {
    const auto found = std::find(m_EnchantList.begin(), m_EnchantList.end(), module);
    // A module that has already left is ignored, so one that is still queued after another removal
    // is not detached twice.
    if (found == m_EnchantList.end())
        return;
    // Erased before Detach, so a callback that asks for the same removal again finds nothing to
    // do.
    m_EnchantList.erase(found);
    Detach(module);
}

void EnchantStatus::RemoveEnchant(AdditionalEffectType type) {
    // Detaching can run listeners that remove others, hence the repeated bound check. The removal
    // gets a copy of the pointer, because a reference into the list would change under the erase.
    for (std::size_t i = m_EnchantList.size(); i-- > 0;)
        if (i < m_EnchantList.size() && m_EnchantList[i]->Param && m_EnchantList[i]->EffectType() == type)
            RemoveEnchant(Ptr<EnchantEffectModule>(m_EnchantList[i]));
}

void EnchantStatus::Reset() {
    while (!m_EnchantList.empty())
        RemoveEnchant(Ptr<EnchantEffectModule>(m_EnchantList.back()));
    // Cleared after the loop, so an end reported during the removals does not stay queued.
    m_ReleaseEnchantQueue.clear();
}

void EnchantStatus::ResetAllAccumulatedValue() {
    m_AbnormalStatus->ClearAll();
}

// Adds to whatever an earlier backup left; the effects themselves run on.
void EnchantStatus::Backup() {
    for (const Ptr<EnchantEffectModule>& module : m_EnchantList)
        if (module->Param)
            m_BackupEnchantEffect.push_back(module->Param);
}

// Takes from the back, so effects backed up as A, B, C are applied as C, B, A. The null grantor
// skips the duplicate check in Apply.
void EnchantStatus::Restore() {
    while (!m_BackupEnchantEffect.empty()) {
        const Ptr<EnchantEffectParameter> param = m_BackupEnchantEffect.back();
        m_BackupEnchantEffect.pop_back();
        if (IsRestorable(param->EffectType))
            Apply(param, nullptr);
    }
}

// A module that is in the list but not active counts as absent.
bool EnchantStatus::IsEnchant(AdditionalEffectType type) const {
    return std::any_of(m_EnchantList.begin(), m_EnchantList.end(), [type](const Ptr<EnchantEffectModule>& module) {
        return module->IsActive() && module->Param && module->EffectType() == type;
    });
}

bool EnchantStatus::IsEnchant(int32_t id) const {
    return std::any_of(m_EnchantList.begin(), m_EnchantList.end(), [id](const Ptr<EnchantEffectModule>& module) {
        return module->IsActive() && module->AdditionalEffectID() == id;
    });
}

bool EnchantStatus::CanPartyChange() const {
    // The checks from here on allow everything when no restriction module is bound, as for a
    // status without an owner.
    const RestrictionEnchantModule* restriction = m_Restriction;
    return !restriction || restriction->CanPartyChange();
}

bool EnchantStatus::CanFlickSkill() const {
    const RestrictionEnchantModule* restriction = m_Restriction;
    return !restriction || restriction->CanFlickSkill();
}

bool EnchantStatus::CanLongTapSkill() const {
    const RestrictionEnchantModule* restriction = m_Restriction;
    return !restriction || restriction->CanLongTapSkill();
}

bool EnchantStatus::CanExSkill() const {
    const RestrictionEnchantModule* restriction = m_Restriction;
    return !restriction || restriction->CanExSkill();
}

bool EnchantStatus::CanReserveOpmonSkill() const {
    const RestrictionEnchantModule* restriction = m_Restriction;
    return !restriction || restriction->CanReserveOpmonSkill();
}

bool EnchantStatus::CanSpRecover() const {
    const RestrictionEnchantModule* restriction = m_Restriction;
    return !restriction || restriction->CanSpRecovery();
}

bool EnchantStatus::CanBlow() const {
    const RestrictionEnchantModule* restriction = m_Restriction;
    return !restriction || restriction->CanBlow();
}

bool EnchantStatus::CanAddAbnormalAccumulated(AdditionalEffectType type) const {
    const RestrictionEnchantModule* restriction = m_Restriction;
    return !restriction || restriction->CanAddAbnormalAccumulated(type);
}

bool EnchantStatus::IsStopSkillCoolTime() const {
    const RestrictionEnchantModule* restriction = m_Restriction;
    // The default is reversed here: without a restriction module the cool time is not stopped.
    return restriction && restriction->IsStopSkillCoolTime();
}

float EnchantStatus::AtkRate() const {
    // Read without a null check, as are the values below: the constructor's Reboot makes the buff
    // status, and later reboots reset the same object.
    return m_BuffStatus->AtkRate();
}

float EnchantStatus::DefRate() const {
    return m_BuffStatus->DefRate();
}

float EnchantStatus::MagicAtkRate() const {
    return m_BuffStatus->MagicAtkRate();
}

float EnchantStatus::MagicDefRate() const {
    return m_BuffStatus->MagicDefRate();
}

float EnchantStatus::AtkSpdRate() const {
    return m_BuffStatus->AtkSpdRate();
}

float EnchantStatus::MovSpdRate() const {
    return m_BuffStatus->MoveSpeedRate();
}

float EnchantStatus::SeqSpdRate() const {
    return m_BuffStatus->SeqSpeedRate();
}

float EnchantStatus::RecoveredSpRate() const {
    return m_BuffStatus->RecoverSpRate();
}

float EnchantStatus::BreakAtkRate() const {
    return m_BuffStatus->BreakAtkRate();
}

float EnchantStatus::ElemRate(ElementalType element) const {
    return m_BuffStatus->ElemRate(element);
}

int EnchantStatus::HateValue() const {
    return m_BuffStatus->HatePoint();
}

bool EnchantStatus::IsInvincible() const {
    return m_BuffStatus->IsInvincible;
}

bool EnchantStatus::IsForceCritical() const {
    return m_BuffStatus->IsForceCritical();
}

} // namespace Velk
