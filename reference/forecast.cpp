#include "reference/forecast.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace core::analysis {

namespace {

constexpr double kRecentSeconds = 120;     // the weights' time constant
constexpr std::int64_t kFitted = 160;     // readings at most in a fit (the oldest weighs e^-1.3)
constexpr double kRobust = 3;             // °C: a reading further off counts less
constexpr double kShiftPrior = 10;        // s: the shift keeps near the alignment's without readings to move it
constexpr double kStretchPrior = 0.03;     // and the stretch near 1
constexpr double kLagPrior = 0.5;         // and the lag's logarithm near 0
constexpr double kLagBound = 0.7;         // the lag held between e^-0.7 and e^0.7 (0.5 to 2)
constexpr double kReferenceLag = 30;      // s: the time constant the reference is taken to have
constexpr double kSlowest = 0.7;
constexpr double kFastest = 1.4;
constexpr std::int64_t kDepartReadings = 10;
// U(t)'s terms, measured on the simulated corpus (see the header).
constexpr double kBandFloor = 1.0;
constexpr double kBandResidual = 1.5;
constexpr double kBandClimb = 0.03;
constexpr double kBandAhead = 0.02;
constexpr double kBandLate = 0.03;  // of the seconds ahead, the doubt of when
constexpr double kBandParameters = 0.5;  // times the fit's own doubt of its parameters

std::int32_t WholeDegrees(double value) {
    const double rounded = std::round(value);
    return static_cast<std::int32_t>(std::clamp(rounded, double(std::numeric_limits<std::int32_t>::min()),
                                                double(std::numeric_limits<std::int32_t>::max())));
}

// Readings joined by straight lines, second 1 at index 0.
class Curve {
public:
    explicit Curve(std::vector<double> values) : r_(std::move(values)) {}
    static Curve Of(std::span<const std::int32_t> readings) {
        return Curve(std::vector<double>(readings.begin(), readings.end()));
    }
    double Last() const { return static_cast<double>(r_.size()); }
    bool Holds(double u) const { return u >= 1 && u <= Last(); }
    double At(double u) const {
        const double x = std::clamp(u, 1.0, Last()) - 1;
        const auto i = static_cast<std::size_t>(x);
        if (i + 1 >= r_.size()) {
            return r_.back();
        }
        const double f = x - static_cast<double>(i);
        return r_[i] + f * (r_[i + 1] - r_[i]);
    }
    // The slope of the straight line through u.
    double Segment(double u) const {
        if (r_.size() < 2) {
            return 0.0;
        }
        const double x = std::clamp(u, 1.0, Last()) - 1;
        const std::size_t i = std::min(static_cast<std::size_t>(x), r_.size() - 2);
        return r_[i + 1] - r_[i];
    }
    // The slope over ±2 s, steadier than the readings' whole degrees.
    double Slope(double u) const {
        const double low = std::max(1.0, u - 2);
        const double high = std::min(Last(), u + 2);
        return high > low ? (At(high) - At(low)) / (high - low) : 0.0;
    }

private:
    std::vector<double> r_;
};

// The air the reference's board followed, were its time constant
// kReferenceLag: A(u) = R(u) + τ·R'(u), R smoothed over ±2 s; and what a
// board of that time constant in that air misses of the reference's
// readings, R(u) − R̂(u), added back to every lagged curve so that a run
// with the reference's lag is the reference itself.
struct Lagged {
    Curve Air;
    Curve Correction;  // what the model misses of the smoothed reference
    Curve Detail;      // and the readings' own detail, the reference minus its smoothed curve
};

std::vector<double> Smoothed(std::span<const std::int32_t> reference) {
    const auto m = static_cast<std::ptrdiff_t>(reference.size());
    std::vector<double> smooth(reference.size());
    for (std::ptrdiff_t i = 0; i < m; ++i) {
        double sum = 0;
        int count = 0;
        for (std::ptrdiff_t k = std::max<std::ptrdiff_t>(0, i - 2); k <= std::min(m - 1, i + 2); ++k) {
            sum += reference[static_cast<std::size_t>(k)];
            ++count;
        }
        smooth[static_cast<std::size_t>(i)] = sum / count;
    }
    return smooth;
}

Curve AirOf(const std::vector<double>& smooth) {
    const auto m = static_cast<std::ptrdiff_t>(smooth.size());
    std::vector<double> air(smooth.size());
    for (std::ptrdiff_t i = 0; i < m; ++i) {
        const std::ptrdiff_t low = std::max<std::ptrdiff_t>(0, i - 2);
        const std::ptrdiff_t high = std::min(m - 1, i + 2);
        const double slope = high > low ? (smooth[static_cast<std::size_t>(high)] - smooth[static_cast<std::size_t>(low)]) /
                                              static_cast<double>(high - low)
                                        : 0.0;
        air[static_cast<std::size_t>(i)] = smooth[static_cast<std::size_t>(i)] + kReferenceLag * slope;
    }
    return Curve(std::move(air));
}

std::optional<Lagged> LaggedOf(std::span<const std::int32_t> reference, bool lag) {
    if (!lag || reference.size() < 2) {
        return std::nullopt;
    }
    const std::vector<double> smooth = Smoothed(reference);
    Curve air = AirOf(smooth);
    const double keep = std::exp(-1 / kReferenceLag);
    std::vector<double> missed(reference.size());
    std::vector<double> detail(reference.size());
    double board = smooth[0];
    for (std::size_t i = 0; i < reference.size(); ++i) {
        if (i > 0) {
            const double around = air.At(static_cast<double>(i) + 0.5);
            board = around + (board - around) * keep;
        }
        missed[i] = smooth[i] - board;
        detail[i] = reference[i] - smooth[i];
    }
    return Lagged{std::move(air), Curve(std::move(missed)), Curve(std::move(detail))};
}

// Solves the n×n system a·x = b (n ≤ 4); false when it is singular.
bool Solve(std::array<std::array<double, 4>, 4> a, std::array<double, 4> b, int n, std::array<double, 4>& x) {
    for (int c = 0; c < n; ++c) {
        int pivot = c;
        for (int r = c + 1; r < n; ++r) {
            if (std::abs(a[r][c]) > std::abs(a[pivot][c])) {
                pivot = r;
            }
        }
        if (std::abs(a[pivot][c]) < 1e-12) {
            return false;
        }
        std::swap(a[c], a[pivot]);
        std::swap(b[c], b[pivot]);
        for (int r = c + 1; r < n; ++r) {
            const double f = a[r][c] / a[c][c];
            for (int k = c; k < n; ++k) {
                a[r][k] -= f * a[c][k];
            }
            b[r] -= f * b[c];
        }
    }
    for (int c = n - 1; c >= 0; --c) {
        double sum = b[c];
        for (int k = c + 1; k < n; ++k) {
            sum -= a[c][k] * x[k];
        }
        x[c] = sum / a[c][c];
    }
    return true;
}

// One second of a board in the reference's air under the mapping `f`,
// and how the board's temperature moves with each parameter (shift,
// stretch, offset, the lag's logarithm).
struct BoardStep {
    const ForecastFit& F;
    const Curve& Air;
    double Keep;
    double KeepByStretch;  // d Keep / d stretch
    double KeepByLag;      // d Keep / d ln(lag)

