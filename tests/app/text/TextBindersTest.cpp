/*
 * Checks that text components declared in widget data receive stored texts by id, either through a
 * replacer or through a binding whose converters supply a default and a format.
 */
#include "app/text/TextBinders.h"
#include "engine/ui/graphics/Text.h"
#include "framework/binding/binders/ContextBinder.h"
#include "support/game/ShowWidget.h"
#include "support/services/Texts.h"

namespace Velk {
namespace {

using namespace Testing;

TEST(TextBinders, AReplacerWaitsForTheStore) {
    const std::string label = R"("Text": {"text": "unset"}, "TextReplacer": {"id": "Button.Cancel"})";
    // Without a loaded store the declared text stays. The second widget is built anew after
    // loading.
    EXPECT_EQ(ShowWidget(label)->GetComponent<Text>()->GetText(), "unset");
    LoadTexts();
    EXPECT_EQ(ShowWidget(label)->GetComponent<Text>()->GetText(), "Cancel");
}

TEST(TextBinders, ConvertersUseStoredTexts) {
    LoadTexts();
    const auto widget = ShowWidget(R"("Text": {}, "TextBinder": {"path": "Text"},
        "DefaultTextSetConverter": {"id": "Common.Weapon"}, "TextSetFormatConverter": {"id": "System.GetItem"})");
    const auto viewModel = Make<TextViewModel>();
    widget->GetComponentInParent<ContextBinder>()->SetContext(viewModel);
    RunFrames();
    // Nothing has been set up yet, so the default "Weapon" goes into the format. Setup then
    // replaces only that inserted part, without another frame.
    EXPECT_EQ(widget->GetComponent<Text>()->GetText(), "You got Weapon!");
    viewModel->Setup("an egg");
    EXPECT_EQ(widget->GetComponent<Text>()->GetText(), "You got an egg!");
}

} // namespace
} // namespace Velk
