#pragma once

#include "app/binding/VelkViewModel.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "framework/binding/binders/Binder.h"

namespace Engine {
class RectTransform;
}

namespace Velk {

class MinipopDetail;
class UIExtendedButton;
struct EnemyThumbnailModel;
struct GeneralItemModel;
struct MonsterThumbnailModel;

/// The name in a thumbnail's long-press popup.
class MinipopDetailViewModel final : public VelkViewModel {
public:
    void Setup(const MinipopDetail& detail);
    std::string Name() const { return m_Name.Get(); }

private:
    Property<std::string> m_Name{this, "Name", std::string()};
};

/// Shows a thumbnail's name beside it while a finger holds it: from its button's long tap until the finger lifts. On
/// the right half of its canvas the popup opens to the left; at the middle, to the right.
class UIThumbnailDetailIndicator final : public Component {
public:
    /// From the next long tap on, the popup names this; none shows nothing.
    void Setup(const Ptr<MinipopDetail>& detail);
    // These name the record without connecting the button: their owner calls `ShowDetail` and `HideDetail`.
    void Setup(const GeneralItemModel& item);
    void Setup(const EnemyThumbnailModel& enemy);
    void Setup(const MonsterThumbnailModel& monster);
    void SetupEmpty();
    void ShowDetail();
    void HideDetail();

    /// Where the popup goes, in the space of the thumbnail's parent.
    Vector3 GetMinipopPosition(const RectTransform& thumbnail, const RectTransform& minipop) const;
    const Handle<SceneObject>& Minipop() const { return m_Minipop; }

private:
    VELK_REFLECT(UIThumbnailDetailIndicator);

    void WhenCreated() override;
    void WhenDestroyed() override;
    void Show(const Ptr<MinipopDetail>& detail);
    void SetCallbacks(const Ptr<MinipopDetail>& detail);

    Handle<SceneObject> m_MinipopTemplate;
    Handle<RectTransform> m_ThumbnailRect;
    Handle<UIExtendedButton> m_Button;
    Handle<SceneObject> m_Minipop;
    Action<> m_OnShow;
    Action<> m_OnHide;
    bool m_IsConnected = false;
};

class UIThumbnailDetailIndicatorBinder final : public Binder<Ptr<MinipopDetail>> {
private:
    VELK_REFLECT(UIThumbnailDetailIndicatorBinder);

    void OnAwake() override;
    void OnValueChanged(const Ptr<MinipopDetail>& value) override;

    Handle<UIThumbnailDetailIndicator> m_Indicator;
};

} // namespace Velk
