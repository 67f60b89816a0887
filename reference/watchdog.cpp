/*
 * Looks through probe readings for four signs of a faulty probe and returns them as warnings.
 * WatchProbes takes both channels out of the run and gives each to WatchChannel with the other as
 * its companion. WatchChannel lets four finders append to one vector, then sorts it. The finders
 * share nothing else and keep no state between calls. They count readings from index 0 while
 * seconds start at 1, so a finding's second is its index plus one.
 */
#include "reference/watchdog.h"

#include <algorithm>
#include <deque>

namespace core::analysis {

namespace {

// Largest minus smallest of a sliding run of readings, kept by two monotonic
// queues of indices, so a whole channel is walked once.
class SlidingSpan {
public:
    // Keeps only a view, so the readings must outlive this object.
    explicit SlidingSpan(std::span<const std::int32_t> readings) : readings_(readings) {}

    // Indices must come in rising order, because DropBefore looks only at the fronts.
    void Add(std::size_t index) {
        // An older reading that is not below the new one can't be the smallest again, as it leaves
        // the window first. Values therefore rise along low_ and fall along high_, with the
        // extremes at the fronts. Readings 5, 7, 6 leave indices 0, 2 in low_ and 1, 2 in high_, a
        // width of 2.
        while (!low_.empty() && readings_[low_.back()] >= readings_[index]) {
            low_.pop_back();
        }
        low_.push_back(index);
        while (!high_.empty() && readings_[high_.back()] <= readings_[index]) {
            high_.pop_back();
        }
        high_.push_back(index);
    }

    // Forget every index before `first`.
    void DropBefore(std::size_t first) {
        while (!low_.empty() && low_.front() < first) {
            low_.pop_front();
        }
        while (!high_.empty() && high_.front() < first) {
            high_.pop_front();
        }
    }

