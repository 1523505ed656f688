/*
 * Turns a language and a category into a resource path, loads the text set there and reports the
 * outcome through a future.
 */
#include "text/TextSetLoader.h"

#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/format/Format.h"
#include "engine/core/strings/Strings.h"
#include "framework/futures/Future.h"

namespace Velk {

std::string TextSetLoader::PathOf(Language language, Category category) {
    return Strings::ToLower(Format("TextSet/{0}/{1}", language, category));
}

TextSetFuture TextSetLoader::Load(Language language, Category category) {
    const std::string path = PathOf(language, category);
    EngineLog::Info("[TextSetLoader] Load : " + path);
    const auto future = Make<Future<Ptr<TextSet>>>();
    const Ptr<AssetRequest> request = Resources::LoadAsync<TextSet>(path);
    // Holds the request weakly, so its own callback does not keep it alive. The key index is
    // rebuilt before the future succeeds, so whoever waits can look texts up at once.
    request->WhenDone([future, request = Weak<AssetRequest>(request)] {
        const Ptr<TextSet> textSet = request->Result<TextSet>();
        if (!textSet)
            return future->Fail(Exception());
        textSet->OnAfterDeserialize();
        future->Success(textSet);
    });
    return future;
}

void TextSetLoader::Unload(Ptr<TextSet> textSet) {
    Resources::Store().Unload(*textSet);
}

} // namespace Velk
