/*
 * Builds the texts that reports, tables and pictures show, in the reader's language. An English
 * pattern goes through Say, which asks the translator for its translation and lets
 * FillPlaceholders put the arguments in place of %1 to %9. Longer texts are composed from shorter
 * ones already translated, such as a figure with its unit inside a range or verdict. The number
 * helpers and DisplayWidth stand apart from translation; the latter measures finished text for
 * aligned columns.
 */
#include "analysis/run_texts.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <utility>
#include <vector>

#include "analysis/check.h"
#include "analysis/process_window.h"
#include "state/int_text.h"

namespace core::analysis {

namespace {

// Hands each pattern back as it is, so the untranslated tool takes the same path through Say as a
// translated one.
class English final : public Translator {
public:
    std::string Translate(std::string_view, const char* text) const override { return text; }
};

}  // namespace

// Fixed notation with "." as the mark in any locale: 1.5 with two decimals is "1.50". A number too
// long for the 64 characters fails in to_chars and becomes "n/a".
std::string DecimalText(double value, int decimals) {
    std::array<char, 64> buffer{};
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, decimals);
    return result.ec == std::errc() ? std::string(buffer.data(), result.ptr) : std::string("n/a");
}

// 5 gives "+5" and 0 gives "0"; a negative number brings its own minus.
std::string SignedText(std::int64_t value) { return (value > 0 ? "+" : "") + IntToStr(value); }

