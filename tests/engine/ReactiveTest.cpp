/*
 * Checks how subscriptions behave when values are set or commands executed, above all when
 * callbacks change who is subscribed or destroy what they were called from.
 */
#include <gmock/gmock.h>

#include "engine/reactive/Handle.hpp"
#include "engine/reactive/ReactiveProperty.hpp"

namespace velorun {
namespace {

using testing::ElementsAre;

TEST(Reactive, PropertyGivesItsValueAtOnceAndThenOnlyChanges) {
    Owner owner;
    ReactiveProperty<int> property(1);
    std::vector<int> seen;
    property.Subscribe(owner, [&](int value) { seen.push_back(value); });
    for (const int value : {1, 2, 2, 3}) property.Set(value);
    EXPECT_THAT(seen, ElementsAre(1, 2, 3));
}

TEST(Reactive, JoiningAndLeavingDuringAnEmission) {
    Owner owner;
    ReactiveCommand<> command;
    std::string calls;
    Subscription first;
    Subscription second;
    first = command.Subscribe(owner, [&] {
        first.Dispose();
        second.Dispose();
        command.Subscribe(owner, [&] { calls += 'd'; });
        calls += 'a';
    });
    second = command.Subscribe(owner, [&] { calls += 'b'; });
    command.Subscribe(owner, [&] { calls += 'c'; });
    // The first round gives a, then c: b was disposed before its turn, and d, having joined during
    // the round, waits for the second, which gives c and d.
    command.Execute();
    command.Execute();
    EXPECT_EQ(calls, "accd");
}

TEST(Reactive, OwnerAndCommandMayDieInsideTheCallback) {
    auto owner = std::make_unique<Owner>();
    auto command = std::make_unique<ReactiveCommand<int>>();
    const Handle<Owner> handle(*owner);
    std::string calls;
    // The callback destroys its own owner and command, yet reads its captured string afterwards,
    // so it must be kept alive until it returns.
    command->Subscribe(*owner, [&, captured = std::string(40, 'x')] {
        owner.reset();
        command.reset();
        calls += captured.front();
    });
    command->Subscribe(*owner, [&] { calls += "never"; });
    command->Execute(1);
    EXPECT_EQ(calls, "x");
    EXPECT_FALSE(handle);
}

}  // namespace
}  // namespace velorun
