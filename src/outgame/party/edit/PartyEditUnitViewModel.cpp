/*
 * Fills one unit slot from the working unit and sends its taps back. Setup hooks onto the unit
 * model, and each change it reports runs SetupUnit, which refills the slot from the unit instead
 * of patching single values. The display mode and the recommended element arrive through calls of
 * their own, and that refill leaves them alone. The click handlers change nothing here: they hand
 * an event number and an argument to the unit model, and new content comes back through its change
 * event.
 */
#include "outgame/party/edit/PartyEditUnitViewModel.h"

#include "actors/character/Character.h"
#include "data/characters/UserCharacterModel.h"
#include "data/equipment/AccessoryRecords.h"
#include "data/equipment/WeaponRecords.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/monsters/UserOptionMonsterModel.h"
#include "data/party/UserPartyUnitModel.h"
#include "outgame/lists/infos/ModelInfos.h"
#include "outgame/party/PartyEditModel.h"
#include "outgame/party/PartyEditScene.h"
#include "outgame/thumbnails/ThumbnailViewModel.h"
#include "outgame/units/status/UIGenericStatus.h"
#include "presentation/uimodel/UIModelRenderData.h"
#include "presentation/uimodel/UIModelRendererBinding.h"

namespace Velk {
namespace {

using Event = PartyEditScene::Event;

std::string LevelText(int32_t level) {
    return ThumbnailViewModel::CreateAdditionalInfoText(ThumbnailViewModel::AdditionalInfoType::Level, level);
}

/// A place that stands empty, with the plus that a tap fills.
Ptr<SettableThumbnailViewModel> EmptySettable() {
    // A new object per call, so that no two places share one and filling the weapon can't alter an
    // accessory.
    const auto place = Make<SettableThumbnailViewModel>();
    place->Setup(/*activePlusBG=*/true, /*activeUnopenBG=*/false);
    return place;
}

/// The user's record, when it and its master are there: an id that names nothing counts as an empty place.
template <class TRecord, class TMaster>
Ptr<TRecord> Usable(const Ptr<TRecord>& record, Ptr<TMaster> (TRecord::*master)() const) {
    // The getter comes in as a member pointer, so one helper serves monsters, weapons and
    // accessories. The record is tested first because calling the getter through a null pointer
    // would be undefined.
    return record && ((*record).*master)() ? record : nullptr;
}

/// Shows the record in the place as this unit's, or the empty place without one.
template <class TInfo, class TRecord>
void Fill(SettableThumbnailViewModel& place, const Ptr<TRecord>& record, const Ptr<UserPartyUnitModel>& unit,
          const std::string& text) {
    // Both branches write into the existing place, so a record taken off the unit has its old
    // thumbnail overwritten by the plus. The text is ignored when there is no record.
    if (record)
        place.Setup(Make<TInfo>(record, unit), text);
    else
        place.Setup(/*activePlusBG=*/true, /*activeUnopenBG=*/false);
}

} // namespace

// The six settable places are made once here and only refilled later, which lets SetupUnit
// dereference them without a check.
PartyEditUnitViewModel::PartyEditUnitViewModel() {
    m_ModelRenderer.Set(Make<UIModelRendererViewModel>());
    m_CharacterThumbnail.Set(Make<ThumbnailViewModel>());
    m_MountMonsterThumbnail.Set(EmptySettable());
    m_OptionMonsterLeftThumbnail.Set(EmptySettable());
    m_OptionMonsterRightThumbnail.Set(EmptySettable());
    m_WeaponThumbnail.Set(EmptySettable());
    m_Accessory1Thumbnail.Set(EmptySettable());
    m_Accessory2Thumbnail.Set(EmptySettable());
}

void PartyEditUnitViewModel::Setup(const Ptr<PartyEditUnitModel>& unitModel) {
    // The handler has to come off before m_Model is overwritten; afterwards the old model is out
    // of reach and would go on refilling this slot. Setting the same model again therefore still
    // leaves one handler.
    if (m_Model)
        m_Model->onValueChanged.Remove(this, &PartyEditUnitViewModel::UpdateUnit);
    m_Model = unitModel;
    if (m_Model)
        m_Model->onValueChanged.Add(this, &PartyEditUnitViewModel::UpdateUnit);
    // The event tells only of later changes, so the present state is filled in by hand.
    SetupUnit();
}

void PartyEditUnitViewModel::UpdateUnit(const PartyEditUnitModel& /*unitModel*/) {
    SetupUnit();
}

Ptr<UserPartyUnitModel> PartyEditUnitViewModel::PartyUnitModel() const {
    return m_Model ? m_Model->Unit() : nullptr;
}

void PartyEditUnitViewModel::SetupUnit() {
    const Ptr<UserPartyUnitModel> unit = PartyUnitModel();
    // Without a unit the refill stops here and the properties keep their last values.
    if (!unit)
        return;
    const bool hasCharacter = unit->IsExistUserChara();
    m_UnitActivate.Set(hasCharacter);
    if (hasCharacter) {
        // Made for the first character and then reused, so a slot that never held one has no
        // render data. That is why the branch without a character tests the pointer before
        // clearing it.
        if (!m_ModelRenderData)
            m_ModelRenderData = Make<UIModelRenderData>();
        m_ModelRenderData->SetRenderData(unit);
        if (const Ptr<UserCharacterModel> character = unit->UserCharacter();
            character && character->PlayableCharacter()) {
            // The character gets a new thumbnail object on each refill, unlike the other places,
            // which are set up in place.
            const auto thumbnail = Make<ThumbnailViewModel>();
            const auto info = Make<UserCharacterInfo>(character, unit);
            thumbnail->Setup(info, LevelText(character->Level));
            m_CharacterThumbnail.Set(thumbnail);
        }
    } else if (m_ModelRenderData) {
        m_ModelRenderData->SetRenderData(nullptr);
    }

    // An id that names no record counts as an empty place.
    const Ptr<UserMountMonsterModel> mountMonster =
        unit->UserMountMonsterId.empty() ? nullptr
                                         : Usable(unit->UserMountMonster(), &UserMountMonsterModel::MountMonster);
    // The level text is built before Fill runs, so the null test inside Fill comes too late to
    // protect this read of Level.
    Fill<MountMonsterInfo>(*m_MountMonsterThumbnail.Get(), mountMonster, unit,
                           mountMonster ? LevelText(mountMonster->Level) : std::string());
    // The element counts only with a usable mount monster; without one it is None, whatever else
    // the unit carries.
    m_MainElementalType.Set(mountMonster ? unit->GetMainElementalType() : ElementalType::None);
    // Both sides pass the same two tests: an empty id is never looked up, and a record without its
    // master counts as absent.
    const auto optionMonster = [&](OptionMonsterStandType side) {
        return unit->GetOptionMonsterId(side).empty()
                   ? nullptr
                   : Usable(unit->GetOptionMonster(side), &UserOptionMonsterModel::OptionMonster);
    };
    Fill<OptionMonsterInfo>(*m_OptionMonsterLeftThumbnail.Get(), optionMonster(OptionMonsterStandType::Left), unit,
                            ThumbnailViewModel::ADDITIONAL_INFO_EMPTY);
    Fill<OptionMonsterInfo>(*m_OptionMonsterRightThumbnail.Get(), optionMonster(OptionMonsterStandType::Right), unit,
                            ThumbnailViewModel::ADDITIONAL_INFO_EMPTY);
    const Ptr<UserWeaponModel> weapon =
        unit->UserWeaponId.empty() ? nullptr : Usable(unit->UserWeapon(), &UserWeaponModel::Weapon);
    Fill<WeaponInfo>(*m_WeaponThumbnail.Get(), weapon, unit, weapon ? LevelText(weapon->Level) : std::string());
    const Ptr<UserAccessoryModel> accessory1 =
        unit->UserAccessory1Id.empty() ? nullptr : Usable(unit->UserAccessory1(), &UserAccessoryModel::Accessory);
    const Ptr<UserAccessoryModel> accessory2 =
        unit->UserAccessory2Id.empty() ? nullptr : Usable(unit->UserAccessory2(), &UserAccessoryModel::Accessory);
    Fill<AccessoryInfo>(*m_Accessory1Thumbnail.Get(), accessory1, unit,
                        accessory1 ? LevelText(accessory1->Level) : std::string());
    Fill<AccessoryInfo>(*m_Accessory2Thumbnail.Get(), accessory2, unit,
                        accessory2 ? LevelText(accessory2->Level) : std::string());

    m_FlickSkillIcon.Set(unit->GetCommandTypesAssigned());
    // m_Model needs no check, since PartyUnitModel gives a unit only when m_Model is set. Without
    // a status the last battle power stays.
    if (const Ptr<UIGenericStatus> status = m_Model->Status())
        m_BattlePower.Set(status->BattlePower());
}

void PartyEditUnitViewModel::SetupProvider(const Ptr<SimpleModel<PartyEditMode>>& modeProvider) {
    // The pair of object and handler must be the same one that was subscribed, and it has to leave
    // the old provider before the pointer moves on.
    if (m_ModeProvider)
        m_ModeProvider->Unsubscribe({this, &PartyEditUnitViewModel::OnModeChanged});
    m_ModeProvider = modeProvider;
    if (m_ModeProvider)
        m_ModeProvider->Subscribe({this, &PartyEditUnitViewModel::OnModeChanged});
}

void PartyEditUnitViewModel::UpdateMode(PartyEditMode mode) {
    // Both flags drop before one rises, so they are never true together, not even between the two
    // updates. Any mode other than Character shows as equipment.
    m_CharacterModeActivate.Set(false);
    m_EquipmentModeActivate.Set(false);
    if (mode == PartyEditMode::Character)
        m_CharacterModeActivate.Set(true);
    else
        m_EquipmentModeActivate.Set(true);
}

void PartyEditUnitViewModel::SetRecommendedElementalType(ElementalType elementalType) {
    // Compares with the element of the latest refill and stores the outcome as text, so call it
    // after the slot is filled and again when the element changes. Fire against Fire stores the
    // fire effect; Fire against Wind stores an empty string.
    m_MatchRecommendedElementType.Set(elementalType == m_MainElementalType.Get() ? GetEffectName(elementalType)
                                                                                 : std::string());
}

std::string PartyEditUnitViewModel::GetEffectName(ElementalType elementalType) {
    switch (elementalType) {
    case ElementalType::Fire:
        return "ef_et001_elementicon_fire";
    case ElementalType::Wind:
        return "ef_et001_elementicon_wnd";
    case ElementalType::Thunder:
        return "ef_et001_elementicon_tnd";
    case ElementalType::Water:
        return "ef_et001_elementicon_wtr";
    // None ends here, so a unit without an element shows no mark even when the recommended type is
    // None too.
    default:
        return {};
    }
}

void PartyEditUnitViewModel::UpdateFavorite() {
    // Covers the six settable places; the character thumbnail is not among them.
    for (const Ptr<SettableThumbnailViewModel>& place :
         {m_MountMonsterThumbnail.Get(), m_OptionMonsterLeftThumbnail.Get(), m_OptionMonsterRightThumbnail.Get(),
          m_WeaponThumbnail.Get(), m_Accessory1Thumbnail.Get(), m_Accessory2Thumbnail.Get()})
        if (place)
            place->UpdateFavorite();
}

void PartyEditUnitViewModel::OnClickChangeCharacter() {
    if (m_Model)
        m_Model->InvokeChangeUnitElementDispatch(static_cast<int32_t>(Event::ShowChangeCharacter), 0);
}

void PartyEditUnitViewModel::OnClickChangeMoumon() {
    if (m_Model)
        m_Model->InvokeChangeUnitElementDispatch(static_cast<int32_t>(Event::ShowChangeBuddy), 0);
}

void PartyEditUnitViewModel::OnClickChangeOpmonLeft() {
    // Left and right raise the same event, and only the second argument tells the sides apart.
    if (m_Model)
        m_Model->InvokeChangeUnitElementDispatch(static_cast<int32_t>(Event::ShowChangeMinion),
                                                 static_cast<int32_t>(OptionMonsterStandType::Left));
}

void PartyEditUnitViewModel::OnClickChangeOpmonRight() {
    if (m_Model)
        m_Model->InvokeChangeUnitElementDispatch(static_cast<int32_t>(Event::ShowChangeMinion),
                                                 static_cast<int32_t>(OptionMonsterStandType::Right));
}

void PartyEditUnitViewModel::OnClickChangeWeapon() {
    if (m_Model)
        m_Model->InvokeChangeUnitElementDispatch(static_cast<int32_t>(Event::ShowChangeWeapon), 0);
}

void PartyEditUnitViewModel::OnClickChangeAccessory(int32_t accessoryNo) {
    // The number is passed on exactly as received, with no range check here.
    if (m_Model)
        m_Model->InvokeChangeUnitElementDispatch(static_cast<int32_t>(Event::ShowChangeAccessory), accessoryNo);
}

void PartyEditUnitViewModel::OnClickFlickSkillIcon() {
    if (m_Model)
        m_Model->InvokeShowFlickSkillChangeView();
}

void PartyEditUnitViewModel::OnClickUnitDetail() {
    if (m_Model)
        m_Model->InvokeShowUnitDetailView();
}

} // namespace Velk
