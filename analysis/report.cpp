#include "analysis/report.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <span>
#include <system_error>
#include <utility>

#include "state/errors.h"
#include "state/int_text.h"

namespace core::analysis {

namespace {

std::span<const std::int32_t> Readings(const std::vector<std::int32_t>& channel, const Profile& profile) {
    return std::span<const std::int32_t>(channel).first(ReadingCount(profile));
}

std::string FixedText(double value, int decimals) {
    char text[64];
    const auto result = std::to_chars(std::begin(text), std::end(text), value, std::chars_format::fixed, decimals);
    return result.ec == std::errc{} ? std::string(text, result.ptr) : std::string("n/a");
}

// ---- table ----

constexpr std::size_t kLabelWidth = 20;
constexpr std::size_t kCellWidth = 22;

std::string Padded(std::string text, std::size_t width) {
    const std::size_t used = DisplayWidth(text);
    if (used < width) {
        text.append(width - used, ' ');
    }
    return text;
}

std::string TemperatureText(std::int32_t value) { return IntToStr(value) + " °C"; }
std::string SecondsText(std::int64_t value) { return IntToStr(value) + " s"; }
std::string SlopeText(double value) { return FixedText(value, 2) + " °C/s"; }

struct TableRow {
    std::string Label;
    std::string (*Cell)(const ChannelStatistics&);
};

std::string PeakCell(const ChannelStatistics& s) {
    return s.PeakReading ? TemperatureText(s.PeakReading->Temperature) + " at " + SecondsText(s.PeakReading->Second)
                         : "n/a";
}
std::string AboveCell(const ChannelStatistics& s) { return SecondsText(s.SecondsAboveLiquidus); }
std::string LongestCell(const ChannelStatistics& s) { return SecondsText(s.LongestAboveLiquidus); }
std::string PreheatCell(const ChannelStatistics& s) {
    return s.PreheatSeconds ? SecondsText(*s.PreheatSeconds) : "n/a";
}
std::string InBandCell(const ChannelStatistics& s) { return SecondsText(s.SecondsInBand); }
std::string RiseCell(const ChannelStatistics& s) { return s.Slope ? SlopeText(s.Slope->MaxRise) : "n/a"; }
std::string FallCell(const ChannelStatistics& s) { return s.Slope ? SlopeText(s.Slope->MaxFall) : "n/a"; }

// Label and value columns as wide as their widest text plus two blanks, and
// never narrower than the defaults' table.
struct Columns {
    std::size_t Label{kLabelWidth};
    std::size_t Cell{kCellWidth};
};

std::string Line(const Columns& columns, const std::string& label, const std::string& rest) {
    std::string line = "  " + Padded(label, columns.Label) + rest;
    while (!line.empty() && line.back() == ' ') {
        line.pop_back();
    }
    return line + "\n";
}

// ---- JSON ----

JsonValue ChannelJson(const ChannelStatistics& s) {
    const auto peak = [&](auto field) { return s.PeakReading ? JsonValue(field(*s.PeakReading)) : JsonValue(); };
    const auto slope = [&](auto field) { return s.Slope ? JsonValue(field(*s.Slope)) : JsonValue(); };
    return JsonObject{{"peak", peak([](const Peak& p) { return p.Temperature; })},
                      {"peak_second", peak([](const Peak& p) { return p.Second; })},
                      {"seconds_above_liquidus", s.SecondsAboveLiquidus},
                      {"longest_above_liquidus", s.LongestAboveLiquidus},
                      {"preheat_seconds", s.PreheatSeconds},
                      {"seconds_in_band", s.SecondsInBand},
                      {"max_rise", slope([](const Slopes& v) { return v.MaxRise; })},
                      {"max_fall", slope([](const Slopes& v) { return v.MaxFall; })}};
}

}  // namespace

std::size_t DisplayWidth(std::string_view text) {
    std::size_t width = 0;
    for (const char c : text) {
        width += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    }
    return width;
}

ProfileReport AnalyseProfile(std::string name, const Profile& profile, const Limits& limits) {
    ProfileReport report{std::move(name), limits, ComputeStatistics(Readings(profile.Channel1, profile), limits),
                         std::nullopt, std::nullopt};
    if (HasChannel2(profile)) {
        report.Channel2 = ComputeStatistics(Readings(profile.Channel2, profile), limits);
        const auto& peak1 = report.Channel1.PeakReading;
        const auto& peak2 = report.Channel2->PeakReading;
        if (peak1 && peak2) {
            const std::int64_t difference = std::int64_t{peak1->Temperature} - std::int64_t{peak2->Temperature};
            report.ProbeDifference = difference < 0 ? -difference : difference;
        }
    }
    return report;
}

std::string FormatTable(const ProfileReport& report, const Profile& profile) {
    const Limits& limits = report.Settings;
    const std::string liquidus = TemperatureText(limits.Liquidus);
    const std::string window = "(" + SecondsText(limits.Window) + ")";
    const std::string band = IntToStr(limits.SoakLow) + "-" + TemperatureText(limits.SoakHigh);
    const TableRow rows[] = {
        {"peak", PeakCell},
        {"above " + liquidus, AboveCell},
        {"longest above", LongestCell},
        {"preheat " + band, PreheatCell},
        {"in band " + band, InBandCell},
        {"max rise " + window, RiseCell},
        {"max fall " + window, FallCell},
    };
    Columns columns;
    for (const TableRow& row : rows) {
        columns.Label = std::max(columns.Label, DisplayWidth(row.Label) + 2);
        columns.Cell = std::max(columns.Cell, DisplayWidth(row.Cell(report.Channel1)) + 2);
    }
    const auto line = [&](const std::string& label, const std::string& rest) { return Line(columns, label, rest); };

    std::string table = Visible(report.Name) + "\n";
    table += line("start", Visible(profile.StartDateText) + " " + Visible(profile.StartTimeText));
    table += line("count, peak", IntToStr(profile.Count) + ", " + TemperatureText(profile.PeakTemp) + " (as stored)");
    table += line("Temp1, Time1", TemperatureText(profile.Temp1) + ", " + SecondsText(profile.Time1));
    table += line("Temp2, Time2", TemperatureText(profile.Temp2) + ", " + SecondsText(profile.Time2));
    table += line("Temp3, Time3", TemperatureText(profile.Temp3) + ", " + SecondsText(profile.Time3));
    table += line("length", SecondsText(report.Channel1.Length));
    table += line("", Padded("channel 1", columns.Cell) + (report.Channel2 ? "channel 2" : ""));
    for (const TableRow& row : rows) {
        table += line(row.Label, Padded(row.Cell(report.Channel1), columns.Cell) +
                                     (report.Channel2 ? row.Cell(*report.Channel2) : ""));
    }
    if (!report.Channel2) {
        table += line("channel 2", "not present");
    } else {
        table += line("probe difference",
                      report.ProbeDifference ? IntToStr(*report.ProbeDifference) + " °C" : std::string("n/a"));
    }
    return table;
}

JsonValue ReportJson(const ProfileReport& report, const Profile& profile) {
    const Limits& limits = report.Settings;
    return JsonObject{{"file", report.Name},
                      {"start_date", profile.StartDateText},
                      {"start_time", profile.StartTimeText},
                      {"start_date_value", profile.StartDate},
                      {"start_time_value", profile.StartTime},
                      {"count", profile.Count},
                      {"peak", profile.PeakTemp},
                      {"parameters", JsonObject{{"Temp1", profile.Temp1},
                                                {"Time1", profile.Time1},
                                                {"Temp2", profile.Temp2},
                                                {"Time2", profile.Time2},
                                                {"Temp3", profile.Temp3},
                                                {"Time3", profile.Time3}}},
                      {"limits", JsonObject{{"liquidus", limits.Liquidus},
                                            {"soak_low", limits.SoakLow},
                                            {"soak_high", limits.SoakHigh},
                                            {"window", limits.Window}}},
                      {"length", report.Channel1.Length},
                      {"channel1", ChannelJson(report.Channel1)},
                      {"channel2", report.Channel2 ? ChannelJson(*report.Channel2) : JsonValue()},
                      {"probe_difference", report.ProbeDifference}};
}

std::string FormatCsv(const Profile& profile) {
    const std::size_t count = ReadingCount(profile);
    const bool channel2 = HasChannel2(profile);
    std::string csv = "second,channel1,channel2\n";
    csv.reserve(csv.size() + count * 16);
    for (std::size_t i = 0; i < count; ++i) {
        csv += IntToStr(static_cast<std::int64_t>(i) + 1);
        csv += ',';
        csv += IntToStr(profile.Channel1[i]);
        csv += ',';
        if (channel2) {
            csv += IntToStr(profile.Channel2[i]);
        }
        csv += '\n';
    }
    return csv;
}

}  // namespace core::analysis
