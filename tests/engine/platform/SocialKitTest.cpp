/*
 * Checks that Init runs its completion callback before it returns, on success and on failure
 * alike. SocialKit is used through static calls, so the first test needs a process in which
 * nothing has initialised it yet.
 */
#include "engine/platform/SocialKit.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(SocialKitTest, InitialisesAtOnceAndCountsActivations) {
    EXPECT_FALSE(SocialKit::IsInitialized());
    bool completedInitialised = false;
    std::vector<bool> shown;
    SocialKit::Init([&] { completedInitialised = SocialKit::IsInitialized(); },
                    [&](bool s) { shown.push_back(s); });
    EXPECT_TRUE(completedInitialised);
    SocialKit::ActivateApp();
    SocialKit::ActivateApp();
    EXPECT_EQ(SocialKit::Activations(), 2);
    SocialKit::ShowOwnInterface(false);
    SocialKit::ShowOwnInterface(true);
    EXPECT_EQ(shown, (std::vector<bool>{false, true}));
}

TEST(SocialKitTest, FailedInitialisationStillCallsBack) {
    SocialKit::FailNextInit();
    int calls = 0;
    SocialKit::Init([&] { ++calls; }, nullptr);
    // The callback reports completion, not success, so a caller must ask IsInitialized for the
    // outcome.
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(SocialKit::IsInitialized());
    SocialKit::ShowOwnInterface(false); // no hide callback: nothing happens
}

} // namespace
