/*
 * Measures where the name popup of a thumbnail's press indicator lands, in world coordinates. For
 * each of three positions a new page is built, the indicator is given a name and told to show, and
 * the corners of the thumbnail and popup are compared after one frame.
 */
#include "outgame/thumbnails/ThumbnailDetailIndicator.h"

#include "engine/ui/canvas/RectTransform.h"
#include "outgame/thumbnails/ThumbnailViewModel.h"
#include "support/engine/Page.h"

namespace Velk {
namespace {

using namespace Testing;

/// Its corners in the world: bottom left and top right.
std::pair<Vector3, Vector3> Corners(const RectTransform& rect) {
    // Corner 0 is the bottom left and corner 2 the top right, so the pair is enough to give each
    // edge of an upright rectangle.
    const auto corners = rect.WorldCorners();
    return {corners[0], corners[2]};
}

/// A thumbnail at a place on the page, with the indicator on its press area and the popup's template beside it.
Handle<UIThumbnailDetailIndicator> ThumbnailAt(int x) {
    // Press and Area both fill the Thumbnail, so the indicator sits two levels below the rectangle
    // it has to open beside.
    const auto page = ShowPage(R"(
        "/Thumbnail": {"RectTransform": {"at": [)" +
                               std::to_string(x) + R"(, 0], "size": 100},
                       "/Press": {"RectTransform": {"anchor": "Fill"},
                                  "/Area": {"RectTransform": {"anchor": "Fill"}, "HitArea": {}, "UIExtendedButton": {},
                                            "UIThumbnailDetailIndicator": {"minipopTemplate": "#Minipop"}}}},
        "/Minipop": {"active": false, "RectTransform": {"size": [200, 40], "pivot": [0, 0]}})");
    return page->Find("Thumbnail/Press/Area")->GetComponent<UIThumbnailDetailIndicator>();
}

TEST(UIThumbnailDetailIndicator, ThePopupOpensBesideTheThumbnailToTheLeftOnTheRightHalf) {
    struct Case {
        int x;
        bool toTheLeft;
    };
    // The page's middle is the world's x 0.
    for (const Case& each : {Case{-400, false}, Case{0, false}, Case{400, true}}) {
        SCOPED_TRACE(each.x);
        const auto indicator = ThumbnailAt(each.x);
        indicator->Setup(Make<MinipopDetail>("Axe"));
        indicator->ShowDetail();
        ASSERT_TRUE(indicator->Minipop());
        RunFrames(1);
        // Climbs from Area through Press to Thumbnail; a change of depth in the page above must be
        // matched here.
        const Handle<Transform> thumbnailNode = indicator->GetTransform()->Parent()->Parent();
        const auto [low, high] = Corners(*RectTransform::Of(*thumbnailNode->GetSceneObject()));
        const auto [popupLow, popupHigh] = Corners(*RectTransform::Of(*indicator->Minipop()));
        // The two halves add up to the full height: with low.y 10 and high.y 110 the sum is 10 +
        // 50 + 50 = 110, the top edge.
        EXPECT_NEAR(popupLow.y, low.y + (high.y - low.y) / 2 + (high.y - low.y) / 2, 1)
            << "its bottom at the thumbnail's top";
        if (each.toTheLeft)
            EXPECT_NEAR(popupHigh.x, low.x, 1);
        else
            EXPECT_NEAR(popupLow.x, high.x, 1);
        indicator->HideDetail();
        EXPECT_FALSE(indicator->Minipop());
    }
}

} // namespace
} // namespace Velk