namespace {

constexpr std::string_view kCelsius = "°C";
// Figure recognises slopes by comparing against this text, so it must equal the unit of MaxRise
// and MaxFall in kStatisticNames, or they lose their two fixed decimals.
constexpr std::string_view kSlope = "°C/s";

// The English text is also what the translator looks up, so "statistic" and "Statistic" can be
// translated differently, while words with the same text here, such as WindowColumn and
// TrendWindow, share one translation.
const char* WordText(RunWord word) {
    switch (word) {
        case RunWord::NotAvailable: return KORVALEN_TEXT("RunTexts", "n/a");
        case RunWord::Pass: return KORVALEN_TEXT("RunTexts", "PASS");
        case RunWord::Fail: return KORVALEN_TEXT("RunTexts", "FAIL");
        case RunWord::In: return KORVALEN_TEXT("RunTexts", "in");
        case RunWord::Out: return KORVALEN_TEXT("RunTexts", "out");
        case RunWord::Running: return KORVALEN_TEXT("RunTexts", "Running");
        case RunWord::Finished: return KORVALEN_TEXT("RunTexts", "Finished");
        case RunWord::NotPresent: return KORVALEN_TEXT("RunTexts", "not present");
        case RunWord::StatisticColumn: return KORVALEN_TEXT("RunTexts", "statistic");
        case RunWord::ChannelColumn: return KORVALEN_TEXT("RunTexts", "channel");
        case RunWord::ValueColumn: return KORVALEN_TEXT("RunTexts", "value");
        case RunWord::WindowColumn: return KORVALEN_TEXT("RunTexts", "window");
        case RunWord::ShareColumn: return KORVALEN_TEXT("RunTexts", "share");
        case RunWord::Start: return KORVALEN_TEXT("RunTexts", "start");
        case RunWord::CountAndPeak: return KORVALEN_TEXT("RunTexts", "count, peak");
        case RunWord::Parameters1: return KORVALEN_TEXT("RunTexts", "Temp1, Time1");
        case RunWord::Parameters2: return KORVALEN_TEXT("RunTexts", "Temp2, Time2");
        case RunWord::Parameters3: return KORVALEN_TEXT("RunTexts", "Temp3, Time3");
        case RunWord::Length: return KORVALEN_TEXT("RunTexts", "length");
        case RunWord::LongestAbove: return KORVALEN_TEXT("RunTexts", "longest above");
        case RunWord::WarningsHeading: return KORVALEN_TEXT("RunTexts", "warnings");
        case RunWord::NoWarnings: return KORVALEN_TEXT("RunTexts", "warnings  none");
        case RunWord::ReportWarnings: return KORVALEN_TEXT("RunTexts", "Warnings");
        case RunWord::ReportNone: return KORVALEN_TEXT("RunTexts", "none");
        case RunWord::StatisticHeading: return KORVALEN_TEXT("RunTexts", "Statistic");
        case RunWord::ChannelHeading: return KORVALEN_TEXT("RunTexts", "Channel");
        case RunWord::ValueHeading: return KORVALEN_TEXT("RunTexts", "Value");
        case RunWord::WindowHeading: return KORVALEN_TEXT("RunTexts", "Window");
        case RunWord::ShareHeading: return KORVALEN_TEXT("RunTexts", "Share used");
        case RunWord::InOutHeading: return KORVALEN_TEXT("RunTexts", "In/out");
        case RunWord::NoWindowChecked: return KORVALEN_TEXT("RunTexts", "No process window checked");
        case RunWord::TimeAxis: return KORVALEN_TEXT("RunTexts", "Time (s)");
        case RunWord::TemperatureAxis: return KORVALEN_TEXT("RunTexts", "Temperature (°C)");
        case RunWord::ReportTitle: return KORVALEN_TEXT("RunTexts", "Profile report");
        case RunWord::ReferenceLead: return KORVALEN_TEXT("RunTexts", "Reference ");
        case RunWord::NotAligned: return KORVALEN_TEXT("RunTexts", "not aligned");
        case RunWord::NotAlignedWithFirst: return KORVALEN_TEXT("RunTexts", "not aligned with the first run");
        case RunWord::AlignedWithIt: return KORVALEN_TEXT("RunTexts", "the runs are aligned with it");
        case RunWord::TrendRun: return KORVALEN_TEXT("RunTexts", "run");
        case RunWord::TrendRunAxis: return KORVALEN_TEXT("RunTexts", "Run");
        case RunWord::TrendMean: return KORVALEN_TEXT("RunTexts", "mean");
        case RunWord::TrendSpread: return KORVALEN_TEXT("RunTexts", "mean ± 3 sd");
        case RunWord::TrendWindow: return KORVALEN_TEXT("RunTexts", "window");
        case RunWord::TrendOutOfWindow: return KORVALEN_TEXT("RunTexts", "out of window");
        case RunWord::TrendRuleBroken: return KORVALEN_TEXT("RunTexts", "breaks a rule");
        case RunWord::TrendNoRuleBroken: return KORVALEN_TEXT("RunTexts", "no rule broken");
        case RunWord::Pwi: return KORVALEN_TEXT("RunTexts", "PWI");
        case RunWord::Unreadable: return KORVALEN_TEXT("RunTexts", "unreadable");
        case RunWord::SoakBandName: return KORVALEN_TEXT("RunTexts", "Soak band");
        case RunWord::PeakWindowName: return KORVALEN_TEXT("RunTexts", "Peak window");
        case RunWord::LiquidusName: return KORVALEN_TEXT("RunTexts", "Liquidus");
    }
    // Reached only by a value that is none of the enumerators; the switch has no default, which
    // lets a compiler point out a forgotten one.
    return KORVALEN_TEXT("RunTexts", "n/a");
}

// Capitalised forms for headings, separate from the lower-case labels in kStatisticNames. The
// probe difference leaves the switch and takes the last return, as would an unknown value.
const char* HeadingText(Statistic statistic) {
    switch (statistic) {
        case Statistic::PreheatTime: return KORVALEN_TEXT("RunTexts", "Preheat time");
        case Statistic::TimeAboveLiquidus: return KORVALEN_TEXT("RunTexts", "Time above liquidus");
        case Statistic::Peak: return KORVALEN_TEXT("RunTexts", "Peak");
        case Statistic::MaxRise: return KORVALEN_TEXT("RunTexts", "Max rise");
        case Statistic::MaxFall: return KORVALEN_TEXT("RunTexts", "Max fall");
        case Statistic::ProbeDifference: break;
    }
    return KORVALEN_TEXT("RunTexts", "Probe difference");
}

}  // namespace

