/*
 * Runs one upload on its own thread. Start stops any earlier thread, clears the shared flag and
 * launches Run. Each pass of Run moves waiting bytes into the session, writes the answer the
 * session decides and reports its status lines, then sleeps for the pause. Stop sets the flag and
 * joins; the flag is also set by Run itself when the upload finishes or the link is lost.
 */
#include "exchange/UploadWorker.h"

#include <algorithm>

namespace kes {

UploadWorker::UploadWorker(std::atomic<int>& stopFlag)
    : stop_(stopFlag)
{
}

UploadWorker::~UploadWorker() { Stop(); }

void UploadWorker::Stop()
{
    {
        // The flag is set under the same mutex that Run holds while it checks its wait predicate,
        // so the notify cannot fall between that check and the sleep.
        std::lock_guard<std::mutex> lock(pauseMutex_);
        stop_ = 1;
    }
    pauseWake_.notify_all();
    if (thread_.joinable())
        thread_.join();
}

void UploadWorker::Start(
    UploadLink& link, UploadSession session, Callbacks callbacks, std::chrono::milliseconds pause)
{
    // One worker at a time: the old one must be gone before the new one
    // touches the link.
    Stop();
    stop_ = 0;
    running_ = true;
    thread_ = std::thread(
        &UploadWorker::Run, this, std::ref(link), std::move(session), std::move(callbacks), pause);
}

void UploadWorker::Run(
    UploadLink& link, UploadSession session, Callbacks callbacks, std::chrono::milliseconds pause)
{
    const auto report = [&](const std::vector<std::string>& lines) {
        if (callbacks.status)
            for (const std::string& line : lines)
                callbacks.status(line);
    };
    char buffer[kReadSize];
    while (stop_ == 0) {
        const int waiting = link.Available();
        if (waiting > 0) {
            // Capped at kReadSize so the read never overruns the stack buffer, even when more
            // bytes are waiting.
            const int n = link.Read(buffer, std::min(waiting, kReadSize));
            if (n > 0)
                session.Receive(std::string_view(buffer, static_cast<std::size_t>(std::min(n, kReadSize))));
        }
        const UploadSession::Pass pass = session.Next();
        report(pass.status);
        if (!pass.write.empty())
            report(session.Written(link.Write(pass.write)));
        if (session.finished()) {
            stop_ = 1;
            break;
        }
        if (link.Lost()) {
            stop_ = 1;
            if (callbacks.lost)
                callbacks.lost();
            break;
        }
        std::unique_lock<std::mutex> lock(pauseMutex_);
        // The predicate lets Stop cut the pause short; a wake without a stop request only ends
        // this pause early and starts the next pass.
        pauseWake_.wait_for(lock, pause, [this] { return stop_ != 0; });
    }
    // Cleared before the ended callback, so that callback already sees running() as false.
    running_ = false;
    if (callbacks.ended)
        callbacks.ended();
}

} // namespace kes
