#include "reference/forecast.h"

#include <algorithm>
#include <cmath>
#include <limits>


namespace core::analysis {

namespace {

std::int32_t WholeDegrees(double value) {
    const double rounded = std::round(value);
    return static_cast<std::int32_t>(std::clamp(rounded, double(std::numeric_limits<std::int32_t>::min()),
                                                double(std::numeric_limits<std::int32_t>::max())));
}

}  // namespace

std::optional<ChannelForecast> ForecastChannel(std::span<const std::int32_t> run,
                                               std::span<const std::int32_t> reference, const Alignment& alignment,
                                               std::int64_t readings) {
    const auto n = static_cast<std::int64_t>(run.size());
    const std::int64_t from = std::max<std::int64_t>(alignment.From, 1);
    readings = std::max<std::int64_t>(readings, 1);
    if (n - from + 1 < readings) {
        return std::nullopt;
    }
    ChannelForecast forecast;
    forecast.FirstSecond = n + 1;
    double sum = 0;
    std::int64_t pairs = 0;
    for (std::int64_t t = n - readings + 1; t <= n; ++t) {
        if (const auto d = DeviationAt(run, reference, alignment, t)) {
            sum += static_cast<double>(*d);
            ++pairs;
        }
    }
    if (pairs == 0) {
        return forecast;  // past the reference's end
    }
    forecast.Offset = sum / static_cast<double>(pairs);
    const auto m = static_cast<std::int64_t>(reference.size());
    for (std::int64_t there = std::max<std::int64_t>(n + 1 + alignment.Shift, 1); there <= m; ++there) {
        forecast.Values.push_back(WholeDegrees(reference[static_cast<std::size_t>(there - 1)] + forecast.Offset));
    }
    return forecast;
}

std::optional<RunForecast> ForecastRun(const Profile& run, const Profile& reference, const Alignment& alignment,
                                       std::string& why, std::int64_t readings, const RunTexts& texts) {
    const bool two = HasChannel2(run);
    if (two && !HasChannel2(reference)) {
        why = texts.ReferenceWithoutChannel2();
        return std::nullopt;
    }
    auto one = ForecastChannel(ChannelReadings(run, 1), ChannelReadings(reference, 1), alignment, readings);
    if (!one) {
        why = texts.ForecastFrom(std::max<std::int64_t>(readings, 1));
        return std::nullopt;
    }
    RunForecast forecast{std::move(*one), std::nullopt, run};
    Profile& expected = forecast.Expected;
    const std::size_t n = ReadingCount(run);
    expected.Channel1.resize(n);
    expected.Channel2.resize(n);
    expected.Channel1.insert(expected.Channel1.end(), forecast.Channel1.Values.begin(), forecast.Channel1.Values.end());
    if (two) {
        forecast.Channel2 = ForecastChannel(ChannelReadings(run, 2), ChannelReadings(reference, 2), alignment, readings);
        // Both channels share the run's length and the shift, so both curves
        // end at the same second.
        std::vector<std::int32_t> values = forecast.Channel2 ? forecast.Channel2->Values : std::vector<std::int32_t>{};
        values.resize(forecast.Channel1.Values.size());
        expected.Channel2.insert(expected.Channel2.end(), values.begin(), values.end());
    } else {
        expected.Channel2.resize(expected.Channel1.size());
    }
    expected.Count = static_cast<std::int32_t>(std::min<std::size_t>(expected.Channel1.size(),
                                                                      std::numeric_limits<std::int32_t>::max()));
    return forecast;
}

}  // namespace core::analysis
