// The one worker thread of an upload: it reads the instrument's requests
// from the link, lets an UploadSession decide the answers, writes them and
// reports status lines, pausing between passes, until the upload is done or
// the link is lost. It runs while the shared
// stop flag is 0; the dialog sets the flag to 1 to stop it, the worker sets
// it to 1 when the upload ends. Stop() also waits for the thread, which
// takes at most one pass (the pause is cut short, plus one write).
#pragma once

#include "exchange/UploadSession.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace kes {

// What the worker needs of the serial link. The link must be safe to use
// from the worker's thread while the window's thread uses it too.
class UploadLink {
public:
    virtual ~UploadLink() = default;
    // Bytes waiting to be read; 0 or less when none or when the link fails.
    virtual int Available() = 0;
    // Reads up to `size` waiting bytes into `buffer` without waiting; the
    // count read, or -1.
    virtual int Read(char* buffer, int size) = 0;
    // Writes all of `bytes`; false when it failed or was cut short.
    virtual bool Write(const std::string& bytes) = 0;
    // True once the other end is gone (unplugged, hung up); the upload
    // cannot go on.
    virtual bool Lost() { return false; }
};

class UploadWorker {
public:
    static constexpr int kReadSize = 254; // bytes taken from the link per pass
    static constexpr std::chrono::milliseconds kPause { 100 };

    // Called on the worker's thread. They must not wait for the thread that
    // calls Stop() (post to the window's thread instead).
    struct Callbacks {
        std::function<void(const std::string&)> status; // one status line
        std::function<void()> lost; // the link was lost; the worker ends
        std::function<void()> ended; // after the last pass
    };

    // `stopFlag`: 1 stops the worker; shared with whoever else must stop it.
    explicit UploadWorker(std::atomic<int>& stopFlag);
    ~UploadWorker(); // stops and waits
    UploadWorker(const UploadWorker&) = delete;
    UploadWorker& operator=(const UploadWorker&) = delete;

    // Stops a running upload (waiting for it), sets the flag to 0 and starts
    // a new thread that serves `session` over `link`. `link` must stay valid
    // until Stop() returns or the worker has ended.
    void Start(UploadLink& link, UploadSession session, Callbacks callbacks,
        std::chrono::milliseconds pause = kPause);

    // Sets the flag to 1 and waits for the thread to end. Safe at any time,
    // also when no worker runs. Never call it from a callback.
    void Stop();

    // True while a worker thread runs its passes.
    bool running() const { return running_.load(); }

private:
    void Run(UploadLink& link, UploadSession session, Callbacks callbacks, std::chrono::milliseconds pause);

    std::atomic<int>& stop_;
    std::thread thread_;
    std::atomic<bool> running_ { false };
    std::mutex pauseMutex_;
    std::condition_variable pauseWake_;
};

} // namespace kes