    BoardStep(const ForecastFit& f, const Curve& air) : F(f), Air(air) {
        const double rate = f.Stretch / (kReferenceLag * f.Lag);  // per run second
        Keep = std::exp(-rate);
        KeepByStretch = -Keep * rate / f.Stretch;
        KeepByLag = Keep * rate;
    }
    // `now` from second t − 1 to t; with `slopes`, d now / d p carried along.
    void Advance(std::int64_t t, double& now, std::array<double, 4>* slopes) const {
        const double middle = static_cast<double>(t) - 0.5;
        const double u = F.ReferenceSecond(middle);
        const double around = Air.At(u) + F.Offset;
        const double gap = now - around;
        if (slopes != nullptr) {
            std::array<double, 4>& d = *slopes;
            const double along = Air.Segment(u);
            d[0] = along * (1 - Keep) + d[0] * Keep;
            d[1] = along * (middle - static_cast<double>(F.Last)) * (1 - Keep) + d[1] * Keep + gap * KeepByStretch;
            d[2] = (1 - Keep) + d[2] * Keep;
            d[3] = d[3] * Keep + gap * KeepByLag;
        }
        now = around + gap * Keep;
    }
};

// The fitted curve of a mapping: R(u(t)) + d, or with the lag, the board
// that follows the reference's air A(u(t)) + d with the time constant
// kReferenceLag · Lag / Stretch (run seconds), from the reading at `start`.
struct Model {
    const Curve& Reference;
    const Lagged* Lag;  // with the lag
    std::span<const std::int32_t> Run;
    std::int64_t Start{};

