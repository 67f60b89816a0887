// Reads runs on worker threads: the files queued are read one by one by a
// few threads, and what the list keeps of each (never its readings) comes
// back to the thread that owns the loader in batches, as soon as the
// interface thread is free to take them. A file queued again before its
// earlier reading is reported comes back from the later reading only, so a
// slow reading of old bytes never lands after a newer one.
#pragma once

#include <QObject>

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "runsets/run_list.h"

namespace runs {

class RunLoader : public QObject {
    Q_OBJECT
public:
    // load reads one file (it is called on the worker threads, several at
    // once); settings are the statistics' settings each run's figures are
    // taken with.
    using Load = std::function<core::analysis::Profile(const std::string& path)>;
    RunLoader(Load load, std::vector<core::analysis::Limits> settings, int threads, QObject* parent = nullptr);
    ~RunLoader() override;
    RunLoader(const RunLoader&) = delete;
    RunLoader& operator=(const RunLoader&) = delete;

    void Read(const std::vector<core::analysis::ListedFile>& files);
    // Drops everything queued or being read; nothing of it is reported (a
    // reload's readings start afresh, and no reading from before lands
    // after them).
    void Cancel();
    void SetSettings(std::vector<core::analysis::Limits> settings);
    const std::vector<core::analysis::Limits>& Settings() const { return settings_; }

    // Files queued since the loader was last idle, and those of them reported.
    std::size_t Queued() const { return queued_; }
    std::size_t Reported() const { return reported_; }
    bool Busy() const { return reported_ < queued_; }

signals:
    void Loaded(std::vector<core::analysis::RunEntry> entries);

private:
    void Work();
    void Deliver();

    Load load_;
    std::vector<core::analysis::Limits> settings_;  // the interface thread's copy
    std::size_t queued_{};
    std::size_t reported_{};

    std::mutex mutex_;
    std::condition_variable wake_;
    struct Reading {
        core::analysis::ListedFile File;
        std::uint64_t Ticket{};
    };
    std::deque<Reading> queue_;
    std::unordered_map<std::string, std::uint64_t> latest_;  // each file's latest ticket, until reported
    std::uint64_t tickets_{};
    std::vector<core::analysis::Limits> workSettings_;
    std::vector<core::analysis::RunEntry> done_;
    std::size_t finished_{};  // readings done since the last delivery, those dropped included
    std::size_t generation_{};
    bool posted_{};
    bool stop_{};
    std::vector<std::thread> threads_;
};

}  // namespace runs