    std::int64_t Width() const {
        return low_.empty() ? 0 : std::int64_t{readings_[high_.front()]} - readings_[low_.front()];
    }

private:
    std::span<const std::int32_t> readings_;
    std::deque<std::size_t> low_;
    std::deque<std::size_t> high_;
};

// Widened before subtracting, since two 32-bit readings can differ by more than 32 bits hold.
std::int64_t Gap(std::int32_t a, std::int32_t b) {
    const std::int64_t d = std::int64_t{a} - b;
    return d < 0 ? -d : d;
}

// Slides one window over both channels in step, so the two widths cover the same seconds. Readings
// past the end of the shorter channel are not judged, and an empty `other` ends the search at
// once.
void FindStuck(std::span<const std::int32_t> readings, std::span<const std::int32_t> other, int channel,
               const WatchdogSettings& settings, const RunTexts& texts, std::vector<RunWarning>& found) {
    const std::size_t n = std::min(readings.size(), other.size());
    // Twenty seconds span 21 readings, one more than the seconds between them. A setting below 1
    // counts as 1, which gives a window of two.
    const auto length = static_cast<std::size_t>(std::max<std::int64_t>(settings.StuckSeconds, 1)) + 1;
    if (n < length) {
        return;
    }
    SlidingSpan own(readings);
    SlidingSpan moving(other);
    bool flatBefore = false;      // the window before this one was flat
    bool inStretch = false;       // the flat stretch under way has been said
    std::size_t stretchStart = 0;  // index of its first reading
    for (std::size_t i = 0; i < n; ++i) {
        own.Add(i);
        moving.Add(i);
        // The window isn't full yet; going on would also make the unsigned `first` wrap below
        // zero.
        if (i + 1 < length) {
            continue;
        }
        const std::size_t first = i + 1 - length;
        own.DropBefore(first);
        moving.DropBefore(first);
        const bool flat = own.Width() <= settings.StuckWithin;
        if (!flat) {
            flatBefore = false;
            inStretch = false;
            continue;
        }
        // The start is fixed at the first flat window, even if the other probe moves only later.
        // Flat from index 30 with movement first seen in the window from 37 is still reported at
        // second 31.
        if (!flatBefore) {
            stretchStart = first;
            flatBefore = true;
        }
        if (!inStretch && moving.Width() >= settings.OtherMoves) {
            found.push_back({static_cast<std::int64_t>(stretchStart) + 1, channel, texts.Say(kStuckText)});
            inStretch = true;
        }
    }
}

void FindSpikes(std::span<const std::int32_t> r, int channel, const WatchdogSettings& settings,
                const RunTexts& texts, std::vector<RunWarning>& found) {
    // Written as k + 1 < size because size - 1 would wrap for an empty channel.
    for (std::size_t k = 1; k + 1 < r.size(); ++k) {
        // Readings 100, 120, 102 give gaps of 20 and 18 with neighbours 2 apart, a spike at second
        // 2 under the default settings.
        if (Gap(r[k], r[k - 1]) >= settings.SpikeAway && Gap(r[k], r[k + 1]) >= settings.SpikeAway &&
            Gap(r[k - 1], r[k + 1]) <= settings.SpikeNeighbours) {
            found.push_back({static_cast<std::int64_t>(k) + 1, channel, texts.Say(kSpikeText)});
        }
    }
}

void FindNoise(std::span<const std::int32_t> r, int channel, const WatchdogSettings& settings,
               const RunTexts& texts, std::vector<RunWarning>& found) {
    std::int64_t steps = 0;     // alternating steps in a row so far
    std::size_t firstEnd = 0;   // index of the reading the first of them ends on
    int lastSign = 0;
    for (std::size_t k = 1; k < r.size(); ++k) {
        const std::int64_t step = std::int64_t{r[k]} - r[k - 1];
        const int sign = step >= settings.NoisyStep ? 1 : -step >= settings.NoisyStep ? -1 : 0;
        if (sign == 0) {
            steps = 0;
        } else if (steps > 0 && sign == -lastSign) {
            ++steps;
        } else {
            // A large step with the same sign as the last, or the first after a small one, starts
            // a new count. Steps +4, -3, +5, +4 count 1, 2, 3, 1.
            steps = 1;
            firstEnd = k;
        }
        lastSign = sign;
        // Equality makes a long row report once, as the count passes the threshold.
        if (steps == settings.NoisySteps) {
            found.push_back({static_cast<std::int64_t>(firstEnd) + 1, channel, texts.Say(kNoisyText)});
        }
    }
}

void FindImplausible(std::span<const std::int32_t> r, int channel, const WatchdogSettings& settings,
                     const RunTexts& texts, std::vector<RunWarning>& found) {
    for (std::size_t k = 0; k < r.size(); ++k) {
        // Only the crossing upwards counts: 440, 460, 470, 445, 455 is reported at seconds 2 and
        // 5.
        if (r[k] > settings.Implausible && (k == 0 || r[k - 1] <= settings.Implausible)) {
            found.push_back({static_cast<std::int64_t>(k) + 1, channel, texts.Say(kImplausibleText)});
        }
    }
}

}  // namespace

void SortWarnings(std::vector<RunWarning>& warnings) {
    std::stable_sort(warnings.begin(), warnings.end(), [](const RunWarning& a, const RunWarning& b) {
        return a.Second != b.Second ? a.Second < b.Second : a.Channel < b.Channel;
    });
}

std::vector<RunWarning> WatchChannel(std::span<const std::int32_t> readings, std::span<const std::int32_t> other,
                                     int channel, const WatchdogSettings& settings, const RunTexts& texts) {
    std::vector<RunWarning> found;
    FindStuck(readings, other, channel, settings, texts, found);
    FindSpikes(readings, channel, settings, texts, found);
    FindNoise(readings, channel, settings, texts, found);
    FindImplausible(readings, channel, settings, texts, found);
    // Each finder starts again from the beginning of the channel, so their findings are not yet in
    // order of time. Findings at the same second stay in the order of the calls above.
    SortWarnings(found);
    return found;
}

std::vector<RunWarning> WatchProbes(const Profile& run, const WatchdogSettings& settings, const RunTexts& texts) {
    const auto one = ChannelReadings(run, 1);
    const auto two = ChannelReadings(run, 2);
    std::vector<RunWarning> found = WatchChannel(one, two, 1, settings, texts);
    if (!two.empty()) {
        const std::vector<RunWarning> second = WatchChannel(two, one, 2, settings, texts);
        found.insert(found.end(), second.begin(), second.end());
    }
    // The second channel's findings were appended after the first's, so the joined list has to be
    // ordered again.
    SortWarnings(found);
    return found;
}

}  // namespace core::analysis
