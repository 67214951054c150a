/*
 * Runs BoundedFile::Read with a limit of 100 bytes over regular files, a directory, a FIFO,
 * devices and a missing path, and checks the status, size and text for each.
 */
#include "engine/platform/BoundedFile.h"

#include "support/FifoWatchdog.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

using engine::BoundedFile;

namespace {

// Only a regular file within the limit is read; nothing else is opened in a way that can wait.
TEST(BoundedFile, ReadsOnlyRegularFilesWithinTheLimit) {
    TempDir dir;
    std::ofstream(dir.File("small")) << "12345";
    // One byte over the limit used below.
    std::ofstream(dir.File("large")) << std::string(101, 'x');
    support::FifoWatchdog fifo(dir.File("fifo"));
    ASSERT_TRUE(fifo.Made());
    struct Case {
        const char* name;
        std::string path;
        BoundedFile::Status status;
        // The size is reported only for a file that is too large, here 101; the other outcomes,
        // success included, give -1.
        long long size;
    } cases[] = {
        {"a small file", dir.File("small"), BoundedFile::Status::Ok, -1},
        {"a large file", dir.File("large"), BoundedFile::Status::TooLarge, 101},
        {"a missing file", dir.File("missing"), BoundedFile::Status::CannotOpen, -1},
        {"a directory", dir.Path(), BoundedFile::Status::Directory, -1},
        {"a FIFO without a writer", fifo.Path(), BoundedFile::Status::NotRegular, -1},
        {"a device that never ends", "/dev/zero", BoundedFile::Status::NotRegular, -1},
        {"an empty device", "/dev/null", BoundedFile::Status::NotRegular, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string text;
        BoundedFile::Result r = BoundedFile::Read(c.path, 100, text);
        EXPECT_EQ(int(r.status), int(c.status));
        EXPECT_EQ(r.size, c.size);
        // Only the small file is Ok; a refused path must leave the text empty, with no partial
        // content.
        EXPECT_EQ(text, r.Ok() ? "12345" : "");
    }
    // Called after the loop, so the watchdog covers the FIFO case.
    fifo.Done();
    EXPECT_FALSE(fifo.Fired()) << "opening the FIFO waited for a writer";
}

} // namespace
