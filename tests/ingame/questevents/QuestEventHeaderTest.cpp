/*
 * Checks the header attribute that the quest event classes carry. HeaderOf has the factory make an
 * event for a type and reads the attribute from the class of the object it got. One test walks
 * through the enum's values and wants a matching type, a label and an order that no other has; the
 * other checks the hundreds of the order for one type of each group.
 */
#include "data/stages/QuestEventModel.h"
#include "engine/core/TypeRegistry.h"
#include "ingame/questevents/QuestEventBase.h"
#include "ingame/questevents/QuestEventFactory.h"

namespace Velk {
namespace {

/// The header of the class that the factory makes for the type; none without one.
std::optional<QuestEventHeaderAttribute> HeaderOf(QuestEventType type) {
    const auto model = Make<QuestEventModel>();
    model->QuestEventType = type;
    const Ptr<QuestEventBase> event = QuestEventFactory::CreateEvent(model);
    if (!event)
        return std::nullopt;
    // typeid on a reference to a polymorphic object gives the class that was really made, so the
    // attribute is looked up there and not on the base class.
    const QuestEventBase& made = *event;
    const auto* header = Engine::FindAttribute<QuestEventHeaderAttribute>(Engine::TypeRegistry::Of(typeid(made)));
    return header ? std::optional(*header) : std::nullopt;
}

TEST(QuestEventHeader, EachEventClassIsTaggedWithItsOwnTypeAndAnOrderOfItsOwn) {
    std::set<int32_t> orders;
    for (const QuestEventType type : Engine::EnumValues<QuestEventType>()) {
        const auto header = HeaderOf(type);
        ASSERT_TRUE(header) << Engine::EnumName(type);
        EXPECT_EQ(header->Type, type) << Engine::EnumName(type);
        EXPECT_FALSE(header->Label.empty()) << Engine::EnumName(type);
        // insert reports false when the order is already in the set, so a duplicate fails at the
        // second type that uses it.
        EXPECT_TRUE(orders.insert(header->Order).second) << Engine::EnumName(type);
    }
    // Each type adds one order, so this is also the number of enum values and has to change when a
    // type is added or removed.
    EXPECT_EQ(orders.size(), 23u);
}

/// The hundreds of the order group the kinds: flow, gimmicks, talks, dialogs, battle, waits, tutorial.
TEST(QuestEventHeader, TheHundredsOfTheOrderGroupTheKinds) {
    struct Case {
        QuestEventType type;
        int32_t hundreds;
    };
    const Case cases[] = {{QuestEventType::QuestComplete, 1},
                          {QuestEventType::GimmickEnableDisable, 2},
                          {QuestEventType::TalkCheckPoint, 3},
                          {QuestEventType::ShowTutorial, 4},
                          {QuestEventType::WaitBattleBossStart, 5},
                          {QuestEventType::WaitDefenseSuccess, 7},
                          {QuestEventType::Tutorial, 9}};
    // The division is between integers, so orders from 200 to 299 give 2.
    for (const Case& each : cases)
        EXPECT_EQ(HeaderOf(each.type)->Order / 100, each.hundreds) << Engine::EnumName(each.type);
}

} // namespace
} // namespace Velk
