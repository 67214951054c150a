#include "engine/platform/Vibration.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(VibrationTest, RecordsPulsesAndPatterns) {
    Vibration::Vibrate(15);
    EXPECT_EQ(Vibration::LastPattern(), (std::vector<std::int64_t>{0, 15}));
    Vibration::Vibrate({20, 20, 20}, -1);
    EXPECT_EQ(Vibration::LastPattern(), (std::vector<std::int64_t>{20, 20, 20}));
    EXPECT_EQ(Vibration::Requests(), 2);
    Vibration::Vibrate(-5); // a nonsense length is clamped for the device, still recorded
    EXPECT_EQ(Vibration::Requests(), 3);
}

} // namespace
