/*
 * Drives the flick skill and ability tabs of a unit's detail. Each Setup takes a unit, lowers the
 * flags left from the previous one and fills frames, lists and thumbnails for the parts the unit
 * has. The flick tab remembers one selected skill and shows it in its detail child, which also
 * plays the preview. The abilities come in two forms: PartyUnitDetailPassiveViewModel_Outgame only
 * reports taps, while PartyUnitDetailPassiveViewModel also selects the tapped ability in a
 * SelectableUnitAbilitySet. Taps leave through an OnClickSkill action.
 */
#include "outgame/units/unitdetail/UnitDetailSkillTabViewModels.h"

#include "data/characters/PlayableCharacterModel.h"
#include "data/characters/UserCharacterModel.h"
#include "data/equipment/AccessoryRecords.h"
#include "data/equipment/WeaponRecords.h"
#include "data/monsters/MonsterRecords.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/party/UserPartyUnitModel.h"
#include "data/skills/PassiveSkillRecords.h"
#include "data/skills/PlayerSkillRecords.h"
#include "outgame/breeding/details/MountMonsterDetailAbilityViewModel.h"
#include "outgame/lists/abilities/AbilityListViewModel.h"
#include "outgame/lists/abilities/PassiveSkillsViewModels.h"
#include "outgame/party/PartyEditModel.h"
#include "outgame/thumbnails/ThumbnailViewModel.h"
#include "outgame/units/PlayerSkillInfo.h"
#include "outgame/units/SkillDetailPopViewModel.h"
#include "outgame/units/skills/SkillFrameViewModel.h"
#include "outgame/units/unitdetail/SelectableUnitAbilitySet.h"

