/*
 * Loads the texts of all categories, then checks that looking one up allocates nothing and notes
 * how long it takes.
 */
#include "engine/scene/World.h"
#include "support/Figure.h"
#include "text/TextHolder.h"
#include "text/TextSetLoader.h"

namespace Velk {
namespace {

VELK_BENCHMARK(TextLookup) {
    TextHolder::Initialize(Make<TextSetLoader>(), Language::English);
    const TextSetFuture load = TextHolder::Load(TextHolder::AllCategories());
    while (!load->Completed())
        World::RunFrame();
    // A failed load is thrown here, so that no lookup is timed without its texts.
    if (load->Failed())
        load->GetError().Rethrow();

    const auto lookUp = [] { Bench::DoNotOptimize(TextHolder::SystemTxt(TextIdSystem::ConfirmDownload).size()); };
    Bench::ReportNoAllocation("look a text up", lookUp);
    Bench::Note("look a text up", Bench::Time(lookUp) * 1e9, "ns");
}

} // namespace
} // namespace Velk
