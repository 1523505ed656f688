#pragma once

#include "app/binding/VelkViewModel.h"
#include "assets/AssetPathCategory.h"
#include "outgame/lists/emblems/EmblemViewModel.h"
#include "outgame/lists/status/StatusLabelViewModel.h"

namespace Velk {

class IHasAccessoryDetail;
class IHasOptionMonsterDetail;
class IHasWeaponDetail;
class Profile;
class UIModelRendererViewModel;
class UserDetails;
struct MountMonsterModel;
struct UserAttributeModel;
struct UserCharacterModel;
struct UserMountMonsterModel;
struct UserOptionMonsterModel;

/// The status frame beside a detail or a profile: the picture of what is shown, a 3D model or a large icon, its
/// status label and, for a player, the title. Each set-up puts a new label in place of the one before, and one with a
/// model a new model.
class ItemStatusFrameViewModel final : public VelkViewModel {
public:
    ItemStatusFrameViewModel();

    /// The player's own profile: the label, the title and the unit on show, and from now on the profile's changes
    /// of name and title.
    void Setup(const Ptr<Profile>& profile);
    /// Another player: the label and title of the detail's friend record, and the model of its first party unit;
    /// none when it lists no unit.
    void Setup(const UserDetails& userDetails);
    /// A master mount monster, such as an egg's content, with its breed count.
    void Setup(const Ptr<MountMonsterModel>& mountMonster, int32_t breedCount);
    /// An owned mount monster, whose nickname area shows as asked.
    void Setup(const Ptr<UserMountMonsterModel>& mountMonster, bool nickNameActive);
    /// The character with its status; its detail button opens the character's detail.
    void Setup(const Ptr<UserCharacterModel>& userCharacter);
    void Setup(const Ptr<UserOptionMonsterModel>& optionMonster);
    void Setup(const IHasOptionMonsterDetail& detail);
    void Setup(const IHasWeaponDetail& detail);
    /// An accessory shows its large icon rather than a model.
    void Setup(const IHasAccessoryDetail& detail);
    /// A plain name without stars, and no picture.
    void Setup(const std::string& name);
    /// Hides the picture, the label and the title.
    void Setup() { SetupEmpty(); }
    void SetupEmpty();

    /// A character's detail popup, when the frame shows an owned character.
    void ClickDetailButton();

    Ptr<StatusLabelViewModel> StatusLabel() const { return m_StatusLabel.Get(); }
    bool StatusLabelActive() const { return m_StatusLabelActive.Get(); }
    Ptr<EmblemViewModel> Emblem() const { return m_EmblemViewModel.Get(); }
    bool EmblemActive() const { return m_EmblemActive.Get(); }
    Ptr<UIModelRendererViewModel> Model() const;
    bool ModelActive() const { return m_ModelActive.Get(); }
    AssetPath::AssetPathData ImagePath() const { return m_ImagePath.Get(); }
    bool ImageActive() const { return m_ImageActive.Get(); }
    const Ptr<Object>& DetailParam() const { return m_DetailParam; }

private:
    Ptr<StatusLabelViewModel> NewLabel();
    void ShowModel(Ptr<Object> record);
    void OnUpdateUserAttributeModel(const Ptr<UserAttributeModel>& attribute);

    DisposableProperty<Ptr<StatusLabelViewModel>> m_StatusLabel{this, "StatusLabel"};
    Property<bool> m_StatusLabelActive{this, "StatusLabelActive"};
    /// A UIModelRendererViewModel.
    DisposableProperty<Ptr<VelkViewModel>> m_Model{this, "Model"};
    Property<bool> m_ModelActive{this, "ModelActive"};
    Property<AssetPath::AssetPathData> m_ImagePath{this, "ImagePath"};
    Property<bool> m_ImageActive{this, "ImageActive"};
    DisposableProperty<Ptr<EmblemViewModel>> m_EmblemViewModel{this, "EmblemViewModel"};
    Property<bool> m_EmblemActive{this, "EmblemActive"};
    EventMethod m_ClickDetailButton{this, "ClickDetailButton", &ItemStatusFrameViewModel::ClickDetailButton};
    Ptr<Object> m_DetailParam;
};

} // namespace Velk