namespace Velk {
namespace {

/// What the thumbnails of a unit's detail say under the picture.
constexpr const char* THUMBNAIL_TEXT = "-";
/// A long-tap skill has no level of its own.
constexpr int32_t LONG_TAP_LEVEL = -1;

// Makes a new frame at each call, so no two places share one.
Ptr<SkillFrameViewModel> DefaultFrame() {
    const auto frame = Make<SkillFrameViewModel>();
    frame->SetupDefault();
    return frame;
}

/// The level that the mount monster gives the skill: that of its first entry of the skill, 0 without one.
int32_t MoumonSkillLevelOf(const UserMountMonsterModel* mountMonster, int32_t playerSkillId) {
    if (!mountMonster)
        return 0;
    for (const Ptr<MonsterPlayerSkillModel>& entry : mountMonster->PlayerSkills)
        if (entry && entry->PlayerSkillId == playerSkillId)
            return entry->Level;
    return 0;
}

} // namespace

VELK_REGISTER(PartyUnitDetailFlickViewModel) {}
VELK_REGISTER(PartyUnitDetailPassiveViewModel_Outgame) {}
VELK_REGISTER(PartyUnitDetailPassiveViewModel) {}

// The flick skills

PartyUnitDetailFlickViewModel::PartyUnitDetailFlickViewModel()
    : m_Directions{{{ComboCommandType::FlickForward, &m_FlickSkillForwardActive, &m_FlickSkillForward},
                    {ComboCommandType::FlickLeft, &m_FlickSkillLeftActive, &m_FlickSkillLeft},
                    {ComboCommandType::FlickRight, &m_FlickSkillRightActive, &m_FlickSkillRight},
                    {ComboCommandType::FlickBack, &m_FlickSkillBackActive, &m_FlickSkillBack}}} {
    // Every direction gets a frame at once, so that Frame() has one to return before the first
    // Setup.
    for (const Direction& direction : m_Directions)
        direction.frame->Set(DefaultFrame());
    m_LongTapSkill.Set(DefaultFrame());
    m_SelectedFlickSkill.Set(Make<SkillDetailPopViewModel>());
}

const PartyUnitDetailFlickViewModel::Direction* PartyUnitDetailFlickViewModel::DirectionOf(
    ComboCommandType commandType) const {
    // A command outside the four flicks gives null, which the callers test for. The pointer leads
    // into m_Directions, so it must not be kept beyond this object.
    const auto found = std::ranges::find(m_Directions, commandType, &Direction::commandType);
    return found == m_Directions.end() ? nullptr : &*found;
}

bool PartyUnitDetailFlickViewModel::IsActive(ComboCommandType commandType) const {
    const Direction* direction = DirectionOf(commandType);
    return direction && direction->active->Get();
}

Ptr<SkillFrameViewModel> PartyUnitDetailFlickViewModel::Frame(ComboCommandType commandType) const {
    const Direction* direction = DirectionOf(commandType);
    return direction ? direction->frame->Get().As<SkillFrameViewModel>() : nullptr;
}

Ptr<SkillFrameViewModel> PartyUnitDetailFlickViewModel::LongTapSkill() const {
    return m_LongTapSkill.Get().As<SkillFrameViewModel>();
}

Ptr<SkillDetailPopViewModel> PartyUnitDetailFlickViewModel::SelectedFlickSkill() const {
    return m_SelectedFlickSkill.Get().As<SkillDetailPopViewModel>();
}

void PartyUnitDetailFlickViewModel::Setup(const PartyEditUnitModel& unit) {
    if (unit.Unit())
        Setup(*unit.Unit());
}

void PartyUnitDetailFlickViewModel::Setup(const UserPartyUnitModel& unit) {
    // The entries go first: they hold the selectables and frames of the last unit, and
    // OnSelectSkill would otherwise still search them.
    m_Entries.clear();
    m_CurrentSkill = nullptr;
    std::vector<Ptr<PlayerSkillInfo>> infos;
    m_FlickSkillActive.Set(false);
    // A direction that the unit has no slot for shows empty too, not the last unit's skill.
    for (const Direction& direction : m_Directions) {
        direction.active->Set(false);
        direction.frame->Set(DefaultFrame());
    }
    const Ptr<UserCharacterModel> character = unit.UserCharacter();
    const Ptr<PlayableCharacterModel> playable = character ? character->PlayableCharacter() : nullptr;
    const Ptr<UserMountMonsterModel> mountMonster = unit.UserMountMonster();
    for (const Ptr<PlayerSkillSlotModel>& slot : unit.PlayerSkillSlots) {
        // Slots are matched by command, not by position, so their order in the unit decides only
        // the order in infos. A command outside the four flicks is passed over.
        const Direction* direction = slot ? DirectionOf(slot->CommandType) : nullptr;
        if (!direction)
            continue;
        // An id below 1 is taken as an empty slot and not looked up.
        const Ptr<PlayerSkillModel> skill = slot->SkillId >= 1 ? slot->PlayerSkill() : nullptr;
        if (!skill)
            continue;
        const auto selectable =
            Make<PlayerSkillInfoSelectable>(skill, slot->PlayerSkillStatus(), slot->SkillLevel, /*isAssigned=*/false);
        // The character adds its level only to its own skill. If skill 7 is that skill at level 3
        // and the mount monster lists it at level 2, the parts are 3 and 2; for a skill that only
        // the mount monster has at level 2, they are 0 and 2.
        const int32_t charaLevel =
            playable && playable->PlayerSkillId == skill->PlayerSkillId && character ? character->PlayerSkillLevel : 0;
        // Registered before AddSkill, so the level parts are in the info when the frame is set up
        // from it.
        selectable->Info()->RegisterBaseSkillLevels(charaLevel,
                                                    MoumonSkillLevelOf(mountMonster.Get(), skill->PlayerSkillId));
        direction->frame->Set(AddSkill(selectable, infos));
        m_FlickSkillActive.Set(true);
        direction->active->Set(true);
    }
    // The long tap comes after the directions, so it is the initial selection only when no flick
    // skill was added.
    m_LongTapSkillActive.Set(false);
    if (!mountMonster) {
        m_LongTapSkill.Set(DefaultFrame());
    } else if (const Ptr<MountMonsterModel> master = mountMonster->MountMonster();
               master && master->LongTapSkillId > 0) {
        if (const Ptr<PlayerSkillModel> longTap = master->LongTapSkill()) {
            const auto selectable =
                Make<PlayerSkillInfoSelectable>(longTap, nullptr, LONG_TAP_LEVEL, /*isAssigned=*/false);
            m_LongTapSkill.Set(AddSkill(selectable, infos));
            m_LongTapSkillActive.Set(true);
        }
    }
    const Ptr<SkillDetailPopViewModel> detail = SelectedFlickSkill();
    // The preview takes every skill gathered above, so this waits until the list is complete.
    detail->SetupPreviewModel(playable, unit.GetMountMonsterOrDefault(), infos);
    // The first info belongs to the entry that AddSkill selected, so the detail and the selected
    // frame agree.
    if (!infos.empty())
        detail->Setup(infos.front());
}

Ptr<SkillFrameViewModel> PartyUnitDetailFlickViewModel::AddSkill(const Ptr<PlayerSkillInfoSelectable>& selectable,
                                                                 std::vector<Ptr<PlayerSkillInfo>>& infos) {
    const Ptr<PlayerSkillInfo>& info = selectable->Info();
    const auto frame = Make<SkillFrameViewModel>();
    // The frame shows both level parts and their total, and follows the selectable's selection.
    frame->Setup(selectable);
    frame->OnClick.Add(this, [this, selectable] { OnSelectSkill(selectable); });
    m_Entries.emplace_back(selectable, frame);
    // An empty infos marks the first skill of this Setup, which starts out selected; this is why
    // the info is appended only afterwards. OnClickSkill does not fire for it, since it was not
    // tapped.
    if (infos.empty()) {
        m_CurrentSkill = selectable;
        selectable->Select();
        frame->SetSelected(true);
    }
    infos.push_back(info);
    return frame;
}

void PartyUnitDetailFlickViewModel::OnSelectSkill(const Ptr<PlayerSkillInfoSelectable>& selectable) {
    if (!selectable)
        return;
    for (const auto& [entry, frame] : m_Entries) {
        // Only the old and the new entry change. With A selected and B tapped, A is unselected, B
        // is selected and the others are left alone; tapping A again finds old and new alike and
        // keeps it selected.
        if (entry == m_CurrentSkill || entry == selectable) {
            entry == selectable ? entry->Select() : entry->UnSelect();
            frame->SetSelected(entry == selectable);
        }
    }
    // Updated after the loop, which still needs the old value to find the entry to unselect.
    m_CurrentSkill = selectable;
    SelectedFlickSkill()->Setup(selectable->Info());
    // Fires for a repeated tap too, after the detail has been updated.
    OnClickSkill.Invoke(selectable->Info());
}

void PartyUnitDetailFlickViewModel::PlayPreview() {
    SelectedFlickSkill()->PlayPreview();
}

void PartyUnitDetailFlickViewModel::StopPreview() {
    SelectedFlickSkill()->StopPreview();
}

// The abilities

PartyUnitDetailPassiveViewModel_Outgame::PartyUnitDetailPassiveViewModel_Outgame() {
    m_MoumonThumbnail.Set(Make<ThumbnailViewModel>());
    m_MoumonPassiveSkills.Set(Make<MountMonsterDetailAbilityViewModel>());
    for (Property<Ptr<VelkViewModel>>* thumbnail : {&m_WeaponThumbnail, &m_Accessory1Thumbnail, &m_Accessory2Thumbnail})
        thumbnail->Set(Make<ThumbnailViewModel>());
    for (Property<Ptr<VelkViewModel>>* list :
         {&m_WeaponPassiveSkills, &m_Accessory1PassiveSkills, &m_Accessory2PassiveSkills}) {
        const auto abilities = Make<AbilityListViewModel>();
        // The three equipment lists share one outgoing action, with the index that the tapped list
        // reports. The mount monster's icons go through ClickAbility instead.
        abilities->OnClickAbility.Add(
            this, [this](const Ptr<Object>& model, int32_t index) { OnClickSkill.Invoke(model, index); });
        list->Set(abilities);
    }
}

Ptr<AbilityListViewModel> PartyUnitDetailPassiveViewModel_Outgame::WeaponPassiveSkills() const {
    return m_WeaponPassiveSkills.Get().As<AbilityListViewModel>();
}

Ptr<AbilityListViewModel> PartyUnitDetailPassiveViewModel_Outgame::Accessory1PassiveSkills() const {
    return m_Accessory1PassiveSkills.Get().As<AbilityListViewModel>();
}

Ptr<AbilityListViewModel> PartyUnitDetailPassiveViewModel_Outgame::Accessory2PassiveSkills() const {
    return m_Accessory2PassiveSkills.Get().As<AbilityListViewModel>();
}

Ptr<MountMonsterDetailAbilityViewModel> PartyUnitDetailPassiveViewModel_Outgame::MoumonPassiveSkills() const {
    return m_MoumonPassiveSkills.Get().As<MountMonsterDetailAbilityViewModel>();
}

void PartyUnitDetailPassiveViewModel_Outgame::ClickAbility(const Ptr<AbilitySummaryViewModel>& icon) {
    // The place is asked of the mount monster's list, so this serves its icons only. A null icon
    // reports nothing.
    if (icon)
        OnClickSkill.Invoke(icon->GetModel(), MoumonPassiveSkills()->ActiveIndexOf(icon));
}

void PartyUnitDetailPassiveViewModel_Outgame::Setup(const PartyEditUnitModel& unit) {
    if (unit.Unit())
        Setup(*unit.Unit());
}

void PartyUnitDetailPassiveViewModel_Outgame::Setup(const UserPartyUnitModel& unit) {
    // Stays false for a unit without a mount monster, whose section then keeps its old content
    // behind the flag.
    m_MoumonPassiveSkillActive.Set(false);
    if (const Ptr<UserMountMonsterModel> mountMonster = unit.UserMountMonster()) {
        // A mount monster without abilities shows none, not those of the unit before.
        MoumonPassiveSkills()->Setup({mountMonster->PassiveSkills.begin(), mountMonster->PassiveSkills.end()}, {});
        m_MoumonThumbnail.Get().As<ThumbnailViewModel>()->Setup(mountMonster, THUMBNAIL_TEXT);
        m_MoumonPassiveSkillActive.Set(true);
    }
    const Ptr<UserWeaponModel> weapon = unit.UserWeapon();
    // A missing weapon is passed as false with an empty list, because its skills cannot be read
    // through a null pointer.
    SetupEquipment({&m_WeaponPassiveSkillActive, &m_WeaponThumbnail, &m_WeaponPassiveSkills}, weapon != nullptr,
                   weapon ? weapon->PassiveSkills() : std::vector<Ptr<PassiveSkillModel>>());
    if (weapon)
        m_WeaponThumbnail.Get().As<ThumbnailViewModel>()->Setup(weapon, THUMBNAIL_TEXT);
    const std::array accessories{unit.UserAccessory1(), unit.UserAccessory2()};
    const std::array<Section, 2> sections{
        {{&m_Accessory1PassiveSkillActive, &m_Accessory1Thumbnail, &m_Accessory1PassiveSkills},
         {&m_Accessory2PassiveSkillActive, &m_Accessory2Thumbnail, &m_Accessory2PassiveSkills}}};
    // Accessory i fills section i, so both arrays must keep the same order.
    for (std::size_t i = 0; i < accessories.size(); ++i) {
        const Ptr<UserAccessoryModel>& accessory = accessories[i];
        SetupEquipment(sections[i], accessory != nullptr,
                       accessory ? accessory->PassiveSkills() : std::vector<Ptr<PassiveSkillModel>>());
        if (accessory)
            sections[i].thumbnail->Get().As<ThumbnailViewModel>()->Setup(accessory, THUMBNAIL_TEXT);
    }
}

void PartyUnitDetailPassiveViewModel_Outgame::SetupEquipment(const Section& section, bool equipped,
                                                             const std::vector<Ptr<PassiveSkillModel>>& skills) {
    // The section is off while its list changes and comes on only for an equipped item. An item
    // without abilities still comes on, with an empty list.
    section.active->Set(false);
    if (!equipped)
        return;
    section.abilities->Get().As<AbilityListViewModel>()->Setup(skills);
    section.active->Set(true);
}

// The abilities to pick from

namespace {

/// Selects the entry of that record in the list, if it is one of the list's.
template <class T>
void SelectIn(SelectableCollection<T>& list, const Ptr<T>& record) {
    // The collection wraps each record in an entry, so the record is looked up by the entry's
    // Model.
    for (int32_t i = 0; i < list.Count(); ++i)
        if (list[i]->Model == record)
            list.Select(list[i]);
}

/// The list marks the entry selected in the collection, now and whenever the selection moves.
template <class T>
void FollowPick(SelectableCollection<T>& selection, const Ptr<PassiveSkillsViewModel>& list) {
    // The handler captures a plain pointer, so the capture does not itself keep the list alive.
    PassiveSkillsViewModel* const shown = list.Get();
    selection.OnSelect.Add(list, [shown](const Ptr<T>& selected) { shown->Pick(selected); });
    // The handler hears only of later selections, so the present one is passed on by hand.
    list->Pick(selection.Selected());
}

template <class T>
std::vector<Ptr<T>> ModelsOf(const SelectableCollection<T>& list) {
    std::vector<Ptr<T>> models;
    for (const Ptr<T>& model : list.GetItems())
        models.push_back(model);
    return models;
}

} // namespace

PartyUnitDetailPassiveViewModel::PartyUnitDetailPassiveViewModel() {
    for (Property<Ptr<VelkViewModel>>* list :
         {&m_MoumonPassiveSkills, &m_WeaponPassiveSkills, &m_Accessory1PassiveSkills, &m_Accessory2PassiveSkills})
        list->Set(Make<PassiveSkillsViewModel>());
}

Ptr<PassiveSkillsViewModel> PartyUnitDetailPassiveViewModel::MoumonPassiveSkills() const {
    return m_MoumonPassiveSkills.Get().As<PassiveSkillsViewModel>();
}

Ptr<PassiveSkillsViewModel> PartyUnitDetailPassiveViewModel::WeaponPassiveSkills() const {
    return m_WeaponPassiveSkills.Get().As<PassiveSkillsViewModel>();
}

void PartyUnitDetailPassiveViewModel::SetupSelectable(const Ptr<SelectableUnitAbilitySet>& set) {
    // All flags fall before the null test, so a null set hides every section.
    m_PassiveSkillActive.Set(false);
    for (Property<bool>* flag : {&m_MoumonPassiveSkillActive, &m_WeaponPassiveSkillActive,
                                 &m_Accessory1PassiveSkillActive, &m_Accessory2PassiveSkillActive})
        flag->Set(false);
    if (!set)
        return;
    if (set->MountMonsterAbilities->Count() > 0) {
        // The tap handler holds the set, which therefore lives on after this call; the one made in
        // Setup depends on that. A filled slot is selected through the collection, whose OnSelect
        // clears the other lists and marks the entry, before the tap is reported.
        const Ptr<PassiveSkillsViewModel> list = MoumonPassiveSkills();
        // An empty slot cannot be picked, but its tap is still reported.
        list->Setup(ModelsOf(*set->MountMonsterAbilities), [this, set](const Ptr<PassiveSkillStatusModel>& slot) {
            if (slot && slot->HasPassiveSkill())
                SelectIn(*set->MountMonsterAbilities, slot);
            OnClickSkill.Invoke(slot);
        });
        list->SetupThumbnail(set->UserMountMonster);
        FollowPick(*set->MountMonsterAbilities, list);
        m_MoumonPassiveSkillActive.Set(true);
        m_PassiveSkillActive.Set(true);
    }
    // The references lead to members of the set, so this table is for use within this call only.
    const struct {
        const Ptr<SelectableCollection<PassiveSkillModel>>& abilities;
        Property<Ptr<VelkViewModel>>* list;
        Property<bool>* active;
    } equipment[] = {{set->WeaponAbilities, &m_WeaponPassiveSkills, &m_WeaponPassiveSkillActive},
                     {set->Accessory1Abilities, &m_Accessory1PassiveSkills, &m_Accessory1PassiveSkillActive},
                     {set->Accessory2Abilities, &m_Accessory2PassiveSkills, &m_Accessory2PassiveSkillActive}};
    for (const auto& [abilities, property, active] : equipment) {
        // An item without abilities leaves its section off here, unlike in
        // PartyUnitDetailPassiveViewModel_Outgame, where being equipped is enough.
        if (abilities->Count() == 0)
            continue;
        const Ptr<PassiveSkillsViewModel> list = property->Get().As<PassiveSkillsViewModel>();
        // The tap handler outlives the table above, so it gets its own Ptr to the collection
        // instead of a reference.
        const Ptr<SelectableCollection<PassiveSkillModel>> own = abilities;
        list->Setup(ModelsOf(*abilities), [this, own](const Ptr<PassiveSkillModel>& skill) {
            SelectIn(*own, skill);
            OnClickSkill.Invoke(skill);
        });
        FollowPick(*own, list);
        active->Set(true);
        m_PassiveSkillActive.Set(true);
    }
    // Thumbnails go by the part itself and not by its abilities: a weapon without any still gets
    // its picture set while its section stays off.
    if (set->UserWeapon)
        WeaponPassiveSkills()->SetupThumbnail(set->UserWeapon);
    if (set->UserAccessory1)
        m_Accessory1PassiveSkills.Get().As<PassiveSkillsViewModel>()->SetupThumbnail(set->UserAccessory1);
    if (set->UserAccessory2)
        m_Accessory2PassiveSkills.Get().As<PassiveSkillsViewModel>()->SetupThumbnail(set->UserAccessory2);
}

void PartyUnitDetailPassiveViewModel::Setup(const PartyEditUnitModel& unit) {
    // An edited unit may hold no party unit, and then the tab keeps what it showed.
    if (unit.Unit())
        Setup(*unit.Unit());
}

// A new set at each call means that no pick carries over from the unit before.
void PartyUnitDetailPassiveViewModel::Setup(const UserPartyUnitModel& unit) {
    // The same lists, each tap only reported: a set that nothing else reads keeps its picks.
    SetupSelectable(Make<SelectableUnitAbilitySet>(unit));
}

} // namespace Velk
