// The rest of a live run, forecast from a reference run of the same recipe.
//
// Once the run has 10 readings from its alignment on (see alignment.h), each
// probe's remaining curve is expected to follow the reference's, shifted by
// s and offset by d: F(t) = R(t + s) + d for every second t after the last
// reading N up to the reference's end (t + s <= the reference's last
// second), where d is the mean of L(t) − R(t + s) over the last 10 readings
// (those of them the reference holds). F is rounded to whole degrees, as
// the recorder reads them. A run already past the reference's end has an
// empty curve: what it has read is all that is expected.
//
// The expected run is the readings taken followed by F; its statistics are
// the "expected" ones. Channel 2 is forecast when the run has it; a run with
// channel 2 against a reference without it has no forecast.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "analysis/profile.h"
#include "analysis/run_texts.h"
#include "reference/alignment.h"

namespace core::analysis {

struct ChannelForecast {
    double Offset{};                   // d, °C
    std::int64_t FirstSecond{};        // the second of Values[0]: N + 1
    std::vector<std::int32_t> Values;  // F(N + 1), F(N + 2), ...
    bool operator==(const ChannelForecast&) const = default;
};

struct RunForecast {
    ChannelForecast Channel1;
    std::optional<ChannelForecast> Channel2;  // when the run has channel 2
    Profile Expected;                         // the readings taken, then F
};

// One channel's forecast, or none before `readings` readings from the
// alignment on.
std::optional<ChannelForecast> ForecastChannel(std::span<const std::int32_t> run,
                                               std::span<const std::int32_t> reference, const Alignment& alignment,
                                               std::int64_t readings = 10);

// Both channels and the expected run, or none with the reason in `why`.
std::optional<RunForecast> ForecastRun(const Profile& run, const Profile& reference, const Alignment& alignment,
                                       std::string& why, std::int64_t readings = 10, const RunTexts& texts = {});

}  // namespace core::analysis
