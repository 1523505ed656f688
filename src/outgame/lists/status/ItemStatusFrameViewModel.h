#pragma once

#include "app/binding/VelkViewModel.h"
#include "assets/AssetPathCategory.h"
#include "outgame/lists/emblems/EmblemViewModel.h"
#include "outgame/lists/status/StatusLabelViewModel.h"

namespace Velk {

class Profile;
class UIModelRendererViewModel;
struct UserAttributeModel;
struct UserCharacterModel;

/// The status frame beside a detail or a profile: the picture of what is shown, a 3D model or a large icon, its
/// status label and, for a player, the title.
class ItemStatusFrameViewModel final : public VelkViewModel {
public:
    ItemStatusFrameViewModel();

    /// The player's own profile: the label, the title and the unit on show, and from now on the profile's changes
    /// of name and title.
    void Setup(const Ptr<Profile>& profile);
    void SetupEmpty();
    /// Shows nothing.
    void Setup() { VELK_PENDING("ItemStatusFrameViewModel::Setup"); }
    /// Shows the character with its status.
    void Setup(const Ptr<UserCharacterModel>& /*userCharacter*/) { VELK_PENDING("ItemStatusFrameViewModel::Setup"); }

    Ptr<StatusLabelViewModel> StatusLabel() const { return m_StatusLabel.Get(); }
    Ptr<EmblemViewModel> Emblem() const { return m_EmblemViewModel.Get(); }
    Ptr<UIModelRendererViewModel> Model() const;

private:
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
};

} // namespace Velk
