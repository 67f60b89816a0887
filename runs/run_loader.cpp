#include "run_loader.h"

#include <QMetaObject>

namespace runs {

RunLoader::RunLoader(Load load, std::vector<core::analysis::Limits> settings, int threads, QObject* parent)
    : QObject(parent), load_(std::move(load)), settings_(settings), workSettings_(std::move(settings)) {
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
    if (!Busy()) {
        queued_ = 0;
        reported_ = 0;
    }
    queued_ += files.size();
    {
        std::lock_guard lock(mutex_);
        queue_.insert(queue_.end(), files.begin(), files.end());
    }
    wake_.notify_all();
}

void RunLoader::Cancel() {
    std::lock_guard lock(mutex_);
    queue_.clear();
    done_.clear();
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
        core::analysis::ListedFile file;
        std::vector<core::analysis::Limits> settings;
        std::size_t generation{};
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [&] { return stop_ || !queue_.empty(); });
            if (stop_) {
                return;
            }
            file = std::move(queue_.front());
            queue_.pop_front();
            settings = workSettings_;
            generation = generation_;
        }
        core::analysis::RunEntry entry = core::analysis::ReadRunEntry(file, load_, settings);
        bool post = false;
        {
            std::lock_guard lock(mutex_);
            if (generation != generation_ || stop_) {
                continue;
            }
            done_.push_back(std::move(entry));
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
    {
        std::lock_guard lock(mutex_);
        entries.swap(done_);
        posted_ = false;
    }
    if (entries.empty()) {
        return;
    }
    reported_ += entries.size();
    if (reported_ > queued_) {
        reported_ = queued_;
    }
    emit Loaded(std::move(entries));
}

}  // namespace runs
