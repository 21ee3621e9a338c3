#include "conversion/line_queue.h"

#include <algorithm>
#include <cstring>

namespace zentio {

LineQueue::LineQueue(std::function<void(LineQueue&, const char*, const char*)> take)
    : take_(std::move(take)) {}

LineQueue::~LineQueue() {
    if (!thread_.joinable()) return;
    {
        std::lock_guard<std::mutex> lock(m_);
        stop_ = true;
    }
    cv_.notify_all();
    thread_.join();
}

char* LineQueue::MakeRoom(size_t n, char* at) {
    size_t from = at ? static_cast<size_t>(at - block_.get()) : used_;
    if (!at && used_ > 0) {
        Hand();  // between jobs: the full block goes, the spare one comes back
        from = 0;
        if (size_ >= n) return block_.get();
    }
    // A job larger than what is left: the block grows, the job's bytes so far kept.
    const size_t size = std::max(kBlock, from + n);
    std::unique_ptr<char[]> bigger = std::make_unique_for_overwrite<char[]>(size);
    if (from > 0) std::memcpy(bigger.get(), block_.get(), from);
    block_ = std::move(bigger);
    size_ = size;
    return block_.get() + from;
}

void LineQueue::Hand() {
    if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });  // the first full block
    std::unique_lock<std::mutex> lock(m_);
    cv_.wait(lock, [this] { return !busy_; });
    std::swap(block_, inFlight_);
    std::swap(size_, inFlightSize_);
    inFlightUsed_ = used_;
    used_ = 0;
    busy_ = true;
    failed_ = !failures_.empty();
    lock.unlock();
    cv_.notify_all();
}

void LineQueue::Drain() {
    if (used_ > 0 && !thread_.joinable()) {
        // Less than a block queued so far: not worth a thread, the run writes it itself.
        if (!dropping_) take_(*this, block_.get(), block_.get() + used_);
        used_ = 0;
        std::lock_guard<std::mutex> lock(m_);
        failed_ = !failures_.empty();
        return;
    }
    if (used_ > 0) Hand();
    std::unique_lock<std::mutex> lock(m_);
    cv_.wait(lock, [this] { return !busy_; });
    failed_ = !failures_.empty();
}

void LineQueue::Settle(TextStream& stream, bool report) {
    Drain();
    if (!failed_) return;
    std::exception_ptr error;
    {
        std::lock_guard<std::mutex> lock(m_);
        auto it = std::find_if(failures_.begin(), failures_.end(),
                               [&](const Failure& f) { return f.stream == &stream; });
        if (it == failures_.end()) return;
        error = it->error;
        // A stream that reports its failure is being closed or written by the run, which then stops; one that
        // is dropped or replaced takes its failure with it.
        if (!report) failures_.erase(it);
        failed_ = !failures_.empty();
        if (!failed_) dropping_ = false;  // the thread is idle (Drain): a later run writes again
    }
    if (report) std::rethrow_exception(error);
}

void LineQueue::Fail(TextStream& stream, std::exception_ptr error) {
    std::lock_guard<std::mutex> lock(m_);
    failures_.push_back({&stream, std::move(error)});
    dropping_ = true;
}

void LineQueue::Rethrow() {
    std::exception_ptr error;
    {
        std::lock_guard<std::mutex> lock(m_);
        error = failures_.front().error;
    }
    std::rethrow_exception(error);
}

void LineQueue::Run() {
    std::unique_lock<std::mutex> lock(m_);
    for (;;) {
        cv_.wait(lock, [this] { return busy_ || stop_; });
        if (!busy_) return;
        const char* data = inFlight_.get();
        const size_t used = inFlightUsed_;
        const bool drop = dropping_;
        lock.unlock();
        if (!drop) take_(*this, data, data + used);
        lock.lock();
        busy_ = false;
        cv_.notify_all();
    }
}

}  // namespace zentio
