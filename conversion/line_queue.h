#pragma once
// The run's line writer: the writers put each line's fields, in a compact form, into a queue, and a thread
// of the queue's own turns them into the lines of the output streams while the run reads on. Lines reach
// every stream in the order they were queued, and before anything else touches a stream the queue has
// finished that stream's lines (the streams settle with it, see StreamFeeder).
//
// The queue is filled in blocks (256 KiB); the thread takes one full block at a time while the run fills the
// other, so memory stays at two blocks however long the input. The thread starts with the first full block:
// lines that never fill one (a small input) are written by the run itself when it drains the queue. A failure
// while writing a stream (a full disk) is kept for that stream: every later job is dropped, the run learns of
// it at its next queued job (Failed) and the stream's next write or Close throws it.
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/files/files.h"

namespace zentio {

class LineQueue final : public StreamFeeder {
  public:
    // `take(queue, begin, end)` runs on the queue's thread for each handed-over block, with the bytes the run
    // put; it reports a stream it failed to write through Fail.
    explicit LineQueue(std::function<void(LineQueue&, const char*, const char*)> take);
    ~LineQueue();
    LineQueue(const LineQueue&) = delete;
    LineQueue& operator=(const LineQueue&) = delete;

    // ---- the run's side ----
    // Space for at least `n` more bytes of the job being built, from `at` (a pointer into the space given
    // before, or null to start a job); returns where `at` now stands (the block may have grown). A full block
    // is handed over only between jobs.
    char* Room(size_t n, char* at = nullptr) {
        const size_t from = at ? static_cast<size_t>(at - block_.get()) : used_;
        if (size_ - from >= n) return block_.get() + from;
        return MakeRoom(n, at);
    }
    // Ends the job at `end`: its bytes go to the thread with their block.
    void Commit(const char* end) { used_ = static_cast<size_t>(end - block_.get()); }
    // Marks `stream` as fed by this queue (it settles with the queue before it is touched).
    void Feed(TextStream& stream) {
        if (stream.Feeder() != this) stream.SetFeeder(this);
    }
    // The first failure of the thread's writing, rethrown (nothing when all went well).
    void ThrowIfFailed() {
        if (failed_) Rethrow();
    }
    // Hands over what was queued and waits until the thread has written it.
    void Drain();
    void Settle(TextStream& stream, bool report) override;

    // ---- the thread's side ----
    // Records that writing `stream` failed; later jobs are dropped.
    void Fail(TextStream& stream, std::exception_ptr error);
    // True once a write failed: the thread drops what is left.
    bool Dropping() const { return dropping_; }

  private:
    static constexpr size_t kBlock = size_t{1} << 18;

    char* MakeRoom(size_t n, char* at);
    void Hand();
    void Run();
    [[noreturn]] void Rethrow();

    std::function<void(LineQueue&, const char*, const char*)> take_;
    // The run's block being filled.
    std::unique_ptr<char[]> block_;
    size_t used_ = 0, size_ = 0;
    // Shared with the thread, under m_.
    std::mutex m_;
    std::condition_variable cv_;
    std::unique_ptr<char[]> inFlight_;
    size_t inFlightUsed_ = 0, inFlightSize_ = 0;
    bool busy_ = false, stop_ = false;
    struct Failure {
        TextStream* stream;
        std::exception_ptr error;
    };
    std::vector<Failure> failures_;
    bool failed_ = false;    // failures_ is not empty (read by the run after a hand-over or a wait)
    bool dropping_ = false;  // a write failed: the writer (the thread, or the run) drops what is left
    std::thread thread_;     // started by the first hand-over, once the members above exist
};

}  // namespace zentio