// Built on the first call and kept until the program ends, so the default RunTexts and ToolTexts
// can hold its address.
const Translator& EnglishTexts() {
    static const English english;
    return english;
}

// One pass over the pattern; inserted texts are not searched again, so a run or window name
// containing "%1" appears as written. A translation may use the placeholders in another order or
// more than once.
std::string FillPlaceholders(std::string_view pattern, std::initializer_list<std::string_view> texts) {
    std::string filled;
    filled.reserve(pattern.size() + 16 * texts.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // Exactly one digit is read, so "%10" is %1 followed by "0". The length test keeps a "%"
        // at the very end from reading past the pattern.
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const auto index = static_cast<std::size_t>(pattern[i + 1] - '1');
            if (index < texts.size()) {
                filled += texts.begin()[index];
                // Steps over the digit; the loop's own increment then steps past it to the next
                // character.
                ++i;
                continue;
            }
        }
        // Also takes a "%" without a digit, or with a number that has no text: in "%1 %" the last
        // sign stays as the percent sign.
        filled += pattern[i];
    }
    return filled;
}

namespace {

// The code point of the UTF-8 sequence at text[i], and where the next one
// starts; a byte that begins no sequence, and a sequence cut short, stand
// for one replacement character, as a terminal shows them.
std::pair<char32_t, std::size_t> CodePointAt(std::string_view text, std::size_t i) {
    // char may be signed; without the cast a byte such as 0xC2 could be negative and pass the test
    // for values below 0x80.
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    // The high bits of the first byte give the length. Plain ASCII, a stray continuation byte and
    // an impossible lead all fall to 1, and the next step tells them apart.
    const std::size_t length = (lead & 0xE0) == 0xC0   ? 2
                               : (lead & 0xF0) == 0xE0 ? 3
                               : (lead & 0xF8) == 0xF0 ? 4
                                                       : 1;
    if (length == 1) {
        return {lead < 0x80 ? lead : 0xFFFD, i + 1};
    }
    // Keeps the payload bits of the first byte: 5, 4 or 3 for lengths 2, 3 and 4. For "°" (C2 B0)
    // that is 2, and the next byte's 0x30 makes it 0xB0.
    char32_t point = lead & (0x7F >> length);
    std::size_t k = i + 1;
    for (; k < i + length; ++k) {
        // The byte that breaks the sequence is not consumed: after E2 82 the letter "A" is read
        // again as itself, giving one replacement character and one "A".
        if (k >= text.size() || (byte(k) & 0xC0) != 0x80) {
            return {0xFFFD, k};
        }
        point = (point << 6) | (byte(k) & 0x3F);
    }
    return {point, k};
}

// East Asian Wide and Fullwidth (Unicode's EastAsianWidth W and F): Hangul
// Jamo, the CJK symbols, kana and ideographs, Hangul syllables, the
// compatibility ideographs, the vertical and small forms, the full-width
// forms, the pictographs, the supplementary ideographs.
bool IsWide(char32_t c) {
    // Both ends of each range count. U+303F is taken out because it lies among the CJK symbols but
    // is a narrow character.
    return (c >= 0x1100 && c <= 0x115F) || c == 0x2329 || c == 0x232A || (c >= 0x2E80 && c <= 0xA4CF && c != 0x303F) ||
           (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE10 && c <= 0xFE19) ||
           (c >= 0xFE30 && c <= 0xFE6F) || (c >= 0xFF00 && c <= 0xFF60) || (c >= 0xFFE0 && c <= 0xFFE6) ||
           (c >= 0x1F300 && c <= 0x1F64F) || (c >= 0x1F900 && c <= 0x1F9FF) || (c >= 0x20000 && c <= 0x2FFFD) ||
           (c >= 0x30000 && c <= 0x3FFFD);
}

}  // namespace

