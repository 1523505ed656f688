// Turns each table content/texts/<Category>.txt into one text set for each language.

#include "app/text/TextId.h"
#include "content/SourceFiles.h"
#include "engine/core/strings/Strings.h"
#include "text/TextSetLoader.h"

namespace ContentBuilder {
namespace {

using namespace Multilingual;

/// A line "Id | English | Japanese".
struct Row {
    // The numeric key that TextId::Parse gives for the id; only this number, not the name, reaches
    // the text set.
    int key = 0;
    std::map<Language, std::string> texts;
};

/// Quotes around a cell keep the spaces at its ends.
std::string ReadCell(std::string_view cell) {
    // Trimming comes first so that the quotes are found at the very ends: the cell ` " a " ` gives
    // ` a `. A lone quote is shorter than two characters and stays as text.
    std::string text = Strings::Trim(cell);
    if (text.size() >= 2 && text.starts_with('"') && text.ends_with('"'))
        text = text.substr(1, text.size() - 2);
    return Strings::Replace(text, "\\n", "\n");
}

std::vector<Row> ReadTable(Category category, std::string_view table) {
    std::vector<Row> rows;
    for (const std::string& line : Strings::SplitLines(table)) {
        if (Strings::IsBlank(line) || line.starts_with('#'))
            continue;
        // Quotes are looked at only after this split, so they do not shield a '|' within a text:
        // such a line has too many cells and throws.
        const std::vector<std::string> cells = Strings::Split(line, '|');
        if (cells.size() != 3)
            throw FormatException("texts/" + EnumName(category) + ".txt: not \"Id | English | Japanese\": " + line);
        rows.push_back({TextId::Parse(EnumName(category) + "." + ReadCell(cells[0])).m_Key,
                        {{Language::English, ReadCell(cells[1])}, {Language::Japanese, ReadCell(cells[2])}}});
    }
    return rows;
}

// The two arrays run in parallel: the text at an index belongs to the key at the same index.
Json DescribeTextSet(const std::vector<Row>& rows, Language language) {
    Json::Elements keys;
    Json::Elements texts;
    for (const Row& row : rows) {
        keys.emplace_back(row.key);
        // Throws if ReadTable stored no text for the language, so a new Language value needs its
        // own column there.
        texts.emplace_back(row.texts.at(language));
    }
    return Json::Members{{"type", "TextSet"}, {"key", keys}, {"text", texts}};
}

const ContentGenerator generator([](SourceFiles& files) {
    const FileMap tables = files.Under("texts");
    for (const Category category : EnumValues<Category>()) {
        const auto table = tables.find(EnumName(category) + ".txt");
        // A category without a table is skipped and gets no text sets.
        if (table == tables.end())
            continue;
        const std::vector<Row> rows = ReadTable(category, AsText(table->second));
        for (const Language language : EnumValues<Language>()) {
            // The path comes from the loader itself, so the files land where it names them.
            files.AddJson("resources/" + Velk::TextSetLoader::PathOf(language, category) + ".json",
                          DescribeTextSet(rows, language));
        }
    }
});

} // namespace
} // namespace ContentBuilder
