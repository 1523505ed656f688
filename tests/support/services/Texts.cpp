/*
 * Fills the text store at once through a loader whose futures are already complete when Load
 * returns.
 */
#include "support/services/Texts.h"

#include "engine/content/Resources.h"
#include "framework/futures/Future.h"
#include "text/TextSetLoader.h"

namespace Testing {
namespace {

using namespace Velk;

class ImmediateLoader final : public ITextSetLoader {
public:
    TextSetFuture Load(Language language, Category category) override {
        const Ptr<TextSet> textSet = Resources::Load<TextSet>(TextSetLoader::PathOf(language, category));
        // A missing text set becomes a failed future, so a null one is never handed out as a
        // value.
        if (!textSet)
            return Future<Ptr<TextSet>>::FromError(Exception());
        // This runs before the set goes into the future, so no reader sees it unprepared.
        textSet->OnAfterDeserialize();
        return Future<Ptr<TextSet>>::FromValue(textSet);
    }

    void Unload(Ptr<TextSet>) override {}
};

} // namespace

void LoadTexts(Language language) {
    TextHolder::Initialize(Make<ImmediateLoader>(), language);
    TextHolder::Load(TextHolder::AllCategories());
}

} // namespace Testing