// Columns a text takes on a terminal: 2 for a wide character, 1 for any other, replacement
// characters included. "°C" is 3 bytes and 2 columns, "温度" is 6 bytes and 4 columns.
std::size_t DisplayWidth(std::string_view text) {
    std::size_t width = 0;
    // No increment here: CodePointAt returns a position at least one byte further on, so the loop
    // ends even on malformed text.
    for (std::size_t i = 0; i < text.size();) {
        const auto [point, next] = CodePointAt(text, i);
        width += IsWide(point) ? 2 : 1;
        i = next;
    }
    return width;
}

RunTexts::RunTexts() : translator_(&EnglishTexts()) {}
// Only the address is kept, so the translator must outlive this object and its copies.
RunTexts::RunTexts(const Translator& translator) : translator_(&translator) {}

// The patterns passed here must be zero-terminated, since the translator takes a plain character
// pointer. The arguments are views, but the result is a new string, so temporaries built in the
// call may be passed.
std::string RunTexts::Say(const char* text, std::initializer_list<std::string_view> texts) const {
    return FillPlaceholders(translator_->Translate(kTextContext, text), texts);
}

ToolTexts::ToolTexts() : translator_(&EnglishTexts()) {}
ToolTexts::ToolTexts(const Translator& translator) : translator_(&translator) {}

// The same steps as RunTexts::Say under another context, which lets a translator keep the two sets
// of texts apart.
std::string ToolTexts::Say(const char* text, std::initializer_list<std::string_view> texts) const {
    return FillPlaceholders(translator_->Translate(kToolTextContext, text), texts);
}

std::string RunTexts::Word(RunWord word) const { return Say(WordText(word)); }

// ---- figures ----

std::string RunTexts::Figure(double value, std::string_view unit) const {
    // Slopes get two decimals so that they line up and do not show long fractions; other units get
    // the shortest text. 1.5 is "1.50 °C/s", while 217 is "217 °C".
    return Say(KORVALEN_TEXT("RunTexts", "%1 %2"), {unit == kSlope ? DecimalText(value, 2) : NumberText(value), unit});
}

std::string RunTexts::Value(Statistic statistic, double value) const { return Figure(value, NameOf(statistic).Unit); }

std::string RunTexts::Temperature(std::int64_t degrees) const { return Figure(static_cast<double>(degrees), kCelsius); }

std::string RunTexts::Seconds(std::int64_t seconds) const { return Figure(static_cast<double>(seconds), "s"); }

// Turns a percentage into whole-number text; sign asks for a "+" before positive shares. The steps
// keep the rounded text from contradicting the exact value.
std::string RunTexts::Share(double share, bool sign) const {
    // Must come first: NaN would pass through the rounding and has no integer to be cast to.
    if (std::isnan(share)) {
        return Word(RunWord::NotAvailable);
    }
    // The cap makes the later cast to a 64-bit integer valid even for infinity; its exact size
    // does not show, as larger shares end in the "> %1 %" form.
    double whole = std::round(std::min(std::abs(share), 1e15));
    // A share just over the limit must not read as 100: 100.3 rounds to 100 and is shown as 101,
    // while exactly 100 stays 100.
    if (std::abs(share) > 100 && whole <= 100) {
        whole = 101;
    }
    // Decided after rounding, so -0.4 is shown as "0 %" and not as "-0 %".
    const bool negative = share < 0 && whole > 0;
    // Beyond kMostPercent only the bound is given. With a sign, a negative share is turned round
    // to "< -" and the bound.
    if (whole > kMostPercent) {
        const std::string most = IntToStr(static_cast<std::int64_t>(kMostPercent));
        return negative && sign ? Say(KORVALEN_TEXT("RunTexts", "< %1 %"), {"-" + most})
                                : Say(KORVALEN_TEXT("RunTexts", "> %1 %"), {most});
    }
    const std::string lead = negative ? "-" : sign && whole > 0 ? "+" : "";
    return Say(KORVALEN_TEXT("RunTexts", "%1 %"), {lead + IntToStr(static_cast<std::int64_t>(whole))});
}