    // The model at seconds Start .. end into `out` (out[0] at Start).
    // With the lag, `state` gets the board's temperature at `end`. With
    // `slopes`, slopes[p][i] gets d out[i] / d p for the parameters shift,
    // stretch, offset and the lag's logarithm, carried along the board's
    // recursion.
    void Trace(const ForecastFit& f, std::int64_t end, std::vector<double>& out, double* state = nullptr,
               std::array<std::vector<double>, 4>* slopes = nullptr) const {
        out.clear();
        if (slopes != nullptr) {
            for (auto& slope : *slopes) {
                slope.clear();
            }
        }
        const auto last = static_cast<double>(f.Last);
        if (Lag == nullptr) {
            for (std::int64_t t = Start; t <= end; ++t) {
                const double u = f.ReferenceSecond(static_cast<double>(t));
                out.push_back(Reference.At(u) + f.Offset);
                if (slopes != nullptr) {
                    const double along = Reference.Segment(u);
                    (*slopes)[0].push_back(along);
                    (*slopes)[1].push_back(along * (static_cast<double>(t) - last));
                    (*slopes)[2].push_back(1.0);
                    (*slopes)[3].push_back(0.0);
                }
            }
            return;
        }
        const BoardStep step(f, Lag->Air);
        double now = Run[static_cast<std::size_t>(Start - 1)];
        std::array<double, 4> d{};  // d now / d p
        out.push_back(now);
        if (slopes != nullptr) {
            for (auto& slope : *slopes) {
                slope.push_back(0.0);
            }
        }
        for (std::int64_t t = Start + 1; t <= end; ++t) {
            step.Advance(t, now, slopes != nullptr ? &d : nullptr);
            if (slopes != nullptr) {
                for (std::size_t p = 0; p < 4; ++p) {
                    (*slopes)[p].push_back(d[p]);
                }
            }
            out.push_back(now);
        }
        if (state != nullptr) {
            *state = now;
        }
    }
};

constexpr int kIterations = 10;
constexpr int kIterationsFromAHint = 4;  // from the fit of nearly the same readings

struct Fitting {
    Model Shape;
    std::int64_t Last{};
    double StartShift{};
    double Weights{};  // Σ of the recency weights
    int Parameters{3};
    double Reject{std::numeric_limits<double>::infinity()};  // °C: a reading further off does not count

    std::vector<double> Weights_;  // the recency weights of Start .. Last, worked out once

    double Weight(std::int64_t t) const { return Weights_[static_cast<std::size_t>(t - Shape.Start)]; }
    double Reading(std::int64_t t) const { return Shape.Run[static_cast<std::size_t>(t - 1)]; }

    static double Get(const ForecastFit& f, int p) {
        return p == 0 ? f.Shift : p == 1 ? f.Stretch : p == 2 ? f.Offset : std::log(f.Lag);
    }
    static void Set(ForecastFit& f, int p, double value) {
        switch (p) {
            case 0: f.Shift = value; break;
            case 1: f.Stretch = std::clamp(value, kSlowest, kFastest); break;
            case 2: f.Offset = value; break;
            default: f.Lag = std::exp(std::clamp(value, -kLagBound, kLagBound)); break;
        }
    }
    double Prior(const ForecastFit& f) const {
        const double s = (f.Shift - StartShift) / kShiftPrior;
        const double b = (f.Stretch - 1) / kStretchPrior;
        const double g = Parameters > 3 ? std::log(f.Lag) / kLagPrior : 0.0;
        return Weights * (s * s + b * b + g * g) / 100;
    }
    // Σ w·ρ(r) of the robust loss plus the priors.
    double Cost(const ForecastFit& f, std::vector<double>& model,
                std::array<std::vector<double>, 4>* slopes = nullptr) const {
        Shape.Trace(f, Last, model, nullptr, slopes);
        double cost = 0;
        for (std::int64_t t = Shape.Start; t <= Last; ++t) {
            const double r = std::abs(Reading(t) - model[static_cast<std::size_t>(t - Shape.Start)]);
            const double counted = std::min(r, Reject);
            cost += Weight(t) * (counted <= kRobust ? counted * counted : kRobust * (2 * counted - kRobust));
        }
        return cost + Prior(f);
    }

