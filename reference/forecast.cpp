#include "reference/forecast.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace core::analysis {

namespace {

constexpr double kRecentSeconds = 45;     // the weights' time constant
constexpr std::int64_t kFitted = 300;     // readings at most in a fit (weights below e^-6.6 beyond)
constexpr double kRobust = 3;             // °C: a reading further off counts less
constexpr double kShiftPrior = 10;        // s: the shift keeps near the alignment's without readings to move it
constexpr double kStretchPrior = 0.1;     // and the stretch near 1
constexpr double kSlowest = 0.7;
constexpr double kFastest = 1.4;
constexpr std::int64_t kDepartReadings = 10;
// U(t)'s terms, measured on the simulated corpus (see the header).
constexpr double kBandFloor = 1.0;
constexpr double kBandResidual = 1.5;
constexpr double kBandClimb = 0.09;
constexpr double kBandAhead = 0.02;
constexpr double kBandLate = 0.03;  // of the seconds ahead, the doubt of when

std::int32_t WholeDegrees(double value) {
    const double rounded = std::round(value);
    return static_cast<std::int32_t>(std::clamp(rounded, double(std::numeric_limits<std::int32_t>::min()),
                                                double(std::numeric_limits<std::int32_t>::max())));
}

// The reference's readings joined by straight lines, second 1 at index 0.
class Curve {
public:
    explicit Curve(std::span<const std::int32_t> readings) : r_(readings) {}
    double Last() const { return static_cast<double>(r_.size()); }
    bool Holds(double u) const { return u >= 1 && u <= Last(); }
    double At(double u) const {
        const double x = std::clamp(u, 1.0, Last()) - 1;
        const auto i = static_cast<std::size_t>(x);
        if (i + 1 >= r_.size()) {
            return r_.back();
        }
        const double f = x - static_cast<double>(i);
        return r_[i] + f * (double(r_[i + 1]) - double(r_[i]));
    }
    // The slope over ±2 s, steadier than the readings' whole degrees.
    double Slope(double u) const {
        const double low = std::max(1.0, u - 2);
        const double high = std::min(Last(), u + 2);
        return high > low ? (At(high) - At(low)) / (high - low) : 0.0;
    }

private:
    std::span<const std::int32_t> r_;
};

// Solves the 3×3 system a·x = b; false when it is singular.
bool Solve(std::array<std::array<double, 3>, 3> a, std::array<double, 3> b, std::array<double, 3>& x) {
    for (int c = 0; c < 3; ++c) {
        int pivot = c;
        for (int r = c + 1; r < 3; ++r) {
            if (std::abs(a[r][c]) > std::abs(a[pivot][c])) {
                pivot = r;
            }
        }
        if (std::abs(a[pivot][c]) < 1e-12) {
            return false;
        }
        std::swap(a[c], a[pivot]);
        std::swap(b[c], b[pivot]);
        for (int r = c + 1; r < 3; ++r) {
            const double f = a[r][c] / a[c][c];
            for (int k = c; k < 3; ++k) {
                a[r][k] -= f * a[c][k];
            }
            b[r] -= f * b[c];
        }
    }
    for (int c = 2; c >= 0; --c) {
        double sum = b[c];
        for (int k = c + 1; k < 3; ++k) {
            sum -= a[c][k] * x[k];
        }
        x[c] = sum / a[c][c];
    }
    return true;
}

struct Fitting {
    std::span<const std::int32_t> Run;
    Curve Reference;
    std::int64_t From{};
    std::int64_t Last{};
    double StartShift{};
    double Weights{};  // Σ of the recency weights

    double Weight(std::int64_t t) const { return std::exp(-static_cast<double>(Last - t) / kRecentSeconds); }