// An absent PWI and one that is NaN both read "n/a"; a positive one carries no "+".
std::string RunTexts::PwiFigure(const std::optional<double>& pwi) const {
    return pwi ? Share(*pwi, false) : Word(RunWord::NotAvailable);
}

std::string RunTexts::Pwi(const std::optional<double>& pwi) const {
    return Say(KORVALEN_TEXT("RunTexts", "PWI %1"), {PwiFigure(pwi)});
}

std::string RunTexts::RangeOf(const Range& range, std::string_view unit) const {
    // The unit stands once, after the upper end, and both ends use the shortest number text: slope
    // limits read "1 to 3 °C/s", without the two decimals Figure gives.
    return Say(KORVALEN_TEXT("RunTexts", "%1 to %2 %3"), {NumberText(range.Low), NumberText(range.High), unit});
}

std::string RunTexts::WindowSettings(std::int64_t liquidus, const Range& soak, std::int64_t window) const {
    // Each part is finished text with its unit: "liquidus 217 °C, soak band 150 to 200 °C, slope
    // window 10 s".
    return Say(KORVALEN_TEXT("RunTexts", "liquidus %1, soak band %2, slope window %3"),
               {Temperature(liquidus), RangeOf(soak, kCelsius), Seconds(window)});
}

// ---- statistics and channels ----

std::string RunTexts::Label(Statistic statistic) const {
    // The names' labels are marked where they are written (process_window.h).
    return Say(NameOf(statistic).Label.data());
}

std::string RunTexts::Heading(Statistic statistic) const { return Say(HeadingText(statistic)); }

// Channel 0 stands for a figure of the whole run, the probe difference, which comes from both
// probes and is therefore shown as "1, 2".
std::string RunTexts::Channel(int channel) const {
    return channel == 0 ? Say(KORVALEN_TEXT("RunTexts", "1, 2")) : IntToStr(channel);
}

// In running text channel 0 is called "run", unlike the "1, 2" that Channel gives for a table
// column.
std::string RunTexts::ChannelName(int channel) const {
    return channel == 0 ? Say(KORVALEN_TEXT("RunTexts", "run"))
                        : Say(KORVALEN_TEXT("RunTexts", "channel %1"), {IntToStr(channel)});
}

// ---- why a figure is missing ----

std::string RunTexts::NoReadings() const { return Say(KORVALEN_TEXT("RunTexts", "no readings")); }

std::string RunTexts::NeverReaches(std::int64_t degrees) const {
    return Say(KORVALEN_TEXT("RunTexts", "never reaches %1"), {Temperature(degrees)});
}

std::string RunTexts::NoSlope(std::int64_t window) const {
    // Names the window's length, since that setting decides whether the run is long enough: "the
    // 10 s slope window".
    return Say(KORVALEN_TEXT("RunTexts", "no slope: the run is not longer than the %1 slope window"),
               {Seconds(window)});
}

std::string RunTexts::NoChannel2() const { return Say(KORVALEN_TEXT("RunTexts", "channel 2 not present")); }

std::string RunTexts::NotOneChannel() const {
    return Say(KORVALEN_TEXT("RunTexts", "not a statistic of one channel"));
}

std::string RunTexts::ReferenceNeverReaches(std::int64_t degrees) const {
    return Say(KORVALEN_TEXT("RunTexts", "the reference never reaches %1"), {Temperature(degrees)});
}

// Worded for a run that may still get there, where NeverReaches states a final result.
std::string RunTexts::NotYetAt(std::int64_t degrees) const {
    return Say(KORVALEN_TEXT("RunTexts", "not yet at %1"), {Temperature(degrees)});
}

std::string RunTexts::ReferenceWithoutChannel2() const {
    return Say(KORVALEN_TEXT("RunTexts", "the reference has no channel 2"));
}

std::string RunTexts::ForecastFrom(std::int64_t readings) const {
    return Say(KORVALEN_TEXT("RunTexts", "forecast from %1 readings after the alignment"), {IntToStr(readings)});
}

