#pragma once

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace support {

// Makes a FIFO at `path` for code that must not wait on one. Should the test not call Done()
// within 10 s, the code is taken to hang in open(): the watchdog opens the FIFO at both ends for
// a moment, which wakes a blocked reader (end of file) or writer, so the test fails instead of
// hanging, and Fired() says so. It goes on doing so until Done().
class FifoWatchdog {
public:
    explicit FifoWatchdog(std::string path) : path_(std::move(path)) {
        made_ = ::mkfifo(path_.c_str(), 0600) == 0;
        thread_ = std::thread([this] {
            auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            while (!stop_ && std::chrono::steady_clock::now() < until)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            if (stop_) return;
            fired_ = true;
            while (!stop_) { // the code may open it again
                int reader = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
                int writer = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (writer >= 0) ::close(writer);
                std::this_thread::sleep_for(std::chrono::milliseconds(200));
                if (reader >= 0) ::close(reader);
            }
        });
    }
    ~FifoWatchdog() { Done(); }
    FifoWatchdog(const FifoWatchdog&) = delete;
    FifoWatchdog& operator=(const FifoWatchdog&) = delete;

    // The code under test returned.
    void Done() {
        stop_ = true;
        if (thread_.joinable()) thread_.join();
    }
    bool Made() const { return made_; }
    bool Fired() const { return fired_; }
    const std::string& Path() const { return path_; }

private:
    std::string path_;
    bool made_ = false;
    std::atomic<bool> stop_{false};
    std::atomic<bool> fired_{false};
    std::thread thread_;
};

} // namespace support
