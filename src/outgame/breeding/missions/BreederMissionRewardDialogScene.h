#pragma once

#include "app/binding/VelkViewModel.h"
#include "app/dialogs/PopupScene.h"
#include "outgame/thumbnails/ItemDetailParameter.h"
#include "outgame/thumbnails/ThumbnailViewModel.h"

// What a received breeder mission gave: its items and its breeder rank points.

namespace Velk {

struct GeneralItemModel;

/// The breeder rank points as an item, for the item detail.
class BreederPointItemDetailParameter final : public ItemDetailParameter {
public:
    Ptr<ThumbnailViewModel> CreateThumbnailViewModel() const override;
    std::string Name() const override;
    std::string Description() const override;
};

/// A thumbnail of breeder rank points, with their picture and their item detail.
void SetupBreederPointThumbnail(ThumbnailViewModel& thumbnail, int32_t point);

class BreederMissionRewardDialogParam final : public Object {
public:
    std::string title;
    std::vector<Ptr<GeneralItemModel>> itemModels;
    int32_t rankPoint = 0;
    /// Once the dialog is gone.
    Action<> onComplete;
};

class BreederMissionRewardDialogViewModel final : public VelkViewModel {
public:
    /// One thumbnail per item in order, and the points last when there are any.
    void Setup(const std::string& title, const std::vector<Ptr<GeneralItemModel>>& items, int32_t rankPoint);
    std::vector<Ptr<ThumbnailViewModel>> Thumbnails() const { return m_Thumbnail.ToArray(); }

    Action<> OnClickClose;
    VELK_EVENT(ClickClose) { OnClickClose(); }

private:
    Property<std::string> m_Title{this, "Title"};
    DisposableCollection<ThumbnailViewModel> m_Thumbnail{this, "Thumbnail"};
};

class BreederMissionRewardDialogScene : public PopupScene<BreederMissionRewardDialogParam> {
public:
    static constexpr const char* LAYOUT = "New/BreederMission/DialogBase_W920_H494_BreederMissionReward";

protected:
    Routine OnCreateSceneImpl() override;
    void OnStartDestroyScene() override;

private:
    VELK_REFLECT(BreederMissionRewardDialogScene);
};

} // namespace Velk
