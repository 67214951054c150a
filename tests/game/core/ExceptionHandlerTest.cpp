/*
 * Checks the on-screen error display: which log messages it takes, how it fades and where it
 * draws. The handler listens to the log, so a test logs a message, runs frames and reads the
 * handler's text, timer and style. A second listener in the fixture records the stack of the same
 * message, because its text cannot be known in advance.
 */
#include "game/core/ExceptionHandler.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Batcher2D.h"
#include "engine/render/Texture.h"
#include "game/GameFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class ExceptionHandlerTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        stackListener = engine::Log::Subscribe(
            [this](const std::string&, const std::string& stack, engine::LogLevel) { lastStack = stack; });
        handler = engine::SceneObject::Create("ExceptionHandler")->AddComponent<ExceptionHandler>();
        // Runs the handler's start-up, so the tests begin with nothing on show.
        Frame();
    }
    void TearDown() override {
        engine::Log::Unsubscribe(stackListener);
        // This flag is static and the base fixture does not clear it, so it is reset here even
        // when a test ends early.
        ExceptionHandler::isEditor = false;
        GameFixture::TearDown();
    }
    // Frames of 1/60 s.
    void Seconds(float s) { Frame(static_cast<int>(s * 60 + 0.5f)); }

    ExceptionHandler* handler = nullptr;
    std::string lastStack;
    int stackListener = 0;
};

TEST_F(ExceptionHandlerTest, ShowsErrorsAndExceptionsWithTheirTypeAndStack) {
    // dt equal to time is the faded-out state; the fade test below ends in it too.
    EXPECT_EQ(handler->dt, handler->time); // nothing visible yet
    EXPECT_TRUE(handler->error.empty());
    engine::Log::Warning("just a warning");
    engine::Log::Info("just a line");
    EXPECT_TRUE(handler->error.empty());

    engine::Log::Error("the disk is full");
    EXPECT_EQ(handler->error, "Error: the disk is full\n" + lastStack);
    engine::Log::Exception("bad cast");
    // The second message replaces the first and is not added to it.
    const std::string shown = "Exception: bad cast\n" + lastStack;
    EXPECT_EQ(handler->error, shown);
    engine::Log::Warning("later warning");
    EXPECT_EQ(handler->error, shown);
}

TEST_F(ExceptionHandlerTest, FadesOverThreeSecondsAndANewMessageShowsAgain) {
    engine::Log::Error("first");
    Frame();
    // One step of a three-second fade would take off about 0.0056, more than the tolerance, so the
    // first frame must still show the message in full.
    EXPECT_NEAR(handler->t, 1, 1e-3f);
    // 90 of the 180 frames of the fade leave t at 1 - 1.5 / 3 = 0.5.
    Seconds(1.5f);
    // 1.5 s after the message: half visible, in the text and in the box alike.
    EXPECT_NEAR(handler->t, 0.5f, 0.01f);
    EXPECT_NEAR(handler->style.textColor.a, 0.5f, 0.01f);
    EXPECT_EQ(handler->style.textColor.r, 1);
    ASSERT_TRUE(handler->style.background);
    EXPECT_NEAR(handler->style.background->GetPixel(0, 0).a, 0.5f, 0.01f);

    // Logged in the middle of a fade, so the timer has to start over and not run on from one half.
    engine::Log::Exception("second");
    Frame();
    EXPECT_NEAR(handler->t, 1, 1e-3f);
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // test for a prefix.
    EXPECT_EQ(handler->error.rfind("Exception: second\n", 0), 0u);
    Seconds(3);
    EXPECT_EQ(handler->t, 0);
    EXPECT_EQ(handler->dt, handler->time);
    // Long after the end, t must still be 0 and not have gone negative.
    Seconds(2);
    EXPECT_EQ(handler->t, 0);
}

TEST_F(ExceptionHandlerTest, NothingIsCapturedInsideAnEditorOrWhileDisabled) {
    ExceptionHandler::isEditor = true;
    engine::Log::Error("in the editor");
    EXPECT_TRUE(handler->error.empty());
    ExceptionHandler::isEditor = false;

    // Disabling must stop the capture itself and not just the drawing, or the text would no longer
    // be empty.
    handler->SetEnabled(false);
    engine::Log::Error("while disabled");
    EXPECT_TRUE(handler->error.empty());
    handler->SetEnabled(true);
    engine::Log::Error("enabled again");
    EXPECT_EQ(handler->error.rfind("Error: enabled again\n", 0), 0u);
}

TEST_F(ExceptionHandlerTest, DrawsTheMessageOnItsBoxAtTheTopLeft) {
    engine::Log::Error("shown");
    Frame();
    ASSERT_TRUE(handler->style.background);
    const engine::Batcher2D& b = engine::Batcher2D::Screen();
    bool box = false;
    float left = 1e9f, top = 1e9f;
    // Picks out the batches drawn with the background texture, so the glyphs of the message do not
    // count towards the corner.
    for (std::size_t i = 0; i < b.Count(); ++i)
        if (b.At(i).texture.key == handler->style.background->Id())
            for (const auto& v : b.At(i).vertices) {
                box = true;
                left = std::min(left, v.x);
                top = std::min(top, v.y);
            }
    // Without a box, left and top would still hold their huge start values, so the test stops here
    // with a clearer failure.
    ASSERT_TRUE(box);
    EXPECT_NEAR(left, 0, 1); // the top-left corner (y down)
    EXPECT_NEAR(top, 0, 1);
    EXPECT_EQ(handler->style.fontSize, 30);
    EXPECT_TRUE(handler->style.wordWrap);
}

TEST_F(ExceptionHandlerTest, FillTextureIsOneColourEverywhere) {
    // Width and height differ, so mixing them up would be noticed.
    auto tex = ExceptionHandler::FillTexture(3, 2, engine::Color(1, 1, 1, 0.5f));
    ASSERT_EQ(tex->Width(), 3);
    ASSERT_EQ(tex->Height(), 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) EXPECT_NEAR(tex->GetPixel(x, y).a, 0.5f, 0.01f);
}

} // namespace
