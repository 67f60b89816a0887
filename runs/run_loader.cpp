/*
 * Passes files from the owner's thread to a pool of workers and their entries back. Read queues
 * each file under a new ticket, Work reads it outside the lock and puts the entry in done_, and
 * one posted Deliver at a time takes what has gathered and emits Loaded. mutex_ guards the queue,
 * the tickets and the results; the workers never touch queued_, reported_ or settings_.
 */
#include "runs/run_loader.h"

#include <QMetaObject>

namespace runs {

RunLoader::RunLoader(Load load, std::vector<core::analysis::Limits> settings, int threads, QObject* parent)
    : QObject(parent), load_(std::move(load)), settings_(settings), workSettings_(std::move(settings)) {
    // A count of zero or less still gets one thread, or nothing queued would be read.
    for (int i = 0; i < (threads < 1 ? 1 : threads); ++i) {
        threads_.emplace_back([this] { Work(); });
    }
}

RunLoader::~RunLoader() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
        queue_.clear();
    }
    wake_.notify_all();
    for (std::thread& thread : threads_) {
        thread.join();
    }
}

void RunLoader::Read(const std::vector<core::analysis::ListedFile>& files) {
    if (files.empty()) {
        return;
    }
    // The counts restart only when idle: with 4 of 10 reported, 5 more files make it 4 of 15.
    if (!Busy()) {
        queued_ = 0;
        reported_ = 0;
    }
    queued_ += files.size();
    {
        std::lock_guard lock(mutex_);
        for (const core::analysis::ListedFile& file : files) {
            const std::uint64_t ticket = ++tickets_;
            latest_[file.Path] = ticket;
            queue_.push_back({file, ticket});
        }
    }
    wake_.notify_all();
}

void RunLoader::Cancel() {
    std::lock_guard lock(mutex_);
    queue_.clear();
    latest_.clear();
    done_.clear();
    finished_ = 0;
    // A reading under way is not interrupted; its worker finds the number changed and drops the
    // entry.
    ++generation_;
    queued_ = 0;
    reported_ = 0;
}

void RunLoader::SetSettings(std::vector<core::analysis::Limits> settings) {
    settings_ = settings;
    std::lock_guard lock(mutex_);
    workSettings_ = std::move(settings);
}

void RunLoader::Work() {
    for (;;) {
        Reading item;
        std::vector<core::analysis::Limits> settings;
        std::size_t generation{};
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [&] { return stop_ || !queue_.empty(); });
            if (stop_) {
                return;
            }
            item = std::move(queue_.front());
            queue_.pop_front();
            settings = workSettings_;
            generation = generation_;
        }
        core::analysis::RunEntry entry = core::analysis::ReadRunEntry(item.File, load_, settings);
        bool post = false;
        {
            std::lock_guard lock(mutex_);
            if (generation != generation_ || stop_) {
                continue;
            }
            // Counted before the ticket is looked at: a superseded reading must count too, or
            // reported_ would not reach queued_ and Busy would stay true.
            ++finished_;
            const auto latest = latest_.find(item.File.Path);
            if (latest != latest_.end() && latest->second == item.Ticket) {
                latest_.erase(latest);
                done_.push_back(std::move(entry));
            }  // else read again since: that later reading is the one reported
            // Readings that finish before the posted Deliver runs join its batch instead of
            // posting another.
            post = !posted_;
            posted_ = true;
        }
        if (post) {
            QMetaObject::invokeMethod(this, &RunLoader::Deliver, Qt::QueuedConnection);
        }
    }
}

void RunLoader::Deliver() {
    std::vector<core::analysis::RunEntry> entries;
    std::size_t finished = 0;
    {
        std::lock_guard lock(mutex_);
        entries.swap(done_);
        finished = finished_;
        finished_ = 0;
        posted_ = false;
    }
    if (finished == 0) {
        return;
    }
    reported_ += finished;
    if (reported_ > queued_) {
        reported_ = queued_;
    }
    // The batch may be empty when the readings done were all superseded; the signal still tells
    // that reported_ moved.
    emit Loaded(std::move(entries));
}

}  // namespace runs