std::string RunTexts::NoAlignment() const { return Say(KORVALEN_TEXT("RunTexts", "no alignment")); }
std::string RunTexts::NotForecast() const { return Say(KORVALEN_TEXT("RunTexts", "not forecast")); }
std::string RunTexts::NoReference() const { return Say(KORVALEN_TEXT("RunTexts", "no reference")); }

// ---- verdicts ----

std::string RunTexts::InOrOut(bool in) const { return Word(in ? RunWord::In : RunWord::Out); }

// An empty reason falls back to the plain word, so no empty brackets appear.
std::string RunTexts::InOrOut(bool in, const std::string& why) const {
    if (why.empty()) {
        return InOrOut(in);
    }
    return in ? Say(KORVALEN_TEXT("RunTexts", "in (%1)"), {why}) : Say(KORVALEN_TEXT("RunTexts", "out (%1)"), {why});
}

// The worst line has complete patterns of its own, not a word added to "in" or "out", so a
// translation can arrange it freely.
std::string RunTexts::LineVerdict(bool in, bool worst) const {
    if (!worst) {
        return InOrOut(in);
    }
    return in ? Say(KORVALEN_TEXT("RunTexts", "in, worst")) : Say(KORVALEN_TEXT("RunTexts", "out, worst"));
}

// Takes a finished verdict and adds the marker after it; the two blanks belong to the pattern, and
// a translation has to keep them for the same spacing.
std::string RunTexts::Worst(const std::string& verdict) const {
    return Say(KORVALEN_TEXT("RunTexts", "%1  <- worst"), {verdict});
}

std::string RunTexts::PassOrFail(bool pass) const { return Word(pass ? RunWord::Pass : RunWord::Fail); }

std::string RunTexts::CheckAgainst(const std::string& window) const {
    return Say(KORVALEN_TEXT("RunTexts", "check against %1"), {window});
}

// Pass comes from the caller and is not derived from the PWI here, so the two must come from the
// same check. An absent PWI still gives a full line, "PWI n/a  FAIL".
std::string RunTexts::CheckVerdict(const std::optional<double>& pwi, bool pass) const {
    return pass ? Say(KORVALEN_TEXT("RunTexts", "PWI %1  PASS"), {PwiFigure(pwi)})
                : Say(KORVALEN_TEXT("RunTexts", "PWI %1  FAIL"), {PwiFigure(pwi)});
}

std::string RunTexts::FinalVerdict(const std::optional<double>& pwi, bool pass) const {
    return pass ? Say(KORVALEN_TEXT("RunTexts", "PASS, PWI %1"), {PwiFigure(pwi)})
                : Say(KORVALEN_TEXT("RunTexts", "FAIL, PWI %1"), {PwiFigure(pwi)});
}

// The same figures as FinalVerdict, worded as a forecast while the run goes on.
std::string RunTexts::ExpectedVerdict(const std::optional<double>& pwi, bool pass) const {
    return pass ? Say(KORVALEN_TEXT("RunTexts", "Running: expected PASS, PWI %1"), {PwiFigure(pwi)})
                : Say(KORVALEN_TEXT("RunTexts", "Running: expected FAIL, PWI %1"), {PwiFigure(pwi)});
}

// The caller decides whether the value lies above or below; it is not compared with the limits
// here. A peak of 250 at second 180 gives "FAIL at 180 s: peak 250 °C above 235 to 245 °C".
std::string RunTexts::EarlyFail(Statistic statistic, std::int64_t second, double value, const Range& limits,
                                bool above) const {
    const std::string limitsText = RangeOf(limits, NameOf(statistic).Unit);
    return above ? Say(KORVALEN_TEXT("RunTexts", "FAIL at %1 s: %2 %3 above %4"),
                       {IntToStr(second), Label(statistic), Value(statistic, value), limitsText})
                 : Say(KORVALEN_TEXT("RunTexts", "FAIL at %1 s: %2 %3 below %4"),
                       {IntToStr(second), Label(statistic), Value(statistic, value), limitsText});
}

