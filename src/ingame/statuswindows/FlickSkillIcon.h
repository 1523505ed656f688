#pragma once

#include "data/GameEnums.h"
#include "engine/scene/Component.h"

namespace Engine {
class Image;
}

namespace Velk {

class UIEffectController;

/// Which commands a unit has assigned: one image for each flick direction and one for the long tap, with a highlight
/// for flick skills of a high rank.
class FlickSkillIcon : public Component {
public:
    static constexpr int HIGH_RANK = 2;

    /// The highlight of one direction; either part may be missing.
    struct HighRankSkillEffectSet {
        Handle<SceneObject> m_EffectRoot;
        Handle<UIEffectController> m_Effect;
        bool operator==(const HighRankSkillEffectSet&) const = default;
    };

    /// A None or Tap in the list starts the icon over from there.
    void Set(const std::vector<ComboCommandType>& commands);
    /// With each flick's rank: a rank of HIGH_RANK or more lights its highlight.
    void Set(const std::vector<std::pair<ComboCommandType, int>>& commands);
    void Set(ComboCommandType command);
    static void SetActiveEffect(const HighRankSkillEffectSet& effect, bool active);

private:
    VELK_REFLECT(FlickSkillIcon);

    void Clear();
    /// False for a command that starts the icon over.
    bool Show(ComboCommandType command);
    const HighRankSkillEffectSet* RankEffectOf(ComboCommandType command) const;

    Handle<Image> m_LongTapImage;
    Handle<Image> m_ForwardImage;
    Handle<Image> m_LeftImage;
    Handle<Image> m_RightImage;
    Handle<Image> m_BackImage;
    HighRankSkillEffectSet m_ForwardRankEffect;
    HighRankSkillEffectSet m_LeftRankEffect;
    HighRankSkillEffectSet m_RightRankEffect;
    HighRankSkillEffectSet m_BackRankEffect;
};

} // namespace Velk
