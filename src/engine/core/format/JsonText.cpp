/*
 * Reads and writes JSON text through the nlohmann library. For reading, its parser sends events to
 * JsonBuilder, which keeps a stack of the containers still open and moves each into its parent
 * when it closes, so no second document tree is built. For writing, JsonWriter converts the
 * document into the library's ordered type and has that printed. Errors in the text come out as
 * FormatException, thrown from inside the parser's callbacks.
 */
#include "engine/core/Error.h"
#include "engine/core/format/Json.h"

#include <nlohmann/json.hpp>

namespace Engine {
namespace {

/// Builds a document from the parser's events.
class JsonBuilder : public nlohmann::json_sax<nlohmann::json> {
public:
    explicit JsonBuilder(Json::RepeatedNames repeated) : m_Repeated(repeated) {}

    Json TakeDocument() { return std::move(m_Document); }

    bool null() override { return Add(nullptr); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(std::int64_t value) override { return Add(value); }
    // The parser reports whole numbers without a minus sign here. Json's constructor then stores
    // those that fit as signed.
    bool number_unsigned(std::uint64_t value) override { return Add(value); }
    bool number_float(double value, const std::string&) override { return Add(value); }
    // The library lets a handler move the text out of its buffer.
    bool string(std::string& text) override { return Add(std::move(text)); }
    bool binary(binary_t&) override { return false; }
    bool start_array(std::size_t) override { return Open(Json::Elements()); }
    bool start_object(std::size_t) override { return Open(Json::Members()); }
    bool end_array() override { return Close(); }
    bool end_object() override { return Close(); }

    bool key(std::string& name) override {
        Container& object = m_Open.back();
        Json::Members& members = object.value.AsObject();
        // The table finds a repeated name without searching the members. When the last counts, its
        // value lands in the first one's place: {"a":1,"b":2,"a":3} becomes a 3, then b 2.
        const auto [entry, isNew] = object.memberIndices.try_emplace(name, members.size());
        if (isNew)
            members.emplace_back(std::move(name), Json());
        else if (m_Repeated == Json::RepeatedNames::Reject)
            throw FormatException("\"" + name + "\" appears twice in one object");
        // Names the slot that the next Add fills. It is null until then, also while a nested
        // container is being read.
        object.nextMember = entry->second;
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& error) override {
        const std::string_view message = error.what();
        // The library's messages begin with an error id in square brackets, which is cut off here.
        const std::size_t afterErrorId = message.find("] ") + 2;
        throw FormatException(std::string(message.substr(afterErrorId)));
    }

private:
    /// Documents are copied and freed recursively.
    static constexpr std::size_t MAX_DEPTH = 200;

    struct Container {
        Json value;
        std::unordered_map<std::string, std::size_t> memberIndices;
        std::size_t nextMember = 0;
    };

    // Stores a finished value where it belongs: as the document when nothing is open, else at the
    // end of the open array or in the slot that key() chose.
    bool Add(Json value) {
        if (m_Open.empty())
            m_Document = std::move(value);
        else if (Container& container = m_Open.back(); container.value.IsArray())
            container.value.Append(std::move(value));
        else
            container.value.AsObject()[container.nextMember].second = std::move(value);
        return true;
    }

    bool Open(Json empty) {
        // The 200th level still opens and the 201st throws.
        if (m_Open.size() == MAX_DEPTH)
            throw FormatException("the document is nested too deeply");
        m_Open.push_back({std::move(empty)});
        return true;
    }

    bool Close() {
        // Taken off the stack before Add is called, so that Add sees the parent on top, or an
        // empty stack for the outermost container.
        Json finished = std::move(m_Open.back().value);
        m_Open.pop_back();
        return Add(std::move(finished));
    }

    Json::RepeatedNames m_Repeated;
    Json m_Document;
    std::vector<Container> m_Open;
};

} // namespace

// Stands outside the unnamed namespaces because Json names Engine::JsonWriter as its friend. A
// class inside one would be a different type, without access to the variant.
class JsonWriter {
public:
    static std::string Write(const Json& document, int indent) {
        // An indent of -1 puts everything on one line. Characters outside ASCII are written as
        // they are, and invalid UTF-8 is replaced where the library would otherwise throw.
        return Convert(document).dump(indent, ' ', false, Library::error_handler_t::replace);
    }

private:
    using Library = nlohmann::ordered_json;

    static Library Convert(const Json& json) {
        return std::visit([](const auto& value) { return ConvertValue(value); }, json.m_Value);
    }

    static Library ConvertValue(const auto& scalar) { return Library(scalar); }
    static Library ConvertValue(std::monostate) { return Library(); }

    static Library ConvertValue(const Json::Elements& elements) {
        Library array = Library::array();
        for (const Json& element : elements)
            array.push_back(Convert(element));
        return array;
    }

    static Library ConvertValue(const Json::Members& members) {
        // The ordered type keeps the members' order, where the library's default one would sort
        // them by name. Of repeated names the last value is written.
        Library object = Library::object();
        for (const auto& [name, value] : members)
            object[name] = Convert(value);
        return object;
    }
};

namespace {

/// The parser takes a NUL byte for the end of the text, so "123" followed by one and anything at all would read as 123.
void RejectNulBytes(std::string_view text) {
    const std::size_t nul = text.find('\0');
    if (nul == std::string_view::npos)
        return;
    const std::string_view before = text.substr(0, nul);
    const std::size_t line = static_cast<std::size_t>(std::ranges::count(before, '\n')) + 1;
    const std::size_t lineStart = before.rfind('\n');
    const std::size_t column = nul - (lineStart == std::string_view::npos ? 0 : lineStart + 1) + 1;
    throw FormatException("syntax error at line " + std::to_string(line) + ", column " + std::to_string(column) +
                          ": a NUL byte, which JSON text never holds");
}

} // namespace

Json Json::Parse(std::string_view text, RepeatedNames repeated) {
    RejectNulBytes(text);
    constexpr bool strict = true;
    constexpr bool ignoreComments = true;
    JsonBuilder builder(repeated);
    // Strict parsing rejects anything left after the first value, as in "1 2". The result needs no
    // check, since parse_error throws.
    nlohmann::json::sax_parse(text, &builder, nlohmann::json::input_format_t::json, strict, ignoreComments);
    return builder.TakeDocument();
}

std::optional<Json> Json::TryParse(std::string_view text) {
    try {
        return Parse(text);
    } catch (const FormatException&) {
        return std::nullopt;
    }
}

std::string Json::ToString() const {
    return JsonWriter::Write(*this, -1);
}
std::string Json::ToIndentedString() const {
    return JsonWriter::Write(*this, 2);
}

} // namespace Engine