// Lists the statistics that are out, each with its channels, in the order of kStatisticNames
// whatever the order of the check's lines. Empty when no line is out.
std::string RunTexts::OutList(const RunCheck& check) const {
    // Adds one item at a time through a translated pattern, so the separator too can follow the
    // language. The first item is taken alone, without a comma.
    const auto join = [this](const std::string& list, const std::string& next) {
        return list.empty() ? next : Say(KORVALEN_TEXT("RunTexts", "%1, %2"), {list, next});
    };
    std::string list;
    for (const StatisticName& name : kStatisticNames) {
        std::vector<int> channels;
        for (const CheckLine& line : check.Lines) {
            if (line.Of == name.Of && !line.In) {
                channels.push_back(line.Channel);
            }
        }
        if (channels.empty()) {
            continue;
        }
        std::string numbers;
        for (const int channel : channels) {
            numbers = join(numbers, Channel(channel));
        }
        // Peak out on channel 2 reads "peak (channel 2)", max rise out on both "max rise (channels
        // 1, 2)". The probe difference has one line, channel 0, but its number text is already "1,
        // 2", so it needs the plural.
        list = join(list, channels.size() == 1 && channels.front() != 0
                              ? Say(KORVALEN_TEXT("RunTexts", "%1 (channel %2)"), {Label(name.Of), numbers})
                              : Say(KORVALEN_TEXT("RunTexts", "%1 (channels %2)"), {Label(name.Of), numbers}));
    }
    return list;
}

// The last argument is a finished list such as OutList gives; it is inserted as it stands.
std::string RunTexts::OutOfWindow(const std::string& run, const std::string& window, const std::string& out) const {
    return Say(KORVALEN_TEXT("RunTexts", "%1: FAIL against %2: %3"), {run, window, out});
}

// ---- warnings ----

std::string RunTexts::DeviationWarning(int channel, std::int64_t degrees, bool below, std::int64_t second) const {
    // The direction is carried by the wording, so degrees is meant as the size of the deviation:
    // "channel 1 8 °C below the reference from 95 s".
    return below ? Say(KORVALEN_TEXT("RunTexts", "%1 %2 below the reference from %3 s"),
                       {ChannelName(channel), Temperature(degrees), IntToStr(second)})
                 : Say(KORVALEN_TEXT("RunTexts", "%1 %2 above the reference from %3 s"),
                       {ChannelName(channel), Temperature(degrees), IntToStr(second)});
}

std::string RunTexts::MoreWarnings(std::size_t more) const {
    return Say(KORVALEN_TEXT("RunTexts", "… and %1 more"), {IntToStr(static_cast<std::int64_t>(more))});
}

// ---- the comparison with a reference ----

std::string RunTexts::AlignmentSetting(const std::optional<std::int32_t>& temperature) const {
    // Without an alignment temperature the runs are compared by seconds since their start, and the
    // text says so.
    return temperature ? Say(KORVALEN_TEXT("RunTexts", "aligned at %1"), {Temperature(*temperature)})
                       : Say(KORVALEN_TEXT("RunTexts", "not aligned, seconds from the start"));
}

// ---- pictures ----

std::string RunTexts::LegendStamp(const std::string& date, const std::string& time, int channel) const {
    // The two leading blanks are part of the pattern and set the stamp off from what stands before
    // it. Channel 0 leaves the channel out.
    return channel == 0 ? Say(KORVALEN_TEXT("RunTexts", "  %1 %2"), {date, time})
                        : Say(KORVALEN_TEXT("RunTexts", "  %1 %2 (channel %3)"), {date, time, IntToStr(channel)});
}

std::string RunTexts::LegendNote(const std::string& stamp, const std::string& note) const {
    return Say(KORVALEN_TEXT("RunTexts", "%1: %2"), {stamp, note});
}

std::string RunTexts::ReportWindow(const std::string& name, std::int64_t liquidus, const Range& soak) const {
    return Say(KORVALEN_TEXT("RunTexts", "Window %1: liquidus %2, soak band %3"),
               {name, Temperature(liquidus), RangeOf(soak, kCelsius)});
}

