#pragma once

#include "app/binding/VelkViewModel.h"
#include "app/dialogs/PopupScene.h"
#include "assets/AssetPath.h"
#include "data/RecordsFwd.h"
#include "outgame/farm/FarmEffectLabels.h"
#include "outgame/farm/FarmExpViewModel.h"

namespace Velk {

class FarmDetail;

/// The farm's info: its picture and what it gives its monsters at every step.
class FarmInfoViewModel final : public VelkViewModel {
public:
    FarmInfoViewModel();

    /// The name, description and effect list are not filled: the picture tells them.
    void Setup(const FarmDetail& detail);

    AssetPath::AssetPathData InfoImageAssetPath() const { return m_InfoImageAssetPath.Get(); }
    Ptr<FarmExpViewModel> Exp() const { return m_Exp.Get(); }

private:
    VELK_REFLECT(FarmInfoViewModel);

    Property<std::string> m_FarmName{this, "FarmName"};
    Property<AssetPath::AssetPathData> m_InfoImageAssetPath{this, "InfoImageAssetPath"};
    Collection<FarmEffectLabelViewModel> m_Effects{this, "Effects"};
    Property<std::string> m_FarmDescription{this, "FarmDescription"};
    Property<Ptr<FarmExpViewModel>> m_Exp{this, "Exp"};
};

/// The popup of the farm's info; without a farm it shows the player's first.
class FarmInfoScene : public PopupScene<UserFarmModel> {
public:
    const Ptr<FarmInfoViewModel>& ViewModel() const { return m_ViewModel; }

protected:
    Routine OnCreateSceneImpl() override;

private:
    VELK_REFLECT(FarmInfoScene);

    Ptr<FarmInfoViewModel> m_ViewModel;
};

} // namespace Velk
