#include "outgame/lists/status/ItemStatusFrameViewModel.h"

#include "actors/character/Character.h"
#include "data/account/UserAttributeModel.h"
#include "data/party/UserPartyUnitModel.h"
#include "data/social/EmblemRecords.h"
#include "outgame/lists/emblems/EmblemViewModel.h"
#include "outgame/lists/status/StatusLabelViewModel.h"
#include "outgame/profile/Profile.h"
#include "presentation/uimodel/UIModelRenderData.h"
#include "presentation/uimodel/UIModelRendererBinding.h"

namespace Velk {

VELK_REGISTER(ItemStatusFrameViewModel) {}

ItemStatusFrameViewModel::ItemStatusFrameViewModel() {
    m_EmblemViewModel.Set(Make<EmblemViewModel>());
}

void ItemStatusFrameViewModel::Setup(const Ptr<Profile>& profile) {
    m_StatusLabelActive.Set(true);
    const auto label = Make<StatusLabelViewModel>();
    label->Setup(profile);
    m_StatusLabel.Set(label);
    m_EmblemActive.Set(true);
    const Ptr<UserAttributeModel>& attribute = profile->UserAttribute();
    m_EmblemViewModel.Get()->Setup(attribute ? attribute->Emblem : nullptr);
    // A unit without a character, or whose character's master record is missing, has no model to show.
    const Ptr<UserPartyUnitModel>& unit = profile->UserPartyUnitModel();
    m_ModelActive.Set(unit && unit->IsExistUserChara());
    if (m_ModelActive.Get()) {
        const auto renderData = Make<UIModelRenderData>();
        renderData->SetRenderData(unit);
        const auto model = Make<UIModelRendererViewModel>();
        model->Setup(renderData);
        m_Model.Set(model);
    }
    OnUpdateUserAttributeModel(attribute);
    profile->onUpdateAttribute.Add(this, &ItemStatusFrameViewModel::OnUpdateUserAttributeModel);
}

Ptr<UIModelRendererViewModel> ItemStatusFrameViewModel::Model() const {
    return m_Model.Get().As<UIModelRendererViewModel>();
}

void ItemStatusFrameViewModel::SetupEmpty() {
    m_ModelActive.Set(false);
    m_EmblemActive.Set(false);
    m_ImageActive.Set(false);
    m_StatusLabelActive.Set(false);
}

void ItemStatusFrameViewModel::OnUpdateUserAttributeModel(const Ptr<UserAttributeModel>& attribute) {
    if (const Ptr<StatusLabelViewModel> label = m_StatusLabel.Get())
        label->SetupUserName(attribute);
    m_EmblemViewModel.Get()->Setup(attribute ? attribute->Emblem : nullptr);
}

} // namespace Velk
