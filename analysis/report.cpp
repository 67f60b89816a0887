#include "analysis/report.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <span>
#include <system_error>
#include <utility>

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

// Characters, not bytes: UTF-8 continuation bytes do not count.
std::size_t DisplayWidth(std::string_view text) {
    std::size_t width = 0;
    for (const char c : text) {
        width += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    }
    return width;
}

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
std::string SoakCell(const ChannelStatistics& s) { return SecondsText(s.SoakSeconds); }
std::string RiseCell(const ChannelStatistics& s) { return s.Slope ? SlopeText(s.Slope->MaxRise) : "n/a"; }
std::string FallCell(const ChannelStatistics& s) { return s.Slope ? SlopeText(s.Slope->MaxFall) : "n/a"; }

std::string Line(const std::string& label, const std::string& rest) {
    std::string line = "  " + Padded(label, kLabelWidth) + rest;
    while (!line.empty() && line.back() == ' ') {
        line.pop_back();
    }
    return line + "\n";
}

// ---- JSON ----

// The length of the valid UTF-8 sequence at the start of text, 0 when there is none.
std::size_t Utf8SequenceLength(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;   // no overlong forms
        high = lead == 0xED ? 0x9F : 0xBF;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;  // nothing above U+10FFFF
    } else {
        return 0;
    }
    if (text.size() < length || byte(1) < low || byte(1) > high) {
        return 0;
    }
    for (std::size_t i = 2; i < length; ++i) {
        if (byte(i) < 0x80 || byte(i) > 0xBF) {
            return 0;
        }
    }
    return length;
}

std::string JsonInt(std::int64_t value) { return IntToStr(value); }

template <typename T, typename F>
std::string JsonOptional(const std::optional<T>& value, F text) {
    return value ? text(*value) : std::string("null");
}

std::string ChannelJson(const ChannelStatistics& s) {
    const auto peakField = [&](auto field) {
        return JsonOptional(s.PeakReading, [&](const Peak& p) { return field(p); });
    };
    const auto slopeField = [&](auto field) {
        return JsonOptional(s.Slope, [&](const Slopes& slope) { return JsonNumber(field(slope)); });
    };
    return "{\"peak\":" + peakField([](const Peak& p) { return JsonInt(p.Temperature); }) +
           ",\"peak_second\":" + peakField([](const Peak& p) { return JsonInt(p.Second); }) +
           ",\"seconds_above_liquidus\":" + JsonInt(s.SecondsAboveLiquidus) +
           ",\"longest_above_liquidus\":" + JsonInt(s.LongestAboveLiquidus) +
           ",\"soak_seconds\":" + JsonInt(s.SoakSeconds) +
           ",\"max_rise\":" + slopeField([](const Slopes& slope) { return slope.MaxRise; }) +
           ",\"max_fall\":" + slopeField([](const Slopes& slope) { return slope.MaxFall; }) + "}";
}

}  // namespace

ProfileReport AnalyseProfile(std::string name, const Profile& profile, const Limits& limits) {
    ProfileReport report{std::move(name), limits, ComputeStatistics(Readings(profile.Channel1, profile), limits),
                         std::nullopt};
    if (HasChannel2(profile)) {
        report.Channel2 = ComputeStatistics(Readings(profile.Channel2, profile), limits);
    }
    return report;
}

std::string FormatTable(const ProfileReport& report, const Profile& profile) {
    const Limits& limits = report.Settings;
    std::string table = report.Name + "\n";
    table += Line("start", profile.StartDateText + " " + profile.StartTimeText);
    table += Line("count, peak", IntToStr(profile.Count) + ", " + TemperatureText(profile.PeakTemp) + " (as stored)");
    table += Line("Temp1, Time1", TemperatureText(profile.Temp1) + ", " + SecondsText(profile.Time1));
    table += Line("Temp2, Time2", TemperatureText(profile.Temp2) + ", " + SecondsText(profile.Time2));
    table += Line("Temp3, Time3", TemperatureText(profile.Temp3) + ", " + SecondsText(profile.Time3));
    table += Line("length", SecondsText(report.Channel1.Length));
    table += Line("", Padded("channel 1", kCellWidth) + (report.Channel2 ? "channel 2" : ""));
    const std::string liquidus = TemperatureText(limits.Liquidus);
    const std::string window = std::string("(").append(SecondsText(limits.Window)).append(")");
    const TableRow rows[] = {
        {"peak", PeakCell},
        {"above " + liquidus, AboveCell},
        {"longest above", LongestCell},
        {"soak " + IntToStr(limits.SoakLow) + "-" + TemperatureText(limits.SoakHigh), SoakCell},
        {"max rise " + window, RiseCell},
        {"max fall " + window, FallCell},
    };
    for (const TableRow& row : rows) {
        table += Line(row.Label, Padded(row.Cell(report.Channel1), kCellWidth) +
                                     (report.Channel2 ? row.Cell(*report.Channel2) : ""));
    }
    if (!report.Channel2) {
        table += Line("channel 2", "not present");
    }
    return table;
}

std::string FormatJson(const ProfileReport& report, const Profile& profile) {
    const Limits& limits = report.Settings;
    return "{\"file\":" + JsonString(report.Name) +                          //
           ",\"start_date\":" + JsonString(profile.StartDateText) +          //
           ",\"start_time\":" + JsonString(profile.StartTimeText) +          //
           ",\"start_date_value\":" + JsonNumber(profile.StartDate) +        //
           ",\"start_time_value\":" + JsonNumber(profile.StartTime) +        //
           ",\"count\":" + JsonInt(profile.Count) +                          //
           ",\"peak\":" + JsonInt(profile.PeakTemp) +                        //
           ",\"parameters\":{\"Temp1\":" + JsonInt(profile.Temp1) +          //
           ",\"Time1\":" + JsonInt(profile.Time1) +                          //
           ",\"Temp2\":" + JsonInt(profile.Temp2) +                          //
           ",\"Time2\":" + JsonInt(profile.Time2) +                          //
           ",\"Temp3\":" + JsonInt(profile.Temp3) +                          //
           ",\"Time3\":" + JsonInt(profile.Time3) + "}" +                    //
           ",\"limits\":{\"liquidus\":" + JsonInt(limits.Liquidus) +         //
           ",\"soak_low\":" + JsonInt(limits.SoakLow) +                      //
           ",\"soak_high\":" + JsonInt(limits.SoakHigh) +                    //
           ",\"window\":" + JsonInt(limits.Window) + "}" +                   //
           ",\"length\":" + JsonInt(report.Channel1.Length) +                //
           ",\"channel1\":" + ChannelJson(report.Channel1) +                 //
           ",\"channel2\":" + JsonOptional(report.Channel2, ChannelJson) + "}\n";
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

std::string JsonString(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out = "\"";
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c < 0x20) {
            out += "\\u00";
            out += kHex[c >> 4];
            out += kHex[c & 0x0F];
        } else if (c >= 0x80) {
            const std::size_t length = Utf8SequenceLength(text.substr(i));
            out += length == 0 ? std::string_view("\xEF\xBF\xBD") : text.substr(i, length);
            i += length == 0 ? 1 : length;
            continue;
        } else {
            out += static_cast<char>(c);
        }
        ++i;
    }
    return out + "\"";
}

std::string JsonNumber(double value) {
    if (!std::isfinite(value)) {
        return "null";
    }
    char text[64];
    const auto result = std::to_chars(std::begin(text), std::end(text), value);
    return std::string(text, result.ptr);
}

}  // namespace core::analysis
