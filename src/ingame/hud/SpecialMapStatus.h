#pragma once

#include "app/binding/VelkViewModel.h"
#include "app/binding/elements/ElementBinder.h"
#include "data/dungeons/DungeonEnums.h"
#include "engine/core/time/DateTime.h"

namespace Engine {
class CanvasGroup;
class Image;
class Sprite;
class Text;
} // namespace Engine

namespace Velk {

class SimpleAnimationController;
class TimeSpanToStringConverter;

/// The title a map's special status shows: the egg's or the mergeable boss's, else none.
std::string SpecialMapStatusTitle(DungeonPredeterminedComponent kind);

/// A map's special status for a limited time, as the quest lists feed it: its kind, and the time left whenever they
/// are told the server's time.
class SpecialMapStatusViewModel : public VelkViewModel {
public:
    class Model final : public Object {
    public:
        void UpdateRemainTime(TimeSpan remain) { onUpdateRemainTime.Invoke(remain); }

        DungeonPredeterminedComponent cmp = DungeonPredeterminedComponent::None;
        Action<TimeSpan> onUpdateRemainTime;
    };

    void Setup(const Ptr<Model>& model);
    void Release();
    void UpdateRemainTime(TimeSpan remain) { m_RemainTimeText.Set(remain); }

    DungeonPredeterminedComponent Icon() const { return m_Icon.Get(); }
    std::string TitleText() const { return m_TitleText.Get(); }
    TimeSpan RemainTimeText() const { return m_RemainTimeText.Get(); }

private:
    Ptr<Model> m_Model;
    Property<DungeonPredeterminedComponent> m_Icon{this, "Icon", DungeonPredeterminedComponent::None};
    Property<std::string> m_TitleText{this, "TitleText"};
    Property<TimeSpan> m_RemainTimeText{this, "RemainTimeText"};
};

/// What a kind of status shows.
struct SpecialMapStatusContent {
    DungeonPredeterminedComponent type = DungeonPredeterminedComponent::None;
    Ptr<Sprite> icon;
};

/// The status panel: icon, title and count-down; hidden while no time is left.
class UISpecialMapStatus : public Component {
public:
    void Setup(DungeonPredeterminedComponent kind);
    void UpdateRemainTime(TimeSpan remain);

private:
    VELK_REFLECT(UISpecialMapStatus);
    void WhenCreated() override;
    void SetImages(const Ptr<Sprite>& sprite);
    bool IsVisible() const;

    std::vector<SpecialMapStatusContent> m_Contents;
    Handle<CanvasGroup> m_CanvasGroup;
    Handle<Text> m_TitleText;
    Handle<Image> m_Icon;
    Handle<Image> m_IconAnim;
    Handle<Text> m_RemainTimeText;
    Handle<SimpleAnimationController> m_AnimationController;
    Handle<TimeSpanToStringConverter> m_TimeConverter;
};

/// Drives the status panel on its own object by the kind it is bound to.
class UISpecialMapStatusBinder : public ElementBinder<DungeonPredeterminedComponent, UISpecialMapStatus> {
    VELK_REFLECT(UISpecialMapStatusBinder);
    void OnValueChanged(const DungeonPredeterminedComponent& kind) override {
        if (Element())
            Element()->Setup(kind);
    }
};

/// The small status icon of the quest lists.
class UISpecialMapStatusIcon : public Component {
public:
    struct Content {
        DungeonPredeterminedComponent type = DungeonPredeterminedComponent::None;
        Ptr<Sprite> sprite;
    };

    void Setup(DungeonPredeterminedComponent kind);

private:
    VELK_REFLECT(UISpecialMapStatusIcon);

    std::vector<Content> m_Contents;
    Handle<Image> m_Icon;
    Handle<Image> m_IconAnim;
    Handle<SimpleAnimationController> m_AnimationController;
};

} // namespace Velk
