/*
 * Checks that the cost of scrolling a bound list depends on the rows in view and not on the length
 * of the data. The same sweep runs over 100 rows and over 100,000, and the times and the numbers
 * of row objects are compared. The long list must also scroll without allocating.
 */
#include "app/binding/VelkViewModel.h"
#include "app/widgets/scrolling/BindingItems.h"
#include "app/widgets/scrolling/UIScrollViewContent.h"

#include "framework/binding/binders/ContextBinder.h"
#include "support/Figure.h"
#include "support/engine/Page.h"

namespace Velk {

namespace {

struct RowModel : VelkViewModel {
    // The name must match the path of the fill binder in the page below, or the gauge would not
    // follow the row.
    Property<float> m_Fill{this, "Fill"};
};

/// A bound list that moves by a third of a row a frame, up and down over 60 rows in the middle of its data.
class ScrollingList {
public:
    explicit ScrollingList(int rowCount) {
        m_Page =
            Testing::ShowPage(R"("/Row": {"active": false, "RectTransform": {"size": [480, 60]}, "ContextBinder": {},
                "UIScrollViewContentBindingItem": {}, "/Gauge": {"Image": {"type": "Filled"}, "ImageFillAmountBinder": {"path": "Fill"}}},
            "/List": {"RectTransform": {"size": [480, 600]}, "RectMask": {}, "/Content": {"RectTransform": {"anchor": "Top"}},
                "ScrollRect": {"content": "#Content"}, "UIScrollViewContent": {}})");
        std::vector<Ptr<RowModel>> rows(rowCount);
        for (int index = 0; index < rowCount; ++index) {
            rows[index] = Make<RowModel>();
            // The fill runs from 0.125 to 0.875 and starts again after seven rows, so neighbouring
            // rows differ and a row object that takes on the next row has a new value to show.
            rows[index]->m_Fill.Set(static_cast<float>(index % 7 + 1) / 8);
        }
        const auto show = [rows = std::move(rows)](int index, const Handle<UIScrollViewContentBindingItem>& item) {
            item->Setup(rows[index]);
        };
        const auto list = m_Page->GetComponentInChildren<UIScrollViewContent>();
        // Starts 30 rows before the middle: at row 20 of 100, or row 49,970 of 100,000. The 60
        // rows of the sweep then stay clear of both ends, even in the short list.
        list->Setup(m_Page->Find("Row")->GetComponent<UIScrollViewContentBindingItem>(), rowCount, {}, show,
                    rowCount / 2 - 30);
        m_Content = list->GetScrollRect()->Content();
    }

    ~ScrollingList() { DestroyImmediately(m_Page->Parent()); }

    void Sweep() const {
        // 180 frames of 20 units make 3,600, which is 60 rows of 60 units. The way back ends where
        // the sweep began, so repeated sweeps do the same work.
        for (const float step : {20.0f, -20.0f}) {
            for (int frame = 0; frame < 180; ++frame) {
                m_Content->SetAnchoredPosition(m_Content->AnchoredPosition() + Vector2(0, step));
                Testing::RunFrames();
            }
        }
    }

    int RowObjects() const { return m_Content->ChildCount(); }

private:
    Handle<SceneObject> m_Page;
    Handle<RectTransform> m_Content;
};

VELK_BENCHMARK(Scrolling) {
    std::optional<ScrollingList> list(100);
    const double shortTime = Bench::Time([&] { list->Sweep(); });
    const int shortObjects = list->RowObjects();

    // Destroys the short list and its page before building the long one, so the two never share
    // the scene. The short list's figures must therefore be read above.
    list.emplace(100'000);
    Bench::ReportRatio("scroll 100,000 rows against 100", Bench::Time([&] { list->Sweep(); }), shortTime, 1.2);
    Bench::Report("row objects for 100,000 rows", list->RowObjects(), shortObjects, "objects");
    Bench::ReportNoAllocation("scroll 100,000 rows", [&] { list->Sweep(); });
}

} // namespace

} // namespace Velk
