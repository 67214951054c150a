/*
 * Checks that a Result holds either a value or an error line, and that reading the value of a
 * failed one ends the process.
 */
#include "engine/core/Result.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using engine::Fail;
using engine::Result;

Result<std::unique_ptr<int>> Make(bool ok) {
    if (!ok) return Fail("cannot make it");
    return std::make_unique<int>(7);
}

TEST(Result, CarriesTheValueOrOneLineSayingWhyNot) {
    Result<std::unique_ptr<int>> made = Make(true);
    ASSERT_TRUE(made);
    EXPECT_EQ(made.Error(), "");
    EXPECT_EQ(**made, 7);
    // Value on an rvalue moves the unique_ptr out, as it cannot be copied.
    std::unique_ptr<int> taken = std::move(made).Value();
    EXPECT_EQ(*taken, 7);

    Result<std::unique_ptr<int>> failed = Make(false);
    EXPECT_FALSE(failed);
    EXPECT_EQ(failed.Error(), "cannot make it");

    // Without a type there is no value to carry, and a default-made Result means success.
    Result<> done;
    EXPECT_TRUE(done);
    Result<> refused = Fail("no");
    EXPECT_FALSE(refused.Ok());
    EXPECT_EQ(refused.Error(), "no");
}

TEST(ResultDeathTest, TheValueOfAFailedResultIsABrokenInvariant) {
    Result<int> failed = Fail("no value");
    EXPECT_DEATH((void)failed.Value(), "invariant broken: the value of a failed result");
}

} // namespace
