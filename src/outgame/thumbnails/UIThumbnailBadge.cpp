/*
 * Shows a thumbnail's badge, either a coloured label or a separate object for the maximum, and
 * alternates several badges in step with a looping clip. Set decides between Hide and Show; Show
 * activates the object, starts or stops the clip through Loop, and then picks the badge. With two
 * or more badges SetBadges stores them in m_Sequence, and each call of ChangeBadgeType shows the
 * next one. The binder passes view model values on to Set.
 */
#include "outgame/thumbnails/UIThumbnailBadge.h"

#include "app/animation/SimpleAnimationController.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "outgame/thumbnails/ThumbnailAssignBadgeStatus.h"
#include "text/TextHolder.h"

namespace Velk {

using namespace Multilingual;

VELK_REGISTER(UIThumbnailBadge) {
    VELK_FIELDS(m_AnimationName, m_AssignedParty, m_AssignedFarm, m_Animation, m_BadgeImage, m_BadgeText, m_MaxBadge);
    VELK_METHODS(ChangeBadgeType);
}

VELK_REGISTER(ThumbnailBadgeBinder) {}

// The flags add up as 0 or 1 each, so party and maximum give 1 + 0 + 1 = 2 and the clip plays,
// while a single flag gives 1 and the badge stands still.
bool UIThumbnailBadge::IsPlayAnimation(const IThumbnailAssignBadgeStatus& status) {
    return status.IsAssignedParty() + status.IsAssignedTraining() + status.IsParameterAllMax() > 1;
}

void UIThumbnailBadge::Set(ThumbnailBadgeType type) {
    if (type == ThumbnailBadgeType::None)
        Hide();
    else
        Show(type);
}

void UIThumbnailBadge::Set(const IThumbnailAssignBadgeStatus& status) {
    if (status.IsAssignedParty() || status.IsAssignedTraining() || status.IsParameterAllMax())
        Show(status);
    else
        Hide();
}

// m_Sequence is left as it is; the next Show either clears it through Loop or replaces it through
// SetBadges.
void UIThumbnailBadge::Hide() {
    EndAnimation();
    GetSceneObject()->SetActive(false);
}

void UIThumbnailBadge::EndAnimation() {
    // A badge that never alternated has no clip to end.
    if (m_Animation && m_Animation->HasCurrentEntry())
        m_Animation->ImmediateEnd();
}

void UIThumbnailBadge::Loop(bool isPlaying) {
    if (isPlaying) {
        if (m_Animation)
            m_Animation->Play(m_AnimationName);
        return;
    }
    EndAnimation();
    // With the sequence empty, a late call of ChangeBadgeType returns early and cannot replace the
    // single badge that is shown next.
    m_Sequence.clear();
}

void UIThumbnailBadge::Show(ThumbnailBadgeType type) {
    GetSceneObject()->SetActive(true);
    Loop(IsPlayAnimation(type));
    SetBadgeType(type);
}

void UIThumbnailBadge::Show(const IThumbnailAssignBadgeStatus& status) {
    GetSceneObject()->SetActive(true);
    Loop(IsPlayAnimation(status));
    // The order of these checks is the order in which the badges alternate: party, training,
    // maximum.
    std::vector<ThumbnailBadgeType> badges;
    if (status.IsAssignedParty())
        badges.push_back(ThumbnailBadgeType::AssignedParty);
    if (status.IsAssignedTraining())
        badges.push_back(ThumbnailBadgeType::AssignedTraining);
    if (status.IsParameterAllMax())
        badges.push_back(ThumbnailBadgeType::Max);
    if (badges.size() == 1)
        SetBadgeType(badges.front());
    else if (!badges.empty())
        SetBadges(badges);
    else
        Hide();
}

// Changes only what the badge displays. Activating the object and running the clip are left to
// Show, so a direct call on a hidden badge does not bring it back.
void UIThumbnailBadge::SetBadgeType(ThumbnailBadgeType type) {
    switch (type) {
    case ThumbnailBadgeType::AssignedParty:
        SetParty();
        break;
    case ThumbnailBadgeType::AssignedTraining:
        SetTraining();
        break;
    case ThumbnailBadgeType::Using:
        SetUsing();
        break;
    case ThumbnailBadgeType::Max:
        SetMax();
        break;
    // The combined type has no look of its own: it becomes a sequence of two single types, and
    // ChangeBadgeType comes back here with one of them.
    case ThumbnailBadgeType::AssignedPartyAndAssignedFarm: {
        static constexpr ThumbnailBadgeType BOTH[]{ThumbnailBadgeType::AssignedParty,
                                                   ThumbnailBadgeType::AssignedTraining};
        SetBadges(BOTH);
        break;
    }
    default:
        Hide();
        break;
    }
}

void UIThumbnailBadge::SetBadges(std::span<const ThumbnailBadgeType> types) {
    m_Sequence.assign(types.begin(), types.end());
    ChangeBadgeType();
}

void UIThumbnailBadge::ChangeBadgeType() {
    // This also keeps the modulo below from dividing by zero when the sequence is empty.
    if (m_Sequence.size() < 2)
        return;
    // With three badges and a count of 4, 4 % 3 = 1 picks the second one, and the count moves on
    // to 5.
    const auto place = static_cast<std::size_t>(m_LoopCount) % m_Sequence.size();
    ++m_LoopCount;
    SetBadgeType(m_Sequence[place]);
}

// The label and the maximum badge exclude each other, so this undoes what SetMax switched, and
// SetMax does the reverse. Alternating between them relies on both halves.
void UIThumbnailBadge::ShowLabel(Color color, const std::string& text) {
    if (m_BadgeImage) {
        m_BadgeImage->GetSceneObject()->SetActive(true);
        m_BadgeImage->SetColor(color);
    }
    if (m_MaxBadge)
        m_MaxBadge->SetActive(false);
    if (m_BadgeText)
        m_BadgeText->SetText(text);
}

void UIThumbnailBadge::SetParty() {
    ShowLabel(m_AssignedParty, TextHolder::StatusTxt(TextIdStatus::UnderAssigned));
}

void UIThumbnailBadge::SetTraining() {
    ShowLabel(m_AssignedFarm, TextHolder::Get(TextIdPage::InTraining));
}

void UIThumbnailBadge::SetUsing() {
    ShowLabel(m_AssignedParty, TextHolder::StatusTxt(TextIdStatus::Using));
}

void UIThumbnailBadge::SetMax() {
    if (m_BadgeImage)
        m_BadgeImage->GetSceneObject()->SetActive(false);
    if (m_MaxBadge)
        m_MaxBadge->SetActive(true);
}

void ThumbnailBadgeBinder::OnAwake() {
    m_Badge = GetComponent<UIThumbnailBadge>();
}

void ThumbnailBadgeBinder::OnValueChanged(const Value& value) {
    if (!m_Badge)
        return;
    if (const auto* type = value.TryGet<ThumbnailBadgeType>()) {
        m_Badge->Set(*type);
        return;
    }
    if (const auto status = value.AsOr<Ptr<Object>>(nullptr).As<IThumbnailAssignBadgeStatus>())
        m_Badge->Set(*status);
}

} // namespace Velk
