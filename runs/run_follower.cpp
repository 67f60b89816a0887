/*
 * Runs listings in a cycle between the owner's thread and one worker. ListWithin arms a
 * single-shot timer, Start hands the roots to the worker, Work lists them and posts the outcome
 * back, and Take compares it with what is known and arms the timer again. At most one listing is
 * under way; requests made meanwhile are kept in again_. The worker shares wanted_ and stop_ with
 * the owner under mutex_ and leaves the listing state to the owner's thread.
 */
#include "runs/run_follower.h"

#include <QFile>
#include <QFileSystemWatcher>
#include <QMetaObject>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <chrono>

namespace runs {

namespace ca = core::analysis;

RunFollower::RunFollower(std::vector<std::string> roots, QObject* parent)
    : QObject(parent), roots_(std::move(roots)), watcher_(new QFileSystemWatcher(this)) {
    next_.setSingleShot(true);
    connect(&next_, &QTimer::timeout, this, &RunFollower::Start);
    connect(watcher_, &QFileSystemWatcher::directoryChanged, this, [this] { ListWithin(kAfterNoticeMs); });
    thread_ = std::thread([this] { Work(); });
    // Goes through the timer even at 0, so the first Changed waits for the event loop and the
    // creator has time to connect to it.
    ListWithin(0);
}

RunFollower::~RunFollower() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    // Waits for a listing under way to end, so the worker never outlives the fields it uses.
    thread_.join();
}

void RunFollower::AddRoot(const std::string& root) {
    if (std::find(roots_.begin(), roots_.end(), root) == roots_.end()) {
        roots_.push_back(root);
    }
    ListWithin(0);
}

void RunFollower::Restart() {
    known_.Forget();
    listed_ = false;
    ++generation_;  // a listing under way is of the state before
    ListWithin(0);
}

void RunFollower::ListSoon() { ListWithin(0); }

void RunFollower::ListWithin(int milliseconds) {
    if (milliseconds > 0 && sinceListed_.isValid()) {
        // A request for 0 skips the rest; others wait it out. After a listing of 800 ms rest_ is
        // 2400, so a notice 500 ms later asks for 300 and gets 1900.
        milliseconds = static_cast<int>(std::max<qint64>(milliseconds, rest_ - sinceListed_.elapsed()));
    }
    if (listing_) {
        again_ = again_ ? std::min(*again_, milliseconds) : milliseconds;
        return;
    }
    // Brought forward, never put off: a busy folder cannot hold a listing back.
    if (next_.isActive() && next_.remainingTime() <= milliseconds) {
        return;
    }
    next_.start(milliseconds);
}

void RunFollower::Start() {
    listing_ = true;
    {
        std::lock_guard lock(mutex_);
        // A copy of the roots, so AddRoot can grow roots_ while the worker lists.
        wanted_.emplace(roots_, generation_);
    }
    wake_.notify_all();
}

void RunFollower::Work() {
    for (;;) {
        std::pair<std::vector<std::string>, std::uint64_t> job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stop_ || wanted_.has_value(); });
            if (stop_) {
                return;
            }
            job = std::move(*wanted_);
            wanted_.reset();
        }
        const auto start = std::chrono::steady_clock::now();
        ca::FileListing listing = ca::ListRunFiles(job.first);
        const qint64 milliseconds =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
        QMetaObject::invokeMethod(
            this,
            [this, listing = std::move(listing), generation = job.second, milliseconds] {
                Take(listing, generation, milliseconds);
            },
            Qt::QueuedConnection);
    }
}

void RunFollower::Take(ca::FileListing listing, std::uint64_t generation, qint64 milliseconds) {
    listing_ = false;
    sinceListed_.start();
    rest_ = kRestPerListing * milliseconds;
    // A listing begun before Restart is dropped, but the cycle goes on: Restart left 0 in again_,
    // so the next one starts at once.
    if (generation == generation_) {
        // The first listing is told even when it changes nothing, so listeners learn that it came
        // in.
        const bool first = !listed_;
        listed_ = true;
        Watch(listing.Folders);
        const ca::ListingChanges changes = known_.Update(listing);
        if (first || !changes.Empty()) {
            emit Changed(changes);
        }
    }
    const int after = again_.value_or(kPollMs);
    again_.reset();
    ListWithin(after);
}

void RunFollower::Watch(const std::vector<std::string>& folders) {
    // A folder whose name is not UTF-8 cannot be named to the watcher; the
    // listing each second follows it all the same.
    QSet<QString> wanted;
    for (const std::string& folder : folders) {
        const QString name = QFile::decodeName(QByteArray::fromStdString(folder));
        if (QFile::encodeName(name).toStdString() == folder) {
            wanted.insert(name);
        }
    }
    const QStringList listed = watcher_->directories();
    const QSet<QString> watched(listed.begin(), listed.end());
    // Only the differences go to the watcher; folders still wanted keep their watch without a gap.
    if (const QSet<QString> stale = watched - wanted; !stale.isEmpty()) {
        watcher_->removePaths(stale.values());
    }
    if (const QSet<QString> fresh = wanted - watched; !fresh.isEmpty()) {
        watcher_->addPaths(fresh.values());
    }
}

}  // namespace runs