    // Gauss–Newton on the residuals r = L(t) − model(t), each weighted by its
    // recency and, beyond kRobust, by kRobust / |r|; the Jacobian carried
    // along the model (Trace). The step is halved until the cost falls.
    // `normal` gets the normal matrix at the fit, the priors included.
    ForecastFit Run(ForecastFit fit, std::array<std::array<double, 4>, 4>& normal, int iterations) const {
        std::vector<double> model;
        std::vector<double> nextModel;
        std::array<std::vector<double>, 4> slopes;
        std::array<std::vector<double>, 4> nextSlopes;
        double cost = Cost(fit, model, &slopes);
        for (int iteration = 0; iteration <= iterations; ++iteration) {
            std::array<std::array<double, 4>, 4> a{};
            std::array<double, 4> g{};
            for (std::int64_t t = Shape.Start; t <= Last; ++t) {
                const auto i = static_cast<std::size_t>(t - Shape.Start);
                const double r = Reading(t) - model[i];
                const double w = std::abs(r) > Reject ? 0.0
                                 : Weight(t) * (std::abs(r) <= kRobust ? 1.0 : kRobust / std::abs(r));
                std::array<double, 4> j{};
                for (std::size_t p = 0; p < static_cast<std::size_t>(Parameters); ++p) {
                    j[p] = slopes[p][i];  // d model / d p
                }
                for (int p = 0; p < Parameters; ++p) {
                    for (int q = 0; q < Parameters; ++q) {
                        a[p][q] += w * j[p] * j[q];
                    }
                    g[p] += w * j[p] * r;
                }
            }
            const double priorWeight = Weights / 100;
            a[0][0] += priorWeight / (kShiftPrior * kShiftPrior);
            g[0] -= priorWeight * (fit.Shift - StartShift) / (kShiftPrior * kShiftPrior);
            a[1][1] += priorWeight / (kStretchPrior * kStretchPrior);
            g[1] -= priorWeight * (fit.Stretch - 1) / (kStretchPrior * kStretchPrior);
            if (Parameters > 3) {
                a[3][3] += priorWeight / (kLagPrior * kLagPrior);
                g[3] -= priorWeight * std::log(fit.Lag) / (kLagPrior * kLagPrior);
            }
            normal = a;
            std::array<double, 4> step{};
            if (iteration == iterations || !Solve(a, g, Parameters, step)) {
                break;
            }
            bool better = false;
            bool settled = false;
            for (int halving = 0; halving < 6 && !better; ++halving) {
                ForecastFit next = fit;
                for (int p = 0; p < Parameters; ++p) {
                    Set(next, p, Get(fit, p) + step[static_cast<std::size_t>(p)]);
                }
                const double nextCost = Cost(next, nextModel, &nextSlopes);
                if (nextCost <= cost) {
                    better = true;
                    fit = next;
                    settled = cost - nextCost < 1e-6 * (1 + cost);
                    cost = nextCost;
                    std::swap(model, nextModel);
                    std::swap(slopes, nextSlopes);
                } else {
                    for (double& s : step) {
                        s /= 2;
                    }
                }
            }
            if (!better || settled ||
                (std::abs(step[0]) < 1e-3 && std::abs(step[1]) < 1e-5 && std::abs(step[2]) < 1e-3 &&
                 std::abs(step[3]) < 1e-4)) {
                break;
            }
        }
        double squares = 0;
        double weights = 0;
        for (std::int64_t t = Shape.Start; t <= Last; ++t) {
            const double r = Reading(t) - model[static_cast<std::size_t>(t - Shape.Start)];
            squares += Weight(t) * r * r;
            weights += Weight(t);
        }
        fit.Residual = weights > 0 ? std::sqrt(squares / weights) : 0.0;
        return fit;
    }
};

// A fit and the model over its readings (Start .. Last).
struct Fitted {
    ForecastFit Fit;
    std::int64_t Start{};
    std::vector<double> Model;
    double State{};  // with the lag: the board's temperature at Last
    int Parameters{3};
    // The parameters' covariance: ρ² times the inverse normal matrix.
    std::array<std::array<double, 4>, 4> Covariance{};
};

// `reject`: readings further off the fit than this do not count, so a
// stretch where the run left the reference's shape does not pull the fit
// while the rest outweighs it.
// `hint`: a fit of nearly the same readings to start from.
std::optional<Fitted> Fit(std::span<const std::int32_t> run, const Curve& reference, const Lagged* air,
                          std::int64_t from, double shift,
                          double reject = std::numeric_limits<double>::infinity(), const ForecastFit* hint = nullptr) {
    const auto n = static_cast<std::int64_t>(run.size());
    if (reference.Last() < 2 || n < 1) {
        return std::nullopt;
    }
    const std::int64_t start = std::max({from, n - kFitted + 1, std::int64_t{1}});
    Fitting fitting{Model{reference, air, run, start}, n, shift, 0, air != nullptr ? 4 : 3, reject, {}};
    ForecastFit fit{shift, 1, 0, 0, n, 1};
    for (std::int64_t t = start; t <= n; ++t) {
        fitting.Weights_.push_back(std::exp(-static_cast<double>(n - t) / kRecentSeconds));
    }
    // The offset to start from: the weighted median difference.
    std::vector<std::pair<double, double>> differences;  // (difference, weight)
    for (std::int64_t t = start; t <= n; ++t) {
        fitting.Weights += fitting.Weight(t);
        differences.emplace_back(fitting.Reading(t) - reference.At(fit.ReferenceSecond(static_cast<double>(t))),
                                 fitting.Weight(t));
    }
    std::sort(differences.begin(), differences.end());
    double below = 0;
    for (const auto& [difference, weight] : differences) {
        fit.Offset = difference;
        below += weight;
        if (below >= fitting.Weights / 2) {
            break;
        }
    }
    if (hint != nullptr) {
        fit = *hint;
        fit.Shift = hint->ReferenceSecond(static_cast<double>(n)) - static_cast<double>(n);
        fit.Last = n;
    }
    std::array<std::array<double, 4>, 4> normal{};
    Fitted fitted{fitting.Run(fit, normal, hint != nullptr ? kIterationsFromAHint : kIterations), start, {}, 0,
                  fitting.Parameters, {}};
    fitting.Shape.Trace(fitted.Fit, n, fitted.Model, &fitted.State);
    const double variance = fitted.Fit.Residual * fitted.Fit.Residual;
    for (int q = 0; q < fitting.Parameters; ++q) {
        std::array<double, 4> unit{};
        unit[static_cast<std::size_t>(q)] = 1;
        std::array<double, 4> column{};
        if (!Solve(normal, unit, fitting.Parameters, column)) {
            return fitted;
        }
        for (int p = 0; p < fitting.Parameters; ++p) {
            fitted.Covariance[static_cast<std::size_t>(p)][static_cast<std::size_t>(q)] = variance * column[static_cast<std::size_t>(p)];
        }
    }
    return fitted;
}

// The model after the fit's last reading, at Last + 1, Last + 2, … up to
// the reference's end, each second handed to `each(t, u, F(t))`. `now` is
// the board's temperature at Last; with the lag, what the model misses of
// the reference is added to each second ahead. With `slopes` (d now / d p at
// Last), each second's d F(t) / d p is in it when `each` is called (the
// reference's detail added back taken as fixed).
template <typename Each>
void Continue(const ForecastFit& f, double now, const Curve& reference, const Lagged* air, Each each,
              std::array<double, 4>* slopes = nullptr) {
    const std::optional<BoardStep> step =
        air != nullptr ? std::optional<BoardStep>(std::in_place, f, air->Air) : std::nullopt;
    for (std::int64_t t = f.Last + 1; t - f.Last <= 100000; ++t) {
        const double u = f.ReferenceSecond(static_cast<double>(t));
        if (u > reference.Last()) {
            break;
        }
        if (air != nullptr) {
            step->Advance(t, now, slopes);
            each(t, u, now + air->Correction.At(u) + air->Detail.At(u));
        } else {
            if (slopes != nullptr) {
                const double along = reference.Segment(u);
                *slopes = {along, along * static_cast<double>(t - f.Last), 1.0, 0.0};
            }
            each(t, u, reference.At(u) + f.Offset);
        }
    }
}

}  // namespace

