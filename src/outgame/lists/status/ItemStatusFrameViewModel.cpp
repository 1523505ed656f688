/*
 * Fills a frame that presents one thing at a time: a player, a monster, a character, a piece of
 * equipment or a bare name. Each Setup overload begins with a fresh status label, then adds what
 * its subject has: a rendered model, an emblem or an image. Separate active flags say which parts
 * are shown, and an overload touches only the flags it needs, so the others keep their state until
 * SetupEmpty lowers them. The profile overload also subscribes to attribute changes, and the
 * character overload prepares the parameter that the detail button sends.
 */
#include "outgame/lists/status/ItemStatusFrameViewModel.h"

#include "actors/character/Character.h"
#include "app/scenes/AppGameSceneManager.h"
#include "assets/AssetPath.h"
#include "data/account/UserAttributeModel.h"
#include "data/characters/CharacterRecords.h"
#include "data/characters/PlayableCharacterModel.h"
#include "data/characters/UserCharacterModel.h"
#include "data/equipment/AccessoryRecords.h"
#include "data/equipment/WeaponRecords.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/OptionMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/monsters/UserOptionMonsterModel.h"
#include "data/party/UserPartyUnitModel.h"
#include "data/social/EmblemRecords.h"
#include "data/social/FriendRecords.h"
#include "ingame/flow/InGameScene.h"
#include "outgame/friends/UserDetails.h"
#include "outgame/lists/emblems/EmblemViewModel.h"
#include "outgame/lists/infos/ModelInfos.h"
#include "outgame/lists/status/StatusLabelViewModel.h"
#include "outgame/profile/Profile.h"
#include "outgame/units/details/DetailPopParameter.h"
#include "presentation/uimodel/UIModelRenderData.h"
#include "presentation/uimodel/UIModelRendererBinding.h"

