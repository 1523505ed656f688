// The set-ups of owned records and of the wrappers that lists hold them in.
#include "app/animation/SimpleAnimationControllerViewModel.h"
#include "assets/AssetPath.h"
#include "data/characters/PlayableCharacterModel.h"
#include "data/characters/UserCharacterModel.h"
#include "data/enemies/EnemyThumbnailModel.h"
#include "data/equipment/AccessoryRecords.h"
#include "data/equipment/WeaponRecords.h"
#include "data/items/MaterialRecords.h"
#include "data/monsters/MonsterIndexRecords.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/OptionMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/monsters/UserOptionMonsterModel.h"
#include "outgame/breeding/BreedableMonsterList.h"
#include "outgame/farm/FarmAssignedStatus.h"
#include "outgame/farm/buddy/FarmInfos.h"
#include "outgame/farm/buddy/FarmSelectableInfos.h"
#include "outgame/farm/buddy/FarmTrainingMonsterList.h"
#include "outgame/limitbreak/UpgradeOptionMonsterData.h"
#include "outgame/lists/MountTypeExtension.h"
#include "outgame/lists/infos/ModelInfos.h"
#include "outgame/party/unitchange/lists/SelectableUnitElementInfo.h"
#include "outgame/thumbnails/ThumbnailViewModel.h"
#include "outgame/units/details/DetailPopParameter.h"
#include "outgame/upgrade/UpgradeDataContainer.h"

