#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "framework/binding/binders/Binder.h"
#include "outgame/thumbnails/ThumbnailViewModel.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Velk {

class IThumbnailAssignBadgeStatus;
class SimpleAnimationController;

/// Where a thumbnail's unit or item is in use: in a party, in farm training, in use, or with every parameter at its
/// maximum. When several apply, its looping clip alternates them, calling `ChangeBadgeType` once a cycle.
class UIThumbnailBadge final : public Component {
public:
    void Set(ThumbnailBadgeType type);
    void Set(const IThumbnailAssignBadgeStatus& status);
    void Hide();
    static bool IsPlayAnimation(ThumbnailBadgeType type) {
        return type == ThumbnailBadgeType::AssignedPartyAndAssignedFarm;
    }
    static bool IsPlayAnimation(const IThumbnailAssignBadgeStatus& status);

    void SetBadgeType(ThumbnailBadgeType type);
    void SetBadges(std::span<const ThumbnailBadgeType> types);
    /// The next badge of the sequence; nothing without two at least. The counter is never reset, so a badge set up
    /// again starts wherever it stands.
    void ChangeBadgeType();

private:
    VELK_REFLECT(UIThumbnailBadge);

    void Show(ThumbnailBadgeType type);
    void Show(const IThumbnailAssignBadgeStatus& status);
    void Loop(bool isPlaying);
    void EndAnimation();
    void SetParty();
    void SetTraining();
    void SetUsing();
    void SetMax();
    void ShowLabel(Color color, const std::string& text);

    std::string m_AnimationName = "loop";
    Color m_AssignedParty = Color::White();
    Color m_AssignedFarm = Color::White();
    Handle<SimpleAnimationController> m_Animation;
    Handle<Image> m_BadgeImage;
    Handle<Text> m_BadgeText;
    Handle<SceneObject> m_MaxBadge;
    std::vector<ThumbnailBadgeType> m_Sequence;
    int32_t m_LoopCount = 0;
};

/// Shows the view model's `AssignedBadgeType`: a badge type, or an object with an assignment state; anything else
/// changes nothing.
class ThumbnailBadgeBinder final : public BinderBase {
private:
    VELK_REFLECT(ThumbnailBadgeBinder);

    void OnAwake() override;
    void OnValueChanged(const Value& value) override;

    Handle<UIThumbnailBadge> m_Badge;
};

} // namespace Velk