// Capitalised, and so a separate text from the "channel %1" of ChannelName.
std::string RunTexts::ChartChannel(int channel) const {
    return Say(KORVALEN_TEXT("RunTexts", "Channel %1"), {IntToStr(channel)});
}

std::string RunTexts::ProbeCurve(int channel) const {
    return Say(KORVALEN_TEXT("RunTexts", "Probe %1"), {IntToStr(channel)});
}

std::string RunTexts::LiquidusLine(std::int64_t degrees) const {
    return Say(KORVALEN_TEXT("RunTexts", "Liquidus %1"), {Temperature(degrees)});
}

std::string RunTexts::SoakBand(const Range& soak) const {
    return Say(KORVALEN_TEXT("RunTexts", "Soak band %1"), {RangeOf(soak, kCelsius)});
}

std::string RunTexts::PeakWindow(const Range& peak) const {
    return Say(KORVALEN_TEXT("RunTexts", "Peak window %1"), {RangeOf(peak, kCelsius)});
}

std::string RunTexts::Parameter(std::string_view name, std::int64_t value, std::string_view unit) const {
    // The name goes in untranslated, and the pattern is the one Figure uses, so both share a
    // translation: "Temp1 150 °C".
    return Say(KORVALEN_TEXT("RunTexts", "%1 %2"), {name, Figure(static_cast<double>(value), unit)});
}

// Gives only a number in place of a value; Note writes the reason under the same number, so the
// caller must pass both the same one: "n/a (2)" and "(2) no readings".
std::string RunTexts::NoValue(std::size_t note) const {
    return Say(KORVALEN_TEXT("RunTexts", "n/a (%1)"), {IntToStr(static_cast<std::int64_t>(note))});
}

std::string RunTexts::Note(std::size_t note, const std::string& why) const {
    return Say(KORVALEN_TEXT("RunTexts", "(%1) %2"), {IntToStr(static_cast<std::int64_t>(note)), why});
}

// ---- the statistics table ----

std::string RunTexts::PeakAt(std::int64_t degrees, std::int64_t second) const {
    return Say(KORVALEN_TEXT("RunTexts", "%1 at %2"), {Temperature(degrees), Seconds(second)});
}

std::string RunTexts::AboveLiquidus(std::int64_t liquidus) const {
    // Used as a label for the time spent above the liquidus, so it names the temperature and not
    // the seconds.
    return Say(KORVALEN_TEXT("RunTexts", "above %1"), {Temperature(liquidus)});
}

std::string RunTexts::PreheatBand(const Range& soak) const {
    return Say(KORVALEN_TEXT("RunTexts", "preheat %1"), {RangeOf(soak, kCelsius)});
}

std::string RunTexts::InBand(const Range& soak) const {
    return Say(KORVALEN_TEXT("RunTexts", "in band %1"), {RangeOf(soak, kCelsius)});
}

std::string RunTexts::MaxRiseOver(std::int64_t window) const {
    return Say(KORVALEN_TEXT("RunTexts", "max rise (%1)"), {Seconds(window)});
}

std::string RunTexts::MaxFallOver(std::int64_t window) const {
    return Say(KORVALEN_TEXT("RunTexts", "max fall (%1)"), {Seconds(window)});
}

std::string RunTexts::CountAndPeak(std::int64_t count, std::int64_t peak) const {
    // Marked "as stored" because these come from the run's header and may differ from what the
    // readings give.
    return Say(KORVALEN_TEXT("RunTexts", "%1, %2 (as stored)"), {IntToStr(count), Temperature(peak)});
}

std::string RunTexts::TemperatureAndTime(std::int64_t degrees, std::int64_t seconds) const {
    // Shares its pattern with the lists in OutList, so one translation serves both: "150 °C, 90
    // s".
    return Say(KORVALEN_TEXT("RunTexts", "%1, %2"), {Temperature(degrees), Seconds(seconds)});
}

}  // namespace core::analysis
