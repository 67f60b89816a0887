/*
 * Analyses one stored run and gives it in three forms: an aligned text table, a JSON tree and CSV
 * rows. AnalyseProfile computes the statistics of each channel present and the difference of their
 * peaks; FormatTable and ReportJson then take the computed figures from that report and the stored
 * header values from the profile, so both arguments must belong to the same run. FormatCsv needs
 * no report and walks the readings directly. Both channels are cut to the readings they share, and
 * HasChannel2 decides, directly or through the report, whether channel 2 appears.
 */
#include "analysis/report.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <span>
#include <utility>

#include "analysis/process_window.h"
#include "state/errors.h"
#include "state/int_text.h"

namespace core::analysis {

namespace {

// A view into the profile's own vector, so the profile must outlive it. ReadingCount is the
// shorter channel's size, which keeps first() within either channel.
std::span<const std::int32_t> Readings(const std::vector<std::int32_t>& channel, const Profile& profile) {
    return std::span<const std::int32_t>(channel).first(ReadingCount(profile));
}

// ---- table ----

constexpr std::size_t kLabelWidth = 20;
constexpr std::size_t kCellWidth = 22;

// Counts terminal columns, not bytes: "217 °C" is 7 bytes but 6 columns, so a width of 22 adds 16
// blanks. A text already as wide or wider comes back uncut.
std::string Padded(std::string text, std::size_t width) {
    const std::size_t used = DisplayWidth(text);
    if (used < width) {
        text.append(width - used, ' ');
    }
    return text;
}

// One line of the table: the label is finished text, while Cell is called once per channel, so
// both columns are formatted by the same code.
struct TableRow {
    std::string Label;
    std::function<std::string(const ChannelStatistics&)> Cell;
};

// The cells hold a reference to texts and must not outlive it; the limits are used only while the
// labels are built, so no cell depends on them.
std::vector<TableRow> TableRows(const Limits& limits, const RunTexts& texts) {
    const Range band = SoakBandOf(limits);
    const auto seconds = [&texts](std::int64_t value) { return texts.Seconds(value); };
    // The member pointer picks the rise or the fall. Both share one unit, so MaxRise's serves for
    // either; a run without slopes gives the "n/a" word.
    const auto slope = [&texts](const ChannelStatistics& s, double Slopes::*field) {
        return s.Slope ? texts.Figure((*s.Slope).*field, NameOf(Statistic::MaxRise).Unit)
                       : texts.Word(RunWord::NotAvailable);
    };
    // The order here is the order of the printed lines. The labels carry the settings, as in
    // "above 217 °C", so the table shows what its figures were taken with.
    return {
        {texts.Label(Statistic::Peak),
         [&texts](const ChannelStatistics& s) {
             return s.PeakReading ? texts.PeakAt(s.PeakReading->Temperature, s.PeakReading->Second)
                                  : texts.Word(RunWord::NotAvailable);
         }},
        {texts.AboveLiquidus(limits.Liquidus),
         [seconds](const ChannelStatistics& s) { return seconds(s.SecondsAboveLiquidus); }},
        {texts.Word(RunWord::LongestAbove),
         [seconds](const ChannelStatistics& s) { return seconds(s.LongestAboveLiquidus); }},
        {texts.PreheatBand(band),
         [&texts, seconds](const ChannelStatistics& s) {
             // A preheat time of 0 s is a value and is printed as such; only an absent one becomes
             // "n/a".
             return s.PreheatSeconds ? seconds(*s.PreheatSeconds) : texts.Word(RunWord::NotAvailable);
         }},
        {texts.InBand(band), [seconds](const ChannelStatistics& s) { return seconds(s.SecondsInBand); }},
        {texts.MaxRiseOver(limits.Window), [slope](const ChannelStatistics& s) { return slope(s, &Slopes::MaxRise); }},
        {texts.MaxFallOver(limits.Window), [slope](const ChannelStatistics& s) { return slope(s, &Slopes::MaxFall); }},
    };
}

// Label and value columns as wide as their widest text plus two blanks, and
// never narrower than the defaults' table.
struct Columns {
    std::size_t Label{kLabelWidth};
    std::size_t Cell{kCellWidth};
};

// Indents by two blanks and pads the label, then trims the end: with channel 2 absent the padded
// channel 1 cell would otherwise leave trailing blanks.
std::string Line(const Columns& columns, const std::string& label, const std::string& rest) {
    std::string line = "  " + Padded(label, columns.Label) + rest;
    while (!line.empty() && line.back() == ' ') {
        line.pop_back();
    }
    return line + "\n";
}

}  // namespace

// ---- JSON ----

JsonValue ChannelJson(const ChannelStatistics& s) {
    // These two turn a missing peak or slope into JSON null, so the keys stay in the object
    // whatever the run holds.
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

// Channel 1 is analysed even when it has no readings; channel 2 and the probe difference stay
// empty unless HasChannel2 holds.
ProfileReport AnalyseProfile(std::string name, const Profile& profile, const Limits& limits) {
    ProfileReport report{std::move(name), limits, ComputeStatistics(Readings(profile.Channel1, profile), limits),
                         std::nullopt, std::nullopt};
    if (HasChannel2(profile)) {
        report.Channel2 = ComputeStatistics(Readings(profile.Channel2, profile), limits);
        const auto& peak1 = report.Channel1.PeakReading;
        const auto& peak2 = report.Channel2->PeakReading;
        // Without a peak on both sides there is nothing to subtract, and the difference stays
        // absent rather than 0.
        if (peak1 && peak2) {
            // Widened before subtracting, since two 32-bit values can differ by more than 32 bits
            // hold. Peaks of 241 and 246 give -5, stored as 5.
            const std::int64_t difference = std::int64_t{peak1->Temperature} - std::int64_t{peak2->Temperature};
            report.ProbeDifference = difference < 0 ? -difference : difference;
        }
    }
    return report;
}

// Works in two passes: the first measures the rows to set the column widths, the second prints
// them.
std::string FormatTable(const ProfileReport& report, const Profile& profile, const RunTexts& texts) {
    const std::vector<TableRow> rows = TableRows(report.Settings, texts);
    Columns columns;
    for (const TableRow& row : rows) {
        // "preheat 150 to 200 °C" takes 21 columns, so the label column grows from 20 to 23.
        // Channel 2's cells are not measured, because nothing follows them on the line.
        columns.Label = std::max(columns.Label, DisplayWidth(row.Label) + 2);
        columns.Cell = std::max(columns.Cell, DisplayWidth(row.Cell(report.Channel1)) + 2);
    }
    const auto line = [&](const std::string& label, const std::string& rest) { return Line(columns, label, rest); };

    // The name and the two stored start texts pass through Visible here, whereas ReportJson hands
    // them on unchanged.
    std::string table = Visible(report.Name) + "\n";
    table += line(texts.Word(RunWord::Start), Visible(profile.StartDateText) + " " + Visible(profile.StartTimeText));
    table += line(texts.Word(RunWord::CountAndPeak), texts.CountAndPeak(profile.Count, profile.PeakTemp));
    table += line(texts.Word(RunWord::Parameters1), texts.TemperatureAndTime(profile.Temp1, profile.Time1));
    table += line(texts.Word(RunWord::Parameters2), texts.TemperatureAndTime(profile.Temp2, profile.Time2));
    table += line(texts.Word(RunWord::Parameters3), texts.TemperatureAndTime(profile.Temp3, profile.Time3));
    table += line(texts.Word(RunWord::Length), texts.Seconds(report.Channel1.Length));
    // The heading line has an empty label; its channel 1 name is padded like the cells below so
    // that channel 2's name stands over its own column.
    table += line("", Padded(texts.ChannelName(1), columns.Cell) + (report.Channel2 ? texts.ChannelName(2) : ""));
    for (const TableRow& row : rows) {
        table += line(row.Label, Padded(row.Cell(report.Channel1), columns.Cell) +
                                     (report.Channel2 ? row.Cell(*report.Channel2) : ""));
    }
    // A missing channel 2 gets a line saying so in place of the probe difference, which would have
    // no second peak.
    if (!report.Channel2) {
        table += line(texts.ChannelName(2), texts.Word(RunWord::NotPresent));
    } else {
        table += line(texts.Label(Statistic::ProbeDifference),
                      report.ProbeDifference ? texts.Temperature(*report.ProbeDifference)
                                             : texts.Word(RunWord::NotAvailable));
    }
    return table;
}

// The outer "peak" is the header's stored value, while the one inside "channel1" is computed from
// the readings, so they may differ. Likewise "limits" holds the settings the statistics were taken
// with, not a window's limits.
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
    // Room for 16 bytes a row, as an estimate only: "120,217,215" and its line feed take 12, and a
    // longer row just makes the string grow.
    csv.reserve(csv.size() + count * 16);
    for (std::size_t i = 0; i < count; ++i) {
        csv += IntToStr(static_cast<std::int64_t>(i) + 1);
        csv += ',';
        csv += IntToStr(profile.Channel1[i]);
        csv += ',';
        // The comma before this field is written either way, so each row keeps three fields:
        // "1,25,26" with channel 2, "1,25," without.
        if (channel2) {
            csv += IntToStr(profile.Channel2[i]);
        }
        csv += '\n';
    }
    return csv;
}

}  // namespace core::analysis