namespace Velk {
namespace {

/// A popup parameter of one thing, with or without the favourite button.
template <class Parameter, class Info>
Ptr<Parameter> DetailOf(Info info, bool isExistFavorite) {
    // `Info` is named by the callers as the interface pointer, so a pointer to a concrete wrapper
    // is converted at the call and `SetInfo` receives the type it works with. The pointer comes in
    // by value and is moved on.
    const auto parameter = Make<Parameter>();
    parameter->SetInfo(std::move(info));
    parameter->isExistFavorite = isExistFavorite;
    return parameter;
}

} // namespace

// The badge property is untyped and holds one value, either a badge kind or an object. Writing a
// kind here therefore replaces an object stored by the other overload, and the thumbnail stops
// showing that object's state.
void ThumbnailViewModel::SetAssignedBadge(ThumbnailBadgeType type) {
    m_AssignedBadgeType.SetValue(Value(type));
}

void ThumbnailViewModel::SetAssignedBadge(const Ptr<Object>& status) {
    // Stores the object itself, not a state read from it, so the badge can change without another
    // set-up. A null pointer is not turned into `ThumbnailBadgeType::None` here; callers that want
    // a fallback choose it before the call.
    m_AssignedBadgeType.SetValue(Value(status));
}

void ThumbnailViewModel::SetAssignedParty(bool isAssigned) {
    // Writes `None` explicitly for an unassigned unit, because a reused thumbnail would otherwise
    // keep the party badge of the record it showed before.
    SetAssignedBadge(isAssigned ? ThumbnailBadgeType::AssignedParty : ThumbnailBadgeType::None);
}

// Weapons and accessories.

void ThumbnailViewModel::SetupWeaponDetail(const WeaponModel& weapon) {
    // The wrapper takes a pointer to a non-const record, hence the cast. A master record is not an
    // owned weapon that could be marked, so the popup gets no favourite button.
    m_DetailParam = DetailOf<DetailPopParameterWeapon, Ptr<IHasWeaponDetail>>(
        Make<SimpleWeaponInfo>(Ptr<WeaponModel>(const_cast<WeaponModel*>(&weapon))), false);
}

void ThumbnailViewModel::SetupAccessoryDetail(const AccessoryModel& accessory) {
    m_DetailParam = DetailOf<DetailPopParameterAccessory, Ptr<IHasAccessoryDetail>>(
        Make<SimpleAccessoryInfo>(Ptr<AccessoryModel>(const_cast<AccessoryModel*>(&accessory))), false);
}

// Expects a non-null record; the `Setup` overloads test for null before they call it. The master
// record supplies the look, and the owned record supplies the step, the marks and the detail.
void ThumbnailViewModel::SetupUserItemThumbnail(const Ptr<UserWeaponModel>& userWeapon) {
    const Ptr<WeaponModel> weapon = userWeapon->Weapon();
    if (weapon) {
        SetupItemThumbnail(*weapon);
        // Follows the master set-up so that the owned step is the one that stays. With a maximum
        // of 5, step 3 gives `Three`; with a maximum of 3, step 4 gives `Three` as well; an item
        // without any limit break gives `None`.
        m_LimitBreakStep.Set(ConvertToLimitBreakStepType(userWeapon->LimitBreakStep, weapon->MaxLimitBreakStep()));
    } else {
        // The owned record can point at a master record that is not found. The thumbnail then has
        // an empty picture and frame, while the marks and the detail below are still taken from
        // the owned record.
        SetupSimple({}, ThumbnailFrameType::Empty);
    }
    m_IsFavorite.Set(userWeapon->IsFavorite);
    m_IsNew.Set(userWeapon->IsNew);
    // Assigned last, so the detail of the owned weapon replaces whatever detail was there before.
    // The popup gets a new `WeaponInfo` of its own, even when the caller already holds a wrapper.
    m_DetailParam = DetailOf<DetailPopParameterWeapon, Ptr<IHasWeaponDetail>>(
        Make<WeaponInfo>(userWeapon), userWeapon->Status == EquipmentStatus::Active);
}

void ThumbnailViewModel::Setup(const Ptr<UserWeaponModel>& userWeapon, const std::string& additionalText) {
    // Returns before `Model` is assigned, so a null record gives the unset look without touching
    // the model. The wrapper overload below assigns its model first, even a null one.
    if (!userWeapon) {
        SetupUnset();
        return;
    }
    SetupUserItemThumbnail(userWeapon);
    SetText(additionalText);
    Model = userWeapon;
}

void ThumbnailViewModel::Setup(const Ptr<WeaponInfo>& info, const std::string& additionalText) {
    // Assigned before the test, so that a wrapper without a weapon is still what `GetModel`
    // returns for this thumbnail.
    Model = info;
    if (!info || !info->UserWeapon) {
        SetupUnset();
        return;
    }
    SetupUserItemThumbnail(info->UserWeapon);
    SetText(additionalText);
    // The assignment is read once and stored as a badge kind. If it changes later, the badge stays
    // as it is until the next set-up.
    SetAssignedParty(info->IsAssigned());
}

void ThumbnailViewModel::SetupUserItemThumbnail(const Ptr<UserAccessoryModel>& userAccessory) {
    const Ptr<AccessoryModel> accessory = userAccessory->Accessory();
    if (accessory) {
        SetupItemThumbnail(*accessory);
        // Same cap as for weapons: the smaller of the owned step and the accessory's maximum,
        // written over the result of the master set-up.
        m_LimitBreakStep.Set(
            ConvertToLimitBreakStepType(userAccessory->LimitBreakStep, accessory->MaxLimitBreakStep()));
    } else {
        SetupSimple({}, ThumbnailFrameType::Empty);
    }
    m_IsFavorite.Set(userAccessory->IsFavorite);
    m_IsNew.Set(userAccessory->IsNew);
    m_DetailParam = DetailOf<DetailPopParameterAccessory, Ptr<IHasAccessoryDetail>>(
        Make<AccessoryInfo>(userAccessory), userAccessory->Status == EquipmentStatus::Active);
}

void ThumbnailViewModel::Setup(const Ptr<UserAccessoryModel>& userAccessory, const std::string& additionalText) {
    if (!userAccessory) {
        SetupUnset();
        return;
    }
    SetupUserItemThumbnail(userAccessory);
    SetText(additionalText);
}

void ThumbnailViewModel::Setup(const Ptr<AccessoryInfo>& info, const std::string& additionalText) {
    Model = info;
    if (!info || !info->UserAccessory) {
        SetupUnset();
        return;
    }
    SetupUserItemThumbnail(info->UserAccessory);
    SetText(additionalText);
    SetAssignedParty(info->IsAssigned());
}

// Mount monsters.

void ThumbnailViewModel::Setup(const Ptr<MountMonsterInfo>& info, const std::string& additionalText) {
    Model = info;
    if (!info || !info->UserMountMonster) {
        SetupUnset();
        return;
    }
    SetupUserItemThumbnail(info->UserMountMonster);
    // The wrapper itself becomes the badge value, unlike weapons and accessories, whose assignment
    // is reduced to a badge kind at this point.
    SetAssignedBadge(Ptr<Object>(info));
    SetText(additionalText);
}

void ThumbnailViewModel::Setup(const Ptr<FarmSelectableMountMonsterInfo>& entry, const std::string& additionalText,
                               const Ptr<Object>& badgeStatus) {
    // The empty list means that no selection count is followed. `badgeStatus` lands in the
    // override parameter, so a null one falls back to the monster's own farm assignment.
    Setup(entry, Ptr<FarmTrainingMonsterList>(), additionalText, badgeStatus);
}

void ThumbnailViewModel::Setup(const Ptr<FarmSelectableMountMonsterInfo>& entry,
                               const Ptr<FarmTrainingMonsterList>& list, const std::string& additionalText,
                               const Ptr<Object>& overrideAssignBadgeStatus) {
    // `entry` must not be null, whereas its `Info` may be. The model and the binding come before
    // the test for a monster, so a placeholder is followed in the same way as a filled entry.
    Model = entry;
    // The second function has to remove exactly the handler that the first one added. Otherwise
    // releasing the binding would leave the entry calling a view model that no longer shows it.
    ModelBind(
        entry,
        [this](const Ptr<FarmSelectableMountMonsterInfo>& bound) {
            bound->onValueChanged.Add(this, &ThumbnailViewModel::UpdateFarmMountMonsterInfo);
        },
        [this](const Ptr<FarmSelectableMountMonsterInfo>& bound) {
            bound->onValueChanged.Remove(this, &ThumbnailViewModel::UpdateFarmMountMonsterInfo);
        });
    // Followed in addition to the entry: the entry reports its own mark and number, while the list
    // reports the total count that decides about the cover of the unselected entries.
    if (list) {
        ModelBind(
            list,
            [this](const Ptr<FarmTrainingMonsterList>& bound) {
                bound->onValueChanged.Add(this, &ThumbnailViewModel::UpdateSelectedCount);
            },
            [this](const Ptr<FarmTrainingMonsterList>& bound) {
                bound->onValueChanged.Remove(this, &ThumbnailViewModel::UpdateSelectedCount);
            });
    }
    // An entry without `Info` and one whose `Info` has no monster are treated alike. Past the test
    // below, `entry->Info` is known to be set, which the badge line relies on.
    const Ptr<UserMountMonsterModel> monster = entry->Info ? entry->Info->UserMountMonster : nullptr;
    if (!monster) {
        SetupUnset();
        // For the placeholder, `CanSelect` alone decides about the cover; `CanFocus` matters just
        // for entries with a monster.
        SetDefaultOverlay(!entry->CanSelect(), entry->CantSelectDescription(), false);
        return;
    }
    SetupUserItemThumbnail(monster);
    SetText(additionalText);
    // `UpdateSelectedCount` reads this mark back from the property, so it has to be right before
    // the list reports its first change.
    m_IsSelect.Set(entry->IsSelect());
    m_SelectCount.Set(entry->Count());
    SetAssignedBadge(overrideAssignBadgeStatus ? overrideAssignBadgeStatus : Ptr<Object>(entry->Info->AssignedStatus));
    // An entry that can be focused, or one marked with `SetGrowLimit`, does not have its cover
    // written here. For example, with `CanFocus` true and `CanSelect` false no cover is put on.
    // The growth mark counts only if it was set before this call.
    if (!m_IsGrowLimit.Get() && !entry->CanFocus())
        SetDefaultOverlay(!entry->CanSelect(), entry->CantSelectDescription(), false);
}

void ThumbnailViewModel::Setup(const Ptr<FarmSelectableMountMonsterInfo>& entry,
                               const Ptr<BreedableMonsterList>& list) {
    // Does the whole set-up first, including the first state of the placeholder's cover. What
    // follows just adds the subscription that keeps that cover current. With no override given,
    // the badge shows the monster's farm assignment.
    Setup(entry, Ptr<FarmTrainingMonsterList>(), ADDITIONAL_INFO_EMPTY, nullptr);
    // An entry that holds a monster needs nothing from the list, so just the placeholder
    // subscribes.
    if (!entry->IsUnset() || !list)
        return;
    ModelBind(
        list,
        [this](const Ptr<BreedableMonsterList>& bound) {
            // The event tells whether the placeholder can be chosen, and the handler inverts it:
            // true takes the cover off, false puts it on. The handler passes an empty text, so the
            // reason given at set-up is not repeated.
            bound->onChangeUnsetOverlay.Add(this, &ThumbnailViewModel::OnChangeDisplayOverlay);
        },
        [this](const Ptr<BreedableMonsterList>& bound) {
            bound->onChangeUnsetOverlay.Remove(this, &ThumbnailViewModel::OnChangeDisplayOverlay);
        });
}

void ThumbnailViewModel::UpdateFarmMountMonsterInfo(const Ptr<FarmSelectableMountMonsterInfo>& entry) {
    // Leaves the cover alone; that follows the list's total through `UpdateSelectedCount`, not the
    // single entry.
    m_SelectCount.Set(entry->Count());
    m_IsSelect.Set(entry->IsSelect());
}

void ThumbnailViewModel::UpdateSelectedCount(const Ptr<FarmTrainingMonsterList>& list) {
    // With a limit of 3 and 3 selected, an unselected entry gives true and a cover that is on
    // stays on. With 2 selected the result is false and the cover goes. A selected entry gives
    // false at any count, so it is never left covered.
    const bool reached = list->SelectedCount() >= list->SelectMonsterLimit && !m_IsSelect.Get();
    SetDefaultOverlay(m_IsDisplayOverlay.Get() && reached, "", false);
}

void ThumbnailViewModel::Setup(const Ptr<FarmMountMonsterInfo>& info, const std::string& additionalText,
                               const Ptr<Object>& overrideAssignBadgeStatus) {
    Model = info;
    if (!info || !info->UserMountMonster) {
        SetupUnset();
        return;
    }
    SetupUserItemThumbnail(info->UserMountMonster);
    SetText(additionalText);
    // An override replaces the farm's assignment completely; the two are not combined. Either way
    // an object is stored, not a badge kind.
    SetAssignedBadge(overrideAssignBadgeStatus ? overrideAssignBadgeStatus : Ptr<Object>(info->AssignedStatus));
}

void ThumbnailViewModel::Setup(const Ptr<FarmCharacterInfo>& info, const std::string& additionalText) {
    Model = info;
    if (!info || !info->UserCharacter) {
        SetupUnset();
        return;
    }
    // The owned character's set-up clears the favourite and new marks and the limit break step, so
    // a farm's character is shown without them.
    SetupUserItemThumbnail(info->UserCharacter);
    SetText(additionalText);
    SetAssignedBadge(Ptr<Object>(info->AssignedStatus));
}

void ThumbnailViewModel::Setup(const Ptr<FarmSelectableCharacterInfo>& entry, const std::string& additionalText) {
    Model = entry;
    // Subscribed before the test for a unit, so the placeholder's changes arrive too. As with the
    // monsters, the add and remove functions must name the same handler.
    ModelBind(
        entry,
        [this](const Ptr<FarmSelectableCharacterInfo>& bound) {
            bound->onValueChanged.Add(this, &ThumbnailViewModel::UpdateFarmCharacterInfo);
        },
        [this](const Ptr<FarmSelectableCharacterInfo>& bound) {
            bound->onValueChanged.Remove(this, &ThumbnailViewModel::UpdateFarmCharacterInfo);
        });
    // `IsUnset` has to be tested first: for a placeholder it ends the condition before
    // `entry->Info` is dereferenced.
    if (entry->IsUnset() || !entry->Info->UserCharacter) {
        SetupUnset();
        return;
    }
    SetupUserItemThumbnail(entry->Info->UserCharacter);
    SetText(additionalText);
    m_IsSelect.Set(entry->IsSelect());
    SetAssignedBadge(Ptr<Object>(entry->Info->AssignedStatus));
    // Written in both cases, so an entry that can be chosen also clears a cover left by an earlier
    // one. Focus plays no part here, unlike in the mount monster lists.
    SetDefaultOverlay(!entry->CanSelect(), entry->CantSelectDescription(), false);
}

void ThumbnailViewModel::Setup(const Ptr<FarmSelectableOptionMonsterInfo>& entry, const std::string& additionalText) {
    Model = entry;
    ModelBind(
        entry,
        [this](const Ptr<FarmSelectableOptionMonsterInfo>& bound) {
            bound->onValueChanged.Add(this, &ThumbnailViewModel::UpdateFarmOptionMonsterInfo);
        },
        [this](const Ptr<FarmSelectableOptionMonsterInfo>& bound) {
            bound->onValueChanged.Remove(this, &ThumbnailViewModel::UpdateFarmOptionMonsterInfo);
        });
    // The same short circuit as for characters: `entry->Info` is read only once the entry is known
    // not to be the placeholder.
    if (entry->IsUnset() || !entry->Info->UserOptionMonster) {
        SetupUnset();
        return;
    }
    SetupUserItemThumbnail(entry->Info->UserOptionMonster);
    SetText(additionalText);
    m_IsSelect.Set(entry->IsSelect());
    SetAssignedBadge(Ptr<Object>(entry->Info->AssignedStatus));
    SetDefaultOverlay(!entry->CanSelect(), entry->CantSelectDescription(), false);
}

void ThumbnailViewModel::UpdateFarmCharacterInfo(const Ptr<FarmSelectableCharacterInfo>& entry) {
    // Set-up copies just the mark; the number is first written here, when the entry reports a
    // change.
    m_SelectCount.Set(entry->Count());
    m_IsSelect.Set(entry->IsSelect());
}

void ThumbnailViewModel::UpdateFarmOptionMonsterInfo(const Ptr<FarmSelectableOptionMonsterInfo>& entry) {
    m_SelectCount.Set(entry->Count());
    m_IsSelect.Set(entry->IsSelect());
}

// Option monsters.

void ThumbnailViewModel::SetupItemThumbnail(const OptionMonsterModel& monster) {
    // A companion passes `Star0` and no weapon role. Its element is used twice, once for the frame
    // and once for the element icon.
    SetupThumbnail(AssetPath::MonsterIcon::NameData(monster.IconId), Rarity::Star0,
                   ElementToFrameType(monster.ElementalType), monster.ElementalType, std::nullopt,
                   ThumbnailLimitBreakType::None);
    // A companion's role is of another type than a `WeaponType`, which is why the property is
    // untyped. It is written after `SetupThumbnail`, which was given no role, so that it is the
    // value that remains.
    m_RoleType.SetValue(Value(monster.Role));
}

void ThumbnailViewModel::SetupUserItemThumbnail(const Ptr<UserOptionMonsterModel>& userOptionMonster) {
    const Ptr<OptionMonsterModel> monster = userOptionMonster->OptionMonster();
    if (monster) {
        SetupItemThumbnail(*monster);
        // Has to follow `SetupItemThumbnail`, which passes `None` as the step; in the other order
        // the owned step would be lost.
        m_LimitBreakStep.Set(
            ConvertToLimitBreakStepType(userOptionMonster->LimitBreakStep, monster->MaxLimitBreakStep()));
    } else {
        SetupSimple({}, ThumbnailFrameType::Empty);
    }
    m_IsFavorite.Set(userOptionMonster->IsFavorite);
    m_IsNew.Set(userOptionMonster->IsNew);
    // The favourite button depends on the record's status: a companion in any state other than
    // `Normal` gets the popup without it.
    m_DetailParam = DetailOf<DetailPopParameterOptionMonster, Ptr<IHasOptionMonsterDetail>>(
        Make<OptionMonsterInfo>(userOptionMonster), userOptionMonster->Status == MonsterStatus::Normal);
}

void ThumbnailViewModel::Setup(const Ptr<UserOptionMonsterModel>& userOptionMonster,
                               const std::string& additionalText) {
    if (!userOptionMonster) {
        SetupUnset();
        return;
    }
    // The bare record becomes the model here, and `UpdateFavorite` later reads the mark from it
    // through `IHasFavorite` if it offers that interface.
    Model = userOptionMonster;
    SetupUserItemThumbnail(userOptionMonster);
    SetText(additionalText);
}

void ThumbnailViewModel::Setup(const Ptr<OptionMonsterInfo>& info, const std::string& additionalText) {
    Model = info;
    if (!info || !info->UserOptionMonster) {
        SetupUnset();
        return;
    }
    SetupUserItemThumbnail(info->UserOptionMonster);
    // Reduced to the party badge or none at set-up, unlike the mount monster's wrapper, which is
    // stored as the badge value itself.
    SetAssignedParty(info->IsAssigned());
    SetText(additionalText);
}

// Characters.

void ThumbnailViewModel::SetupUserItemThumbnail(const Ptr<UserCharacterModel>& userCharacter) {
    if (const Ptr<PlayableCharacterModel> playable = userCharacter->PlayableCharacter())
        SetupItemThumbnail(*playable);
    else
        SetupSimple({}, ThumbnailFrameType::Empty);
    // Characters have no step or marks here, but the values are still written: a thumbnail that
    // showed a favourite weapon before would otherwise keep its mark and step.
    m_LimitBreakStep.Set(ThumbnailLimitBreakType::None);
    m_IsFavorite.Set(false);
    m_IsNew.Set(false);
    // Built by hand and not through `DetailOf`, because no favourite flag is set for a character.
    const auto detail = Make<DetailPopParameterCharacter>();
    detail->SetInfo(Make<UserCharacterInfo>(userCharacter));
    m_DetailParam = detail;
}

void ThumbnailViewModel::Setup(const Ptr<UserCharacterModel>& userCharacter, const std::string& additionalText,
                               bool isNew) {
    if (!userCharacter) {
        SetupUnset();
        return;
    }
    Model = userCharacter;
    SetupUserItemThumbnail(userCharacter);
    SetText(additionalText);
    // Must come after `SetupUserItemThumbnail`, which sets the new mark to false.
    m_IsNew.Set(isNew);
}

void ThumbnailViewModel::Setup(const Ptr<UserCharacterInfo>& info, const std::string& additionalText) {
    Model = info;
    if (!info || !info->UserCharacter) {
        SetupUnset();
        return;
    }
    SetupUserItemThumbnail(info->UserCharacter);
    SetAssignedParty(info->IsAssigned());
    // Copied even when false, so that reusing the thumbnail for a character that is not required
    // drops the mark.
    m_IsRequired.Set(info->IsRequired);
    SetText(additionalText);
}

// Materials.

void ThumbnailViewModel::SetupUserItemThumbnail(const UserMaterialModel& userMaterial) {
    if (const Ptr<MaterialModel> material = userMaterial.Material())
        SetupItemThumbnail(*material);
    else
        SetupSimple({}, ThumbnailFrameType::Empty);
    // The count is written whether or not the master record was found. It is plain digits without
    // grouping, so 1200 gives "1200" and 0 gives "0".
    SetText(std::to_string(userMaterial.Count));
}

void ThumbnailViewModel::Setup(const Ptr<UserMaterialModel>& userMaterial) {
    if (!userMaterial) {
        SetupUnset();
        return;
    }
    Model = userMaterial;
    SetupUserItemThumbnail(*userMaterial);
}

// The entries of the unit change lists.

template <class TEntry>
void ThumbnailViewModel::SetupUnitEntry(const Ptr<TEntry>& entry, const std::string& additionalText) {
    // The type of the entry's wrapper picks the `Setup` overload, which draws the picture and the
    // badge. An entry that empties the slot has no wrapper, and that overload then shows the unset
    // look.
    Setup(entry->Info(), additionalText);
    // Has to follow the wrapper's `Setup`, which made the wrapper the model. `UpdateFavorite`
    // recognises the entry by its type and asks it for the wrapper again.
    Model = entry;
    m_IsSelect.Set(entry->IsSelected());
    ModelBind(
        entry,
        [this](const Ptr<TEntry>& bound) {
            // Both events are bound as a pair and must be released as a pair: one drives the
            // selection mark, the other the cover.
            bound->OnSelectChanged.Add(this, &ThumbnailViewModel::OnChangeSelected);
            bound->onChangeInteractable.Add(this, &ThumbnailViewModel::OnChangeInteractable);
        },
        [this](const Ptr<TEntry>& bound) {
            bound->OnSelectChanged.Remove(this, &ThumbnailViewModel::OnChangeSelected);
            bound->onChangeInteractable.Remove(this, &ThumbnailViewModel::OnChangeInteractable);
        });
    // The event reports later changes, so the present state is applied once by hand through the
    // same handler. An entry that cannot be chosen is covered with no text.
    OnChangeInteractable(entry->Interactable());
}

void ThumbnailViewModel::Setup(const Ptr<SelectableUserCharacterInfo>& entry) {
    SetupUnitEntry(entry, ADDITIONAL_INFO_EMPTY);
}

void ThumbnailViewModel::Setup(const Ptr<SelectableMountMonsterInfo>& entry, const std::string& additionalText) {
    SetupUnitEntry(entry, additionalText);
}

void ThumbnailViewModel::Setup(const Ptr<SelectableOptionMonsterInfo>& entry) {
    SetupUnitEntry(entry, ADDITIONAL_INFO_EMPTY);
}

void ThumbnailViewModel::Setup(const Ptr<SelectableWeaponInfo>& entry) {
    SetupUnitEntry(entry, ADDITIONAL_INFO_EMPTY);
}

void ThumbnailViewModel::Setup(const Ptr<SelectableAccessoryInfo>& entry) {
    SetupUnitEntry(entry, ADDITIONAL_INFO_EMPTY);
}

// Upgrade targets.

void ThumbnailViewModel::Setup(const Ptr<UpgradeTargetInfoBase>& target) {
    // The target, not the record inside it, is the model. A target that is neither a character nor
    // a companion gets its text and mark, while the picture stays as it was.
    Model = target;
    if (const auto character = target.As<UpgradeCharacterInfo>())
        SetupUserItemThumbnail(character->Model());
    else if (const auto companion = target.As<UpgradeOptionMonsterInfo>())
        SetupUserItemThumbnail(companion->Model());
    ModelBind(
        target,
        [this](const Ptr<UpgradeTargetInfoBase>& bound) {
            bound->OnSelectionChange.Add(this, &ThumbnailViewModel::OnSelectionChange);
        },
        [this](const Ptr<UpgradeTargetInfoBase>& bound) {
            bound->OnSelectionChange.Remove(this, &ThumbnailViewModel::OnSelectionChange);
        });
    SetText(target->AdditionalInfo);
    // Read after binding, so the mark starts from the present selection and `OnSelectionChange`
    // keeps it up to date from there.
    m_IsSelect.Set(target->IsSelect);
}

void ThumbnailViewModel::OnSelectionChange(const Ptr<UpgradeTargetInfoBase>& target) {
    m_IsSelect.Set(target->IsSelect);
}

// Any selectable record.

void ThumbnailViewModel::BindSelectable(const Ptr<SelectableItemBase>& item) {
    // Comes first because it releases the bindings made so far; after `ModelBind` it would release
    // the new one too.
    UnbindAllModel();
    ModelBind(
        item,
        [this](const Ptr<SelectableItemBase>& bound) {
            bound->OnSelectChanged.Add(this, &ThumbnailViewModel::OnChangeSelected);
        },
        [this](const Ptr<SelectableItemBase>& bound) {
            bound->OnSelectChanged.Remove(this, &ThumbnailViewModel::OnChangeSelected);
        });
    // A default that the caller's own set-up may replace: `SetupSelectable` runs that set-up after
    // this method returns.
    SetText(ADDITIONAL_INFO_EMPTY);
    m_IsSelect.Set(item->Selected());
}

// The favourite mark.

void ThumbnailViewModel::UpdateFavorite() {
    if (!Model)
        return;
    // A mount monster can be behind the thumbnail in three forms: as the bare record, in a
    // selectable item, or in a farm entry. The first form that matches answers; a holder without a
    // monster gives null, and the tests further down go on.
    const auto mountMonster = [&]() -> Ptr<UserMountMonsterModel> {
        if (const auto monster = Model.As<UserMountMonsterModel>())
            return monster;
        if (const auto item = Model.As<SelectableItem<UserMountMonsterModel>>())
            return item->Model;
        if (const auto entry = Model.As<FarmSelectableMountMonsterInfo>(); entry && entry->Info)
            return entry->Info->UserMountMonster;
        return nullptr;
    }();
    if (mountMonster) {
        // The detail parameter keeps its own copy of the mark from when it was made. It is brought
        // in line with the record here, so that the popup opens with the present value.
        if (const auto detail = m_DetailParam.As<DetailPopParameterMountMonster>())
            detail->IsPrevFavorite = mountMonster->IsFavorite;
        m_IsFavorite.Set(mountMonster->IsFavorite);
        return;
    }
    // An entry of a unit change list answers for the wrapper it holds; an empty one changes nothing.
    Ptr<Object> wrapper = Model;
    // Wrappers and bare records match none of these types and stay as they are in `wrapper`. For
    // an entry, its wrapper takes over, because the tests below look at the wrapper's interfaces
    // and not at the entry's.
    if (const auto entry = Model.As<SelectableMountMonsterInfo>())
        wrapper = entry->Info();
    else if (const auto entry = Model.As<SelectableOptionMonsterInfo>())
        wrapper = entry->Info();
    else if (const auto entry = Model.As<SelectableWeaponInfo>())
        wrapper = entry->Info();
    else if (const auto entry = Model.As<SelectableAccessoryInfo>())
        wrapper = entry->Info();
    if (!wrapper)
        return;
    // From the specific to the general: a mount monster's wrapper is read through its record,
    // other wrappers through `IHasFavoriteModel`, and last the model itself as a record. If
    // nothing matches, the mark keeps its value.
    if (const auto info = wrapper.As<MountMonsterInfo>(); info && info->UserMountMonster)
        m_IsFavorite.Set(info->UserMountMonster->IsFavorite);
    else if (const auto favorite = wrapper.As<IHasFavoriteModel>())
        m_IsFavorite.Set(favorite->IsFavorite());
    else if (const auto record = Model.As<IHasFavorite>())
        m_IsFavorite.Set(record->GetIsFavorite());
}

void ThumbnailViewModel::SetDictionaryMarks(MonsterIndexStatus status) {
    // Both marks are written for any status, so an entry that is neither new nor a silhouette
    // clears what a previous one left.
    m_IsNew.Set(MonsterIndexStatusExtensions::IsNew(status));
    m_IsSilhouette.Set(MonsterIndexStatusExtensions::IsIdentified(status));
}

void ThumbnailViewModel::Setup(const Ptr<MountMonsterThumbnailModel>& entry, const std::string& additionalText) {
    Model = entry;
    const MonsterIndexStatus status = entry->GetMonsterIndexStatus();
    // Both conditions are needed: an entry that was met but has no thumbnail record has no icon id
    // to load, so it gets the undefined look as well.
    if (!MonsterIndexStatusExtensions::IsUnidentified(status) && entry->MonsterThumbnail) {
        SetupThumbnail(AssetPath::MonsterIcon::NameData(entry->MonsterThumbnail->IconId), Rarity::Star0,
                       ThumbnailFrameType::Empty, entry->ElementalType,
                       MountTypeExtension::ToWeaponType(entry->MountType), ThumbnailLimitBreakType::None);
    } else {
        SetupUndefined();
    }
    // These lines come after both branches on purpose, since they replace the `Star0` and empty
    // frame passed above and also give an unmet entry its element and generation. The star type
    // just selects generation stars and the number travels separately: grade 3 gives
    // `GenerationZero` here and 3 in `m_Generation`.
    m_Rarity.Set(ThumbnailStarType::GenerationZero);
    m_ElementType.Set(entry->ElementalType);
    m_Generation.Set(entry->Grade);
    m_ThumbnailFrameType.Set(ElementToFrameType(entry->ElementalType));
    SetDictionaryMarks(status);
    SetText(additionalText);
}

void ThumbnailViewModel::Setup(const Ptr<EnemyThumbnailModel>& enemy, bool monsterDictionaryView) {
    static constexpr const char* RARE_EFFECT = "show";
    Model = enemy;
    // Written before the early return, so the same thumbnail can go from locked to unlocked and
    // back. A locked enemy gets its frame and nothing further from this method.
    m_IsLocked.Set(enemy->IsLocked);
    m_ThumbnailFrameType.Set(ThumbnailFrameType::ItemWhite);
    if (enemy->IsLocked)
        return;
    m_IconAssetPath.Set(AssetPath::MonsterIcon::NameData(enemy->IconId));
    m_IsNew.Set(enemy->IsNewInDungeon());
    m_IsBoss.Set(enemy->IsBoss);
    // The presenter is created on first use. An ordinary enemy therefore looks at the property
    // directly, which avoids creating an animation just to stop it.
    if (enemy->IsRare)
        RareEffectAnimationPresenter()->Play(RARE_EFFECT);
    else if (const auto effect = m_RareEffectAnimation.Get()) // one never made has nothing to stop
        effect->Stop();
    // Comes after the icon and frame were written, so that the undefined look can replace them for
    // an unidentified enemy. Outside the dictionary the index status is ignored.
    if (monsterDictionaryView) {
        if (MonsterIndexStatusExtensions::IsUnidentified(enemy->MonsterIndexStatus))
            SetupUndefined();
        else if (enemy->MonsterIndexStatus == MonsterIndexStatus::NewIdentified ||
                 enemy->MonsterIndexStatus == MonsterIndexStatus::Identified)
            m_IsSilhouette.Set(true);
    }
    SetMinipopDetail(Make<MinipopDetail>(std::string(enemy->Name)));
}

void ThumbnailViewModel::Setup(const Ptr<QuestNewPopEnemyModel>& enemy, bool showOverlayComplete) {
    Model = enemy;
    SetupThumbnail(AssetPath::MonsterIcon::NameData(enemy->IconId), Rarity::Star0, ThumbnailFrameType::Empty,
                   enemy->ElementalType, MountTypeExtension::ToWeaponType(enemy->MountType),
                   ThumbnailLimitBreakType::None);
    // Replaces the star type and the empty frame passed to `SetupThumbnail`, so these lines must
    // stay after it. As in the dictionary, the grade goes into `m_Generation` as a number.
    m_Rarity.Set(ThumbnailStarType::GenerationZero);
    m_Generation.Set(enemy->Grade);
    m_ThumbnailFrameType.Set(ElementToFrameType(enemy->ElementalType));
    SetMinipopDetail(Make<MinipopDetail>(std::string(enemy->Name)));
    if (showOverlayComplete)
        m_DisplayCompletedIcon.Set(true);
}

void ThumbnailViewModel::Setup(const Ptr<OptionMonsterThumbnailModel>& entry, const std::string& additionalText) {
    Model = entry;
    const MonsterIndexStatus status = entry->GetMonsterIndexStatus();
    // Element, frame and role are written inside this branch and not after it, so an unmet
    // companion does not reveal them; a mount monster's entry shows its element in both cases.
    if (!MonsterIndexStatusExtensions::IsUnidentified(status) && entry->MonsterThumbnail) {
        SetupThumbnail(AssetPath::MonsterIcon::NameData(entry->MonsterThumbnail->IconId), Rarity::Star0,
                       ElementToFrameType(entry->ElementalType), entry->ElementalType, std::nullopt,
                       ThumbnailLimitBreakType::None);
        m_RoleType.SetValue(Value(entry->OptionMonsterRole));
    } else {
        SetupUndefined();
    }
    // Applies to both branches and replaces the star type that came from `Star0`. No generation
    // number is written for a companion.
    m_Rarity.Set(ThumbnailStarType::GenerationZero);
    // Follows the branches so that the marks from the index status are the final ones, whichever
    // look was chosen.
    SetDictionaryMarks(status);
    SetText(additionalText);
}

} // namespace Velk