    // Σ w·ρ(r) of the robust loss plus the priors.
    double Cost(const ForecastFit& f) const {
        double cost = 0;
        for (std::int64_t t = From; t <= Last; ++t) {
            const double u = f.ReferenceSecond(static_cast<double>(t));
            if (!Reference.Holds(u)) {
                continue;
            }
            const double r = std::abs(Run[static_cast<std::size_t>(t - 1)] - Reference.At(u) - f.Offset);
            cost += Weight(t) * (r <= kRobust ? r * r : kRobust * (2 * r - kRobust));
        }
        return cost + Prior(f);
    }
    double Prior(const ForecastFit& f) const {
        const double s = (f.Shift - StartShift) / kShiftPrior;
        const double b = (f.Stretch - 1) / kStretchPrior;
        return Weights * (s * s + b * b) / 100;
    }
};

}  // namespace

std::optional<ForecastFit> FitToReference(std::span<const std::int32_t> run, std::span<const std::int32_t> reference,
                                          std::int64_t from, double shift) {
    const auto n = static_cast<std::int64_t>(run.size());
    if (reference.size() < 2 || n < 1) {
        return std::nullopt;
    }
    Fitting fitting{run, Curve(reference), std::max({from, n - kFitted + 1, std::int64_t{1}}), n, shift, 0};
    for (std::int64_t t = fitting.From; t <= n; ++t) {
        fitting.Weights += fitting.Weight(t);
    }
    ForecastFit fit{shift, 1, 0, 0, n};
    // The offset to start from: the weighted mean difference.
    double sum = 0;
    double weights = 0;
    for (std::int64_t t = fitting.From; t <= n; ++t) {
        const double u = fit.ReferenceSecond(static_cast<double>(t));
        if (fitting.Reference.Holds(u)) {
            sum += fitting.Weight(t) * (run[static_cast<std::size_t>(t - 1)] - fitting.Reference.At(u));
            weights += fitting.Weight(t);
        }
    }
    if (weights <= 0) {
        return std::nullopt;
    }
    fit.Offset = sum / weights;
    double cost = fitting.Cost(fit);
    const double priorWeight = fitting.Weights / 100;
    for (int iteration = 0; iteration < 12; ++iteration) {
        // Gauss–Newton on the residuals r = L(t) − R(u(t)) − d, each weighted
        // by its recency and, beyond kRobust, by kRobust / |r|.
        std::array<std::array<double, 3>, 3> a{};
        std::array<double, 3> g{};
        for (std::int64_t t = fitting.From; t <= n; ++t) {
            const double u = fit.ReferenceSecond(static_cast<double>(t));
            if (!fitting.Reference.Holds(u)) {
                continue;
            }
            const double r = run[static_cast<std::size_t>(t - 1)] - fitting.Reference.At(u) - fit.Offset;
            const double w = fitting.Weight(t) * (std::abs(r) <= kRobust ? 1.0 : kRobust / std::abs(r));
            const double slope = fitting.Reference.Slope(u);
            const std::array<double, 3> j{-slope, -slope * static_cast<double>(t - n), -1.0};
            for (int p = 0; p < 3; ++p) {
                for (int q = 0; q < 3; ++q) {
                    a[p][q] += w * j[p] * j[q];
                }
                g[p] -= w * j[p] * r;
            }
        }
        a[0][0] += priorWeight / (kShiftPrior * kShiftPrior);
        g[0] -= priorWeight * (fit.Shift - shift) / (kShiftPrior * kShiftPrior);
        a[1][1] += priorWeight / (kStretchPrior * kStretchPrior);
        g[1] -= priorWeight * (fit.Stretch - 1) / (kStretchPrior * kStretchPrior);
        std::array<double, 3> step{};
        if (!Solve(a, g, step)) {
            break;
        }
        // Halve the step until the cost falls.
        bool better = false;
        for (int halving = 0; halving < 6 && !better; ++halving) {
            ForecastFit next = fit;
            next.Shift += step[0];
            next.Stretch = std::clamp(fit.Stretch + step[1], kSlowest, kFastest);
            next.Offset += step[2];
            const double nextCost = fitting.Cost(next);
            if (nextCost <= cost) {
                better = true;
                fit = next;
                cost = nextCost;
            } else {
                for (double& s : step) {
                    s /= 2;
                }
            }
        }
        if (!better || (std::abs(step[0]) < 1e-3 && std::abs(step[1]) < 1e-5 && std::abs(step[2]) < 1e-3)) {
            break;
        }
    }
    double squares = 0;
    weights = 0;
    for (std::int64_t t = fitting.From; t <= n; ++t) {
        const double u = fit.ReferenceSecond(static_cast<double>(t));
        if (fitting.Reference.Holds(u)) {
            const double r = run[static_cast<std::size_t>(t - 1)] - fitting.Reference.At(u) - fit.Offset;
            squares += fitting.Weight(t) * r * r;
            weights += fitting.Weight(t);
        }
    }
    fit.Residual = weights > 0 ? std::sqrt(squares / weights) : 0.0;
    return fit;
}