namespace Velk {

VELK_REGISTER(ItemStatusFrameViewModel) {}

// Made once and refilled afterwards, which is why the Setup overloads and the attribute handler
// use the emblem view model without a null check.
ItemStatusFrameViewModel::ItemStatusFrameViewModel() {
    m_EmblemViewModel.Set(Make<EmblemViewModel>());
}

// Replaces the label rather than clearing it, so no text of the previous subject carries over. The
// caller fills the returned label, and one that returns early leaves it as newly made.
Ptr<StatusLabelViewModel> ItemStatusFrameViewModel::NewLabel() {
    m_StatusLabelActive.Set(true);
    const auto label = Make<StatusLabelViewModel>();
    m_StatusLabel.Set(label);
    return label;
}

// Takes any record type, since callers pass units, monsters, characters and weapons alike. The
// renderer is set up before it goes into m_Model, so m_Model never holds a half-prepared one. The
// record must not be null: callers check first.
void ItemStatusFrameViewModel::ShowModel(Ptr<Object> record) {
    m_ModelActive.Set(true);
    const auto renderData = Make<UIModelRenderData>();
    renderData->SetRenderData(std::move(record));
    const auto model = Make<UIModelRendererViewModel>();
    model->Setup(renderData);
    m_Model.Set(model);
}

// The profile must not be null, though its attribute and its party unit may be.
void ItemStatusFrameViewModel::Setup(const Ptr<Profile>& profile) {
    NewLabel()->Setup(profile);
    m_EmblemActive.Set(true);
    const Ptr<UserAttributeModel>& attribute = profile->UserAttribute();
    m_EmblemViewModel.Get()->Setup(attribute ? attribute->Emblem : nullptr);
    // A unit without a character, or whose character's master record is missing, has no model to show.
    const Ptr<UserPartyUnitModel>& unit = profile->UserPartyUnitModel();
    if (unit && unit->IsExistUserChara())
        ShowModel(unit);
    else
        m_ModelActive.Set(false);
    // Called by hand once for the present attribute, because the subscription below only brings
    // later updates.
    OnUpdateUserAttributeModel(attribute);
    profile->onUpdateAttribute.Add(this, &ItemStatusFrameViewModel::OnUpdateUserAttributeModel);
}

// Copes with a missing response, a response without a friend and an empty unit list. Without a
// friend the label stays unfilled and the emblem gets null, yet both remain active. Of three
// units, say, only the first is shown.
void ItemStatusFrameViewModel::Setup(const UserDetails& userDetails) {
    const auto label = NewLabel();
    const Ptr<FriendDetailResponse>& response = userDetails.FriendDetailResponse();
    const Ptr<FriendModel> user = response ? response->Friend : nullptr;
    if (user)
        label->Setup(*user, userDetails.PersonalId());
    m_EmblemActive.Set(true);
    m_EmblemViewModel.Get()->Setup(user ? user->Emblem : nullptr);
    // A player without party units has no model to show, nor has a unit without a character, or whose character's
    // master record is missing.
    const Ptr<UserPartyUnitModel> unit =
        response && !response->UserPartyUnits.empty() ? response->UserPartyUnits.front() : nullptr;
    if (unit && unit->IsExistUserChara())
        ShowModel(unit);
    else
        m_ModelActive.Set(false);
}

void ItemStatusFrameViewModel::Setup(const Ptr<MountMonsterModel>& mountMonster, int32_t breedCount) {
    const auto label = NewLabel();
    if (!mountMonster)
        return;
    label->Setup(*mountMonster, breedCount);
    ShowModel(mountMonster);
}

// Unlike the breed count overload, this one hands even a null monster to the label; only the model
// depends on having one.
void ItemStatusFrameViewModel::Setup(const Ptr<UserMountMonsterModel>& mountMonster, bool nickNameActive) {
    NewLabel()->Setup(mountMonster, nickNameActive, false, false, true);
    if (mountMonster)
        ShowModel(mountMonster);
}

void ItemStatusFrameViewModel::Setup(const Ptr<UserCharacterModel>& userCharacter) {
    const auto label = NewLabel();
    if (!userCharacter)
        return;
    label->Setup(*userCharacter);
    const Ptr<PlayableCharacterModel> playable = userCharacter->PlayableCharacter();
    // The model comes from the master record two steps away, and if either step is missing only
    // the model is skipped: the detail parameter is still made.
    if (const Ptr<CharacterModel> character = playable ? playable->Character() : nullptr)
        ShowModel(character);
    const auto detail = Make<DetailPopParameterCharacter>();
    detail->SetInfo(Make<UserCharacterInfo>(userCharacter, nullptr, std::nullopt, true, nullptr));
    m_DetailParam = detail;
}

void ItemStatusFrameViewModel::Setup(const Ptr<UserOptionMonsterModel>& optionMonster) {
    const auto label = NewLabel();
    if (!optionMonster)
        return;
    label->Setup(*optionMonster);
    if (Ptr<OptionMonsterModel> master = optionMonster->OptionMonster())
        ShowModel(std::move(master));
}

void ItemStatusFrameViewModel::Setup(const IHasOptionMonsterDetail& detail) {
    NewLabel()->Setup(detail);
    if (Ptr<OptionMonsterModel> master = detail.OptionMonster())
        ShowModel(std::move(master));
}

void ItemStatusFrameViewModel::Setup(const IHasWeaponDetail& detail) {
    NewLabel()->Setup(detail);
    if (Ptr<WeaponModel> weapon = detail.Weapon())
        ShowModel(std::move(weapon));
}

// An accessory is shown as a flat image instead of a rendered model. Without a record the image
// stays active with a default path.
void ItemStatusFrameViewModel::Setup(const IHasAccessoryDetail& detail) {
    NewLabel()->Setup(detail);
    const Ptr<AccessoryModel> accessory = detail.Accessory();
    m_ImageActive.Set(true);
    m_ImagePath.Set(accessory ? AssetPath::AccessoryIcon_L::NameData(static_cast<uint64_t>(accessory->AccessoryId))
                              : AssetPath::AssetPathData{});
}

void ItemStatusFrameViewModel::Setup(const std::string& name) {
    NewLabel()->Setup(name, Rarity::Star0);
}

Ptr<UIModelRendererViewModel> ItemStatusFrameViewModel::Model() const {
    return m_Model.Get().As<UIModelRendererViewModel>();
}

// Lowers the flags only. The label, model and detail parameter are kept, so Model() can still
// return the last renderer.
void ItemStatusFrameViewModel::SetupEmpty() {
    m_ModelActive.Set(false);
    m_EmblemActive.Set(false);
    m_ImageActive.Set(false);
    m_StatusLabelActive.Set(false);
}

// Does nothing until the character overload has run with a character, as no other overload sets
// the parameter.
void ItemStatusFrameViewModel::ClickDetailButton() {
    const Ptr<DetailPopParameterCharacter> detail = m_DetailParam.As<DetailPopParameterCharacter>();
    if (!detail)
        return;
    if (const Handle<AppGameSceneManager> scenes = AppGameSceneManager::I())
        scenes->Dispatch(InGameScene::Event::DetailPopCharacter, Value(detail));
}

// Looks up the current label at the time of the event, since each Setup replaces it. A null
// attribute passes null on as the emblem.
void ItemStatusFrameViewModel::OnUpdateUserAttributeModel(const Ptr<UserAttributeModel>& attribute) {
    if (const Ptr<StatusLabelViewModel> label = m_StatusLabel.Get())
        label->SetupUserName(attribute);
    m_EmblemViewModel.Get()->Setup(attribute ? attribute->Emblem : nullptr);
}

} // namespace Velk