std::optional<ForecastFit> FitToReference(std::span<const std::int32_t> run, std::span<const std::int32_t> reference,
                                          std::int64_t from, double shift, bool lag) {
    const Curve curve = Curve::Of(reference);
    const std::optional<Lagged> air = LaggedOf(reference, lag);
    const auto fitted = Fit(run, curve, air ? &*air : nullptr, from, shift);
    return fitted ? std::optional<ForecastFit>(fitted->Fit) : std::nullopt;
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

namespace {

// The reference as the fits read it.
struct Prepared {
    Curve Reference;
    std::optional<Lagged> Air;
    const Lagged* Lag() const { return Air ? &*Air : nullptr; }
};

Prepared Prepare(std::span<const std::int32_t> reference, ForecastMethod method) {
    return Prepared{Curve::Of(reference), LaggedOf(reference, method == ForecastMethod::Fit)};
}

// The fit of the readings up to N − 10 and, when each of the last 10 lies
// beyond the tolerance from where it puts them, the departure's first second.
struct HeldOut {
    std::optional<Fitted> Fit;
    std::optional<std::int64_t> Since;
};

HeldOut HoldOut(std::span<const std::int32_t> run, std::span<const std::int32_t> reference, const Prepared& prepared,
                const Alignment& alignment, std::int32_t tolerance, ForecastMethod method) {
    const auto n = static_cast<std::int64_t>(run.size());
    const std::int64_t from = std::max<std::int64_t>(alignment.From, 1);
    const std::int64_t before = n - kDepartReadings;  // the fit's last reading
    if (method == ForecastMethod::ShiftAndOffset || before - from + 1 < kDepartReadings ||
        PastTheEnd(run.first(static_cast<std::size_t>(before)), reference, alignment)) {
        return {};
    }
    HeldOut held{Fit(run.first(static_cast<std::size_t>(before)), prepared.Reference, prepared.Lag(), from,
                     static_cast<double>(alignment.Shift), static_cast<double>(tolerance)),
                 std::nullopt};
    if (!held.Fit) {
        return held;
    }
    const Fitted& fitted = *held.Fit;
    std::vector<double> ahead;
    Continue(fitted.Fit, fitted.State, prepared.Reference, prepared.Lag(), [&](std::int64_t t, double, double value) {
        if (t <= n) {
            ahead.push_back(value);
        }
    });
    if (static_cast<std::int64_t>(ahead.size()) < kDepartReadings) {
        return held;  // the reference ends before the run
    }
    const auto off = [&](std::int64_t t, double model) {
        return std::abs(run[static_cast<std::size_t>(t - 1)] - model) > static_cast<double>(tolerance);
    };
    for (std::int64_t t = before + 1; t <= n; ++t) {
        if (!off(t, ahead[static_cast<std::size_t>(t - before - 1)])) {
            return held;
        }
    }
    std::int64_t since = before + 1;
    while (since - 1 >= fitted.Start && off(since - 1, fitted.Model[static_cast<std::size_t>(since - 1 - fitted.Start)])) {
        --since;
    }
    held.Since = since;
    return held;
}

std::optional<ChannelForecast> Forecast(std::span<const std::int32_t> run, std::span<const std::int32_t> reference,
                                        const Prepared& prepared, const Alignment& alignment,
                                        const ForecastSettings& settings, const ForecastFit* hint) {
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
    const Curve& curve = prepared.Reference;
    const Lagged* air = prepared.Lag();
    const auto fitted = Fit(run, curve, air, from, static_cast<double>(alignment.Shift),
                            static_cast<double>(settings.Tolerance), hint);
    if (!fitted) {
        return forecast;
    }
    const ForecastFit& fit = fitted->Fit;
    forecast.Fit = fit;
    forecast.Offset = fit.Offset;
    const double now = fitted->Model.back();
    // The forecast, and how each parameter moves it for the doubt the fit
    // leaves in them: J(t)ᵀ·C·J(t).
    std::vector<double> model;
    std::array<std::vector<double>, 4> traced;
    double state = 0;
    const Model shape{curve, air, run, fitted->Start};
    shape.Trace(fit, n, model, &state, &traced);
    std::array<double, 4> atLast{};
    for (std::size_t p = 0; p < 4; ++p) {
        atLast[p] = traced[p].empty() ? 0.0 : traced[p].back();
    }
    std::vector<double> values;
    std::vector<std::array<double, 4>> moved;
    Continue(
        fit, state, curve, air,
        [&](std::int64_t, double, double value) {
            values.push_back(value);
            moved.push_back(atLast);
        },
        &atLast);
    for (std::size_t i = 0; i < values.size(); ++i) {
        const auto t = n + 1 + static_cast<std::int64_t>(i);
        const std::array<double, 4> slopes = i < moved.size() ? moved[i] : std::array<double, 4>{};
        double parameters = 0;
        for (std::size_t p = 0; p < static_cast<std::size_t>(fitted->Parameters); ++p) {
            for (std::size_t q = 0; q < static_cast<std::size_t>(fitted->Parameters); ++q) {
                parameters += slopes[p] * fitted->Covariance[p][q] * slopes[q];
            }
        }
        const double u = fit.ReferenceSecond(static_cast<double>(t));
        const double climb = kBandClimb * std::max(0.0, values[i] - now);
        const double residual = kBandResidual * fit.Residual;
        const double ahead = kBandAhead * static_cast<double>(t - n);
        const double late = kBandLate * static_cast<double>(t - n) * std::abs(curve.Slope(u)) * fit.Stretch;
        const double fitted2 = kBandParameters * kBandParameters * std::max(0.0, parameters);
        forecast.Values.push_back(WholeDegrees(values[i]));
        forecast.Band.push_back(std::sqrt(kBandFloor * kBandFloor + residual * residual + climb * climb +
                                          ahead * ahead + late * late + fitted2));
    }
    return forecast;
}

}  // namespace

std::optional<ChannelForecast> ForecastChannel(std::span<const std::int32_t> run,
                                               std::span<const std::int32_t> reference, const Alignment& alignment,
                                               const ForecastSettings& settings) {
    return Forecast(run, reference, Prepare(reference, settings.Method), alignment, settings, nullptr);
}

std::optional<std::int64_t> DepartsSince(std::span<const std::int32_t> run, std::span<const std::int32_t> reference,
                                         const Alignment& alignment, std::int32_t tolerance, ForecastMethod method) {
    return HoldOut(run, reference, Prepare(reference, method), alignment, tolerance, method).Since;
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
    const auto n64 = static_cast<std::int64_t>(ReadingCount(run));
    if (n64 - std::max<std::int64_t>(alignment.From, 1) + 1 < readings) {
        why = texts.ForecastFrom(readings);
        return std::nullopt;
    }
    // Each probe's fit of all but the last 10 readings: whether it departs,
    // and where its forecast's fit starts from.
    const int channels = two ? 2 : 1;
    std::optional<Prepared> prepared[2];
    HeldOut held[2];
    std::optional<Departure> first;
    for (int c = 0; c < channels; ++c) {
        prepared[c] = Prepare(ChannelReadings(reference, c + 1), settings.Method);
        held[c] = HoldOut(ChannelReadings(run, c + 1), ChannelReadings(reference, c + 1), *prepared[c], alignment,
                          settings.Tolerance, settings.Method);
        if (held[c].Since && (!first || *held[c].Since < first->Since)) {
            first = Departure{c + 1, *held[c].Since};
        }
    }
    if (first) {
        why = texts.Departs(first->Since);
        if (departed != nullptr) {
            *departed = first;
        }
        return std::nullopt;
    }
    const auto channelForecast = [&](int c) {
        return Forecast(ChannelReadings(run, c + 1), ChannelReadings(reference, c + 1), *prepared[c], alignment,
                        settings, held[c].Fit ? &held[c].Fit->Fit : nullptr);
    };
    auto one = channelForecast(0);
    if (!one) {
        why = texts.ForecastFrom(readings);
        return std::nullopt;
    }
    RunForecast forecast{std::move(*one), std::nullopt, run, std::nullopt, std::nullopt};
    if (two) {
        forecast.Channel2 = channelForecast(1);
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
    if (settings.Method != ForecastMethod::ShiftAndOffset) {
        forecast.Upper = run;
        forecast.Lower = run;
        extend(*forecast.Upper, 1);
        extend(*forecast.Lower, -1);
    }
    return forecast;
}

}  // namespace core::analysis