namespace {

// The earlier forecast: the alignment's shift and the mean offset of the last
// readings.
std::optional<ChannelForecast> ShiftAndOffset(std::span<const std::int32_t> run,
                                              std::span<const std::int32_t> reference, const Alignment& alignment,
                                              std::int64_t readings) {
    const auto n = static_cast<std::int64_t>(run.size());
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

// The run's current second mapped past the reference's end: nothing is left
// to forecast.
bool PastTheEnd(std::span<const std::int32_t> run, std::span<const std::int32_t> reference, const Alignment& alignment) {
    return static_cast<std::int64_t>(run.size()) + alignment.Shift >= static_cast<std::int64_t>(reference.size());
}

}  // namespace

std::optional<ChannelForecast> ForecastChannel(std::span<const std::int32_t> run,
                                               std::span<const std::int32_t> reference, const Alignment& alignment,
                                               const ForecastSettings& settings) {
    const auto n = static_cast<std::int64_t>(run.size());
    const std::int64_t from = std::max<std::int64_t>(alignment.From, 1);
    const std::int64_t readings = std::max<std::int64_t>(settings.Readings, 1);
    if (n - from + 1 < readings) {
        return std::nullopt;
    }
    if (settings.Method == ForecastMethod::ShiftAndOffset) {
        return ShiftAndOffset(run, reference, alignment, readings);
    }
    ChannelForecast forecast;
    forecast.FirstSecond = n + 1;
    if (PastTheEnd(run, reference, alignment)) {
        return forecast;
    }
    const auto fit = FitToReference(run, reference, from, static_cast<double>(alignment.Shift));
    if (!fit) {
        return forecast;
    }
    forecast.Fit = fit;
    forecast.Offset = fit->Offset;
    const Curve curve(reference);
    const double now = curve.At(fit->ReferenceSecond(static_cast<double>(n))) + fit->Offset;
    for (std::int64_t t = n + 1;; ++t) {
        const double u = fit->ReferenceSecond(static_cast<double>(t));
        if (u > curve.Last() || t - n > 100000) {
            break;
        }
        const double value = curve.At(u) + fit->Offset;
        const double climb = kBandClimb * std::max(0.0, value - now);
        const double residual = kBandResidual * fit->Residual;
        const double ahead = kBandAhead * static_cast<double>(t - n);
        const double late = kBandLate * static_cast<double>(t - n) * std::abs(curve.Slope(u)) * fit->Stretch;
        forecast.Values.push_back(WholeDegrees(value));
        forecast.Band.push_back(
            std::sqrt(kBandFloor * kBandFloor + residual * residual + climb * climb + ahead * ahead + late * late));
    }
    return forecast;
}

std::optional<std::int64_t> DepartsSince(std::span<const std::int32_t> run, std::span<const std::int32_t> reference,
                                         const Alignment& alignment, std::int32_t tolerance) {
    const auto n = static_cast<std::int64_t>(run.size());
    const std::int64_t from = std::max<std::int64_t>(alignment.From, 1);
    const std::int64_t before = n - kDepartReadings;  // the fit's last reading
    if (before - from + 1 < kDepartReadings || PastTheEnd(run.first(static_cast<std::size_t>(before)), reference, alignment)) {
        return std::nullopt;
    }
    const auto fit = FitToReference(run.first(static_cast<std::size_t>(before)), reference, from,
                                    static_cast<double>(alignment.Shift));
    if (!fit) {
        return std::nullopt;
    }
    const Curve curve(reference);
    const auto beyond = [&](std::int64_t t) {
        const double u = fit->ReferenceSecond(static_cast<double>(t));
        return curve.Holds(u) &&
               std::abs(run[static_cast<std::size_t>(t - 1)] - curve.At(u) - fit->Offset) > static_cast<double>(tolerance);
    };
    for (std::int64_t t = before + 1; t <= n; ++t) {
        if (!beyond(t)) {
            return std::nullopt;
        }
    }
    std::int64_t since = before + 1;
    while (since - 1 >= from && beyond(since - 1)) {
        --since;
    }
    return since;
}

std::optional<RunForecast> ForecastRun(const Profile& run, const Profile& reference, const Alignment& alignment,
                                       std::string& why, const ForecastSettings& settings, const RunTexts& texts,
                                       std::optional<Departure>* departed) {
    const bool two = HasChannel2(run);
    if (two && !HasChannel2(reference)) {
        why = texts.ReferenceWithoutChannel2();
        return std::nullopt;
    }
    const std::int64_t readings = std::max<std::int64_t>(settings.Readings, 1);
    auto one = ForecastChannel(ChannelReadings(run, 1), ChannelReadings(reference, 1), alignment, settings);
    if (!one) {
        why = texts.ForecastFrom(readings);
        return std::nullopt;
    }
    if (settings.Method == ForecastMethod::Fit) {
        std::optional<Departure> first;
        for (int channel = 1; channel <= (two ? 2 : 1); ++channel) {
            const auto since =
                DepartsSince(ChannelReadings(run, channel), ChannelReadings(reference, channel), alignment, settings.Tolerance);
            if (since && (!first || *since < first->Since)) {
                first = Departure{channel, *since};
            }
        }
        if (first) {
            why = texts.Departs(first->Since);
            if (departed != nullptr) {
                *departed = first;
            }
            return std::nullopt;
        }
    }
    RunForecast forecast{std::move(*one), std::nullopt, run, std::nullopt, std::nullopt};
    if (two) {
        forecast.Channel2 = ForecastChannel(ChannelReadings(run, 2), ChannelReadings(reference, 2), alignment, settings);
    }
    const std::size_t n = ReadingCount(run);
    const std::size_t length = forecast.Channel1.Values.size();
    // Both channels share the run's length; channel 2 takes channel 1's
    // length, cut or held at its last value.
    const auto extend = [&](Profile& profile, int direction) {
        profile.Channel1.resize(n);
        profile.Channel2.resize(n);
        const auto add = [&](std::vector<std::int32_t>& into, const ChannelForecast* channel) {
            for (std::size_t i = 0; i < length; ++i) {
                if (channel == nullptr || channel->Values.empty()) {
                    into.push_back(0);
                    continue;
                }
                const std::size_t k = std::min(i, channel->Values.size() - 1);
                const double band = k < channel->Band.size() ? channel->Band[k] : 0.0;
                into.push_back(WholeDegrees(channel->Values[k] + direction * band));
            }
        };
        add(profile.Channel1, &forecast.Channel1);
        add(profile.Channel2, two && forecast.Channel2 ? &*forecast.Channel2 : nullptr);
        profile.Count = static_cast<std::int32_t>(
            std::min<std::size_t>(profile.Channel1.size(), std::numeric_limits<std::int32_t>::max()));
    };
    extend(forecast.Expected, 0);
    if (settings.Method == ForecastMethod::Fit) {
        forecast.Upper = run;
        forecast.Lower = run;
        extend(*forecast.Upper, 1);
        extend(*forecast.Lower, -1);
    }
    return forecast;
}

}  // namespace core::analysis
