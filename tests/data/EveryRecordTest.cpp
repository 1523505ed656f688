#include "data/record/RecordSchema.h"
#include "data/record/RecordWire.h"
#include "data/record/TypedParamModel.h"
#include "data/registry/Database.h"
#include "engine/core/time/WallClock.h"
#include "engine/msgpack/MsgPackWriter.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using Form = WireType::Form;

/// Gives every field a value that is not its default, and that differs from field to field.
class Filler {
public:
    Ptr<Model> Fill(const RecordSchema& schema, int depth = 0) {
        const Ptr<Model> record = schema.Create();
        for (const RecordField& field : schema.Fields()) {
            Fill(*field.type, field.In(*record), depth);
        }
        if (const auto typed = record.As<TypedParamModel>()) {
            MakeParamValid(*typed);
        }
        return record;
    }

private:
    static constexpr int MAX_DEPTH = 2;
    /// Each of the four enumerations that select a parameter class has one for this value.
    static constexpr int TYPE_WITH_PARAM = 8;

    void Fill(const WireType& type, void* value, int depth) {
        const int number = m_Next++ % 30'000;
        switch (type.form) {
        case Form::Bool:
        case Form::Integer:
            return type.Type().WriteInteger(value, type.Type().Size() == 8 ? INT64_MIN + number + 1 : number + 1);
        case Form::Float:
            return type.Type().WriteFloat(value, number + 0.1);
        case Form::Text:
            *static_cast<WireString*>(value) = "\"竜\" " + std::to_string(number);
            return;
        case Form::Time:
            *static_cast<DateTime*>(value) = DateTime::FromUnixMilliseconds(1'700'000'000'000 + number).ToLocalTime();
            return;
        case Form::Vector:
            return std::iota(type.AxesOf(value).begin(), type.AxesOf(value).end(), number + 0.5f);
        case Form::Record:
            return type.Type().SetObject(value, (depth < MAX_DEPTH ? Fill(type.Schema(), depth + 1) : nullptr).Get());
        case Form::Array:
            Fill(*type.element, type.Append(value), depth);
            [[fallthrough]];
        case Form::Optional:
            return Fill(*type.element, type.Append(value), depth);
        }
    }

    static void MakeParamValid(TypedParamModel& record) {
        for (const RecordField& field : record.Schema().Fields()) {
            if (field.info.Type().Kind() == TypeKind::Enum) {
                field.info.Type().WriteInteger(field.In(record), TYPE_WITH_PARAM);
            }
        }
        record.Param = "";
        record.SetParam(record.GetParam());
    }

    int m_Next = 0;
};

/// The names of the fields in which two records of one class differ.
std::set<std::string> Differences(const Model& left, const Model& right) {
    std::set<std::string> names;
    for (const RecordField& field : left.Schema().Fields()) {
        if (!field.info.Type().Equals(field.In(left), field.In(right))) {
            names.insert(field.info.Name());
        }
    }
    return names;
}

TEST(EveryRecord, SurvivesPackingJsonCloningMergingAndResetting) {
    const std::map<std::string, std::set<std::string>> wireOnlyFields{
        {"MapModel", {"BossBgmId", "MidBossBgmId"}},
        {"EnemyThumbnailModel", {"IsDefeatedInCurrentDungeonFloor"}},
        {"CharacterProfileModel", {"VelkName"}},
    };
    WallClock::SetUtcOffset(TimeSpan::FromHours(9));
    const auto schemas = RecordSchema::All();
    ASSERT_GE(schemas.size(), 505u);

    for (const RecordSchema* schema : schemas) {
        SCOPED_TRACE(schema->Name());
        const Ptr<Model> filled = Filler().Fill(*schema);
        const Ptr<Model> blank = schema->Create();
        ASSERT_EQ(Differences(*filled, *blank).size(), schema->Fields().size());
        ASSERT_EQ(filled->HasSameFields(*blank), schema->Fields().empty());

        EXPECT_TRUE(UnpackRecord(PackRecord(*filled), *schema)->HasSameFields(*filled));
        EXPECT_TRUE(UnpackRecord(PackRecord(*blank), *schema)->HasSameFields(*blank));
        EXPECT_TRUE(Model::Deserialize(filled->Serialize(), *schema)->HasSameFields(*filled));
        EXPECT_TRUE(filled->Clone()->HasSameFields(*filled));

        const auto listed = wireOnlyFields.find(schema->Name());
        const std::set<std::string> leftAlone =
            listed == wireOnlyFields.end() ? std::set<std::string>() : listed->second;
        const Ptr<Model> merged = schema->Create();
        merged->Update(filled);
        EXPECT_EQ(Differences(*merged, *filled), leftAlone);
        EXPECT_EQ(merged->IsEqualModel(filled), schema->HasKey());
        EXPECT_FALSE(blank->IsEqualModel(filled));
        filled->Reset();
        EXPECT_EQ(Differences(*filled, *blank), leftAlone);
    }
}

/// A record of one member whose value is nil.
std::vector<std::uint8_t> WithNilMember(const RecordField& field) {
    MsgPackWriter writer;
    writer.BeginMap(1);
    writer.WriteText(field.wireName);
    writer.WriteNil();
    return writer.TakeBytes();
}

// A nil member reads as what it packs back: a text, record or optional that empties to absent reads as the field of
// a new record, as a member left out does, and a list as an empty one. A nil text once read as absent where the new
// record holds a text, and so came back as that text.
TEST(EveryRecord, ANilMemberReadsAsWhatItPacksBack) {
    int checked = 0;
    for (const RecordSchema* schema : RecordSchema::All()) {
        const Ptr<Model> blank = schema->Create();
        for (const RecordField& field : schema->Fields()) {
            SCOPED_TRACE(schema->Name() + "." + field.info.Name());
            const Ptr<Model> read = UnpackRecord(WithNilMember(field), *schema);
            EXPECT_TRUE(UnpackRecord(PackRecord(*read), *schema)->HasSameFields(*read));
            if (field.type->form == Form::Text || field.type->form == Form::Record ||
                field.type->form == Form::Optional) {
                EXPECT_TRUE(read->HasSameFields(*blank));
            }
            ++checked;
        }
    }
    EXPECT_GT(checked, 3000);
}

TEST(EveryRecord, WithATableStoresItselfThereAndNowhereElse) {
    const auto tables = Database::I().GetTables();
    ASSERT_EQ(tables.size(), 146u);
    for (ModelTableBase* table : tables) {
        SCOPED_TRACE(table->Schema().Name());
        Database::I().Clear();
        const Ptr<Model> record = table->Schema().Create();
        record->UpdateDatabase();
        table->Schema().Create()->UpdateDatabase();
        EXPECT_EQ(table->Records(), std::vector{record});
        EXPECT_EQ(std::ranges::count(tables, 0, &ModelTableBase::Count), 145);
    }
}

} // namespace
} // namespace Velk
