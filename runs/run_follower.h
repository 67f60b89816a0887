// Follows the runs under the folders and files given: lists them on a
// thread of its own (the core's ListRunFiles) once a second, and sooner
// after a folder's names change, and tells what each listing changed since
// the one before (the core's FollowedFiles): the files to read (new,
// rewritten in place, copied over, appended to, replaced by a rename), what
// cannot be listed or looked at, and what is gone. A change is never put
// off by further changes: a listing is due at most a second after the last,
// however busy the folders are. Only folders so large that a listing takes
// over a third of that rest longer, three times the listing's time, so the
// listing never takes more than a quarter of a processor.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "runsets/run_list.h"

class QFileSystemWatcher;

namespace runs {

class RunFollower : public QObject {
    Q_OBJECT
public:
    explicit RunFollower(std::vector<std::string> roots, QObject* parent = nullptr);
    ~RunFollower() override;
    RunFollower(const RunFollower&) = delete;
    RunFollower& operator=(const RunFollower&) = delete;

    void AddRoot(const std::string& root);
    // The folders and files followed, as given.
    const std::vector<std::string>& Roots() const { return roots_; }
    // Everything known forgotten and listed again at once: every file is new.
    void Restart();
    // A listing as soon as possible.
    void ListSoon();
    // Whether a listing has come in since the start or the last restart.
    bool Listed() const { return listed_; }
    const core::analysis::FollowedFiles& Known() const { return known_; }
    // A listed file was read elsewhere in this state (the chart's reading).
    void Noted(const core::analysis::ListedFile& file) { known_.Noted(file); }

    // Between listings while nothing is reported, and after a folder's
    // names changed (the notice only brings a listing forward); the rest
    // after a listing, in its own durations, at the least.
    static constexpr int kPollMs = 1000;
    static constexpr int kAfterNoticeMs = 300;
    static constexpr int kRestPerListing = 3;

signals:
    void Changed(const core::analysis::ListingChanges& changes);

private:
    void ListWithin(int milliseconds);
    void Start();
    void Take(core::analysis::FileListing listing, std::uint64_t generation, qint64 milliseconds);
    void Watch(const std::vector<std::string>& folders);
    void Work();

    std::vector<std::string> roots_;
    core::analysis::FollowedFiles known_;
    bool listed_{};
    bool listing_{};  // a listing is under way on the thread
    std::optional<int> again_;  // asked for while one was under way: within this after it
    std::uint64_t generation_{};
    QElapsedTimer sinceListed_;
    qint64 rest_{};  // after the last listing, by its duration
    QTimer next_;
    QFileSystemWatcher* watcher_;

    std::mutex mutex_;
    std::condition_variable wake_;
    std::optional<std::pair<std::vector<std::string>, std::uint64_t>> wanted_;  // roots to list, and for which generation
    bool stop_{};
    std::thread thread_;
};

}  // namespace runs
