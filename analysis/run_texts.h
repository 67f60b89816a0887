// Every text a user reads about a run, composed in one place: figures,
// shares, limits and ranges, channels, the reasons a figure is missing,
// verdicts, warnings, the lines of the comparison with a reference, the
// pictures' headings and legends. The terminal's tables, the JSON's text
// fields, the report, the overlay, the trend and the windows take their
// words from here, so a figure reads the same wherever it appears.
//
// Ready for translation:
// - Each sentence is one template with numbered placeholders %1 … %9 (the
//   figures, names and shorter texts put into it), never a sentence glued
//   from pieces. A translator may move the placeholders.
// - Every template is marked KORVALEN_TEXT("RunTexts", "…"); Qt's lupdate
//   collects them when told `-tr-function-alias
//   QT_TRANSLATE_NOOP+=KORVALEN_TEXT`. The context is always "RunTexts"
//   (the mark refuses any other at compile time), the one the translator
//   is asked with.
// - RunTexts composes through a Translator. The default is English, the
//   templates as written; a Qt side hands in one that asks
//   QCoreApplication::translate.
// - The history tool's own texts (its help, what it says of a command line,
//   an output or a file it skips) have a context of their own,
//   "HistoryTool": marked KORVALEN_TOOL_TEXT("HistoryTool", "…"), which
//   refuses any other context and which lupdate reads as QT_TRANSLATE_NOOP
//   too, and composed by ToolTexts through the same Translator.
// - Numbers are written with "." as decimal mark whatever the language: the
//   terminal's output never passes through a locale.
//
// The chosen words: a probe is a "channel"; a statistic of both channels
// (the probe difference) is on channels "1, 2"; a range reads "230 to 250
// °C", "-6 to -1 °C/s" (limits to their shortest digits); a share beyond
// ±999 % reads "> 999 %" or "< -999 %".
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace core::analysis {

inline constexpr std::string_view kTextContext = "RunTexts";
inline constexpr std::string_view kToolTextContext = "HistoryTool";

// The mark's value: the template itself, once its context is the one the
// mark stands for.
consteval const char* MarkedText(std::string_view context, std::string_view markContext, const char* text) {
    if (context != markContext) {
        throw "KORVALEN_TEXT: a run's text has the context \"RunTexts\", the history tool's \"HistoryTool\"";
    }
    return text;
}

}  // namespace core::analysis

// A template for translation (see above): a run's text, and the history
// tool's.
#define KORVALEN_TEXT(context, text) (::core::analysis::MarkedText(context, ::core::analysis::kTextContext, text))
#define KORVALEN_TOOL_TEXT(context, text) \
    (::core::analysis::MarkedText(context, ::core::analysis::kToolTextContext, text))

namespace core::analysis {

enum class Statistic;
struct Range;
struct RunCheck;
struct RunWarning;
struct ProbeDeviation;
struct ReferenceComparison;
struct LiveSettings;
struct ForecastFit;
struct TrendColumn;

// The reader's language.
class Translator {
public:
    virtual ~Translator() = default;
    // The marked template `text` in the reader's language, with the same
    // placeholders.
    virtual std::string Translate(std::string_view context, const char* text) const = 0;
};

// The templates as written.
const Translator& EnglishTexts();

// A number with `decimals` after the ".", whatever the locale; "n/a" for what
// does not fit.
std::string DecimalText(double value, int decimals);
// "+20", "0", "-20".
std::string SignedText(std::int64_t value);

// `pattern` with %1 … %9 replaced by the texts given, all in one pass (a
// text that holds "%2" stays as it is); a "%" before anything else stays.
std::string FillPlaceholders(std::string_view pattern, std::initializer_list<std::string_view> texts);

// The columns a UTF-8 text takes on a terminal: two for an East Asian wide
// or full-width character (Han, Hangul, kana, full-width forms), one for
// any other.
std::size_t DisplayWidth(std::string_view text);

// The fixed words.
enum class RunWord {
    NotAvailable,  // "n/a"
    Pass,
    Fail,
    In,
    Out,
    Running,
    Finished,
    NotPresent,  // channel 2 in the table
    // the check's table
    StatisticColumn,
    ChannelColumn,
    ValueColumn,
    WindowColumn,
    ShareColumn,
    // the statistics table
    Start,
    CountAndPeak,
    Parameters1,
    Parameters2,
    Parameters3,
    Length,
    LongestAbove,
    // warnings
    WarningsHeading,  // "warnings", in the table
    NoWarnings,       // "warnings  none", in the table
    ReportWarnings,   // "Warnings", on the report
    ReportNone,       // "none", on the report
    // the report's table and chart
    StatisticHeading,
    ChannelHeading,
    ValueHeading,
    WindowHeading,
    ShareHeading,
    InOutHeading,
    NoWindowChecked,
    TimeAxis,
    TemperatureAxis,
    ReportTitle,
    // the overlay
    ReferenceLead,  // "Reference ", before the reference's name
    NotAligned,
    NotAlignedWithFirst,
    AlignedWithIt,  // the first run of an overlay without a reference
    // the trend
    TrendRun,        // a run's values
    TrendRunAxis,    // "Run"
    TrendMean,
    TrendSpread,     // "mean ± 3 sd"
    TrendWindow,
    TrendOutOfWindow,
    TrendRuleBroken,  // a point that breaks a Western Electric rule, in the legend
    TrendNoRuleBroken,
    Pwi,             // the PWI's label
    // the run browser: a file that cannot be read, the chart's bands by name
    Unreadable,
    SoakBandName,
    PeakWindowName,
    LiquidusName,
};

class RunTexts {
public:
    // English.
    RunTexts();
    explicit RunTexts(const Translator& translator);

    // A marked template in the reader's language, %1 … %9 filled in.
    std::string Say(const char* text, std::initializer_list<std::string_view> texts = {}) const;
    std::string Word(RunWord word) const;

    // ---- figures ----
    // "253 °C", "42 s", "3.50 °C/s": slopes to two decimals, other figures
    // to their shortest digits.
    std::string Figure(double value, std::string_view unit) const;
    std::string Value(Statistic statistic, double value) const;
    std::string Temperature(std::int64_t degrees) const;  // "217 °C"
    std::string Seconds(std::int64_t seconds) const;      // "10 s"
    // A share or a PWI as a whole percent, to the nearest ("+37 %", "-100
    // %", with `sign` a "+" before a positive one); a share past an edge
    // reads at least 101 %, so nothing out ever reads as 100 %; beyond 999 %
    // "> 999 %", a signed share below -999 % "< -999 %".
    std::string Share(double share, bool sign) const;
    std::string PwiFigure(const std::optional<double>& pwi) const;  // "64 %", "n/a"
    std::string Pwi(const std::optional<double>& pwi) const;        // "PWI 64 %", "PWI n/a"
    // "230 to 250 °C", "-6 to -1 °C/s".
    std::string RangeOf(const Range& range, std::string_view unit) const;
    // Liquidus, soak band and slope window: "liquidus 217 °C, soak band 150
    // to 200 °C, slope window 10 s".
    std::string WindowSettings(std::int64_t liquidus, const Range& soak, std::int64_t window) const;

    // ---- statistics and channels ----
    std::string Label(Statistic statistic) const;    // "time above liquidus"
    std::string Heading(Statistic statistic) const;  // "Time above liquidus"
    // A channel in a column: "1", "2", and "1, 2" for a figure of both (0,
    // the probe difference).
    std::string Channel(int channel) const;
    // "channel 1"; the run itself for 0.
    std::string ChannelName(int channel) const;

    // ---- why a figure is missing ----
    std::string NoReadings() const;
    std::string NeverReaches(std::int64_t degrees) const;  // "never reaches 200 °C"
    std::string NoSlope(std::int64_t window) const;
    std::string NoChannel2() const;
    std::string NotOneChannel() const;
    std::string ReferenceNeverReaches(std::int64_t degrees) const;
    std::string NotYetAt(std::int64_t degrees) const;  // a live run below the alignment temperature
    std::string ReferenceWithoutChannel2() const;
    std::string ForecastFrom(std::int64_t readings) const;
    std::string NoAlignment() const;
    std::string NotForecast() const;
    std::string NoReference() const;
    // "the run departs from the reference since 103 s".
    std::string Departs(std::int64_t second) const;

    // ---- verdicts ----
    std::string InOrOut(bool in) const;
    std::string InOrOut(bool in, const std::string& why) const;  // "out (no readings)" when why is given
    std::string LineVerdict(bool in, bool worst) const;          // "in", "out, worst"
    std::string Worst(const std::string& verdict) const;         // "out  <- worst"
    std::string PassOrFail(bool pass) const;
    std::string CheckAgainst(const std::string& window) const;                 // "check against sac305"
    std::string CheckVerdict(const std::optional<double>& pwi, bool pass) const;  // "PWI 64 %  PASS"
    std::string FinalVerdict(const std::optional<double>& pwi, bool pass) const;  // "PASS, PWI 64 %"
    std::string ExpectedVerdict(const std::optional<double>& pwi, bool pass) const;
    // "Running: PASS or FAIL, peak 248 ± 4 °C near the top" (or bottom);
    // channel 2's and the probe difference's statistic named with its
    // channel: "peak (channel 2) 244 ± 3 °C near the top".
    std::string EitherVerdict(Statistic statistic, int channel, double value, double uncertainty, bool top) const;
    // "Running: no forecast, <why>".
    std::string NoForecastVerdict(const std::string& why) const;
    // An expected figure with its doubt: "240 ± 3 °C", "2.10 ± 0.15 °C/s";
    // "240 °C, uncertain" when it is infinite. The doubt is rounded up.
    std::string Expected(Statistic statistic, double value, const std::optional<double>& uncertainty) const;
    // The forecast's mapping: "shift +20.3 s, stretch 1.012, offset -2.1 °C,
    // lag 1.00, residual 0.6 °C".
    std::string FitFigures(const ForecastFit& fit) const;
    // The history tool's forecast: "after 120 readings, against the
    // reference gold.txt (aligned at 100 °C, tolerance 10 °C)", "fit of
    // channel 1", its columns "so far" and "expected".
    std::string ForecastHeading(std::int64_t readings, const std::string& reference,
                                const LiveSettings& settings) const;
    std::string FitOf(int channel) const;
    std::string SoFarColumn() const;
    std::string ExpectedColumn() const;
    // "FAIL at 231 s: peak 253 °C above 230 to 250 °C".
    std::string EarlyFail(Statistic statistic, std::int64_t second, double value, const Range& limits,
                          bool above) const;
    // The statistics out: "peak (channel 2), max fall (channels 1, 2)".
    std::string OutList(const RunCheck& check) const;
    // "run.txt: FAIL against sac305: peak (channel 2)".
    std::string OutOfWindow(const std::string& run, const std::string& window, const std::string& out) const;

    // ---- warnings ----
    // "channel 1 12 °C below the reference from 143 s".
    std::string DeviationWarning(int channel, std::int64_t degrees, bool below, std::int64_t second) const;
    // "143 s  channel 1  spike"; a text that begins with its channel's name
    // is not given it again: "143 s  channel 1 12 °C below the reference
    // from 143 s".
    std::string WarningLine(const RunWarning& warning) const;
    std::string MoreWarnings(std::size_t more) const;  // "… and 3 more"

    // ---- the comparison with a reference ----
    std::string AlignmentSetting(const std::optional<std::int32_t>& temperature) const;
    // "shift +20 s", "shift 0 s (seconds from the start)", "not aligned: <why>".
    std::string Shift(const ReferenceComparison& compared, const LiveSettings& settings) const;
    // "max -12 °C at 143 s, RMS 3.4 °C", or "nothing to compare".
    std::string DeviationFigures(const std::optional<ProbeDeviation>& deviation) const;
    // "against the reference gold.txt (aligned at 100 °C, tolerance 10 °C): shift +20 s".
    std::string AgainstReference(const std::string& reference, const ReferenceComparison& compared,
                                 const LiveSettings& settings) const;
    // "channel 1  max -12 °C at 143 s, RMS 3.4 °C".
    std::string DeviationLine(int channel, const std::optional<ProbeDeviation>& deviation) const;

    // ---- pictures ----
    // The overlay's deviation: "max 0 °C at 95 s, RMS 0.0 °C, shift -20 s"
    // (no shift when it is 0).
    std::string LegendDeviation(const std::optional<ProbeDeviation>& deviation, std::int64_t shift) const;
    // A legend line's date and time, "  2008-5-12 9:41:07", with its channel
    // (not 0) when the legend shows both: "  2008-5-12 9:41:07 (channel 2)".
    std::string LegendStamp(const std::string& date, const std::string& time, int channel) const;
    // A legend line's stamp and what it says of the run: "<stamp>: <note>".
    std::string LegendNote(const std::string& stamp, const std::string& note) const;
    // The report: "Window sac305: liquidus 217 °C, soak band 150 to 200 °C",
    // the chart's lines and bands, a parameter, a missing value's note.
    std::string ReportWindow(const std::string& name, std::int64_t liquidus, const Range& soak) const;
    std::string ChartChannel(int channel) const;  // "Channel 1"
    std::string ProbeCurve(int channel) const;    // "Probe 1", in the run browser's chart
    std::string LiquidusLine(std::int64_t degrees) const;
    std::string SoakBand(const Range& soak) const;
    std::string PeakWindow(const Range& peak) const;
    std::string Parameter(std::string_view name, std::int64_t value, std::string_view unit) const;  // "Temp1 150 °C"
    std::string NoValue(std::size_t note) const;                              // "n/a (1)"
    std::string Note(std::size_t note, const std::string& why) const;         // "(1) never reaches 200 °C"
    // A trend chart's heading: "peak (°C): mean 242.00, sd 2.00, Cpk 1.33";
    // with a baseline its mean and sd: "peak (°C): baseline mean 242.00,
    // sd 2.00 (first 20 runs), Cpk 1.33".
    std::string TrendHeading(const TrendColumn& column) const;
    // A Western Electric rule (1 … 4): "rule 1: beyond 3 sd".
    std::string SpcRule(int rule) const;
    // What a statistic's rules judge by: "peak (°C): mean 242.00, sd 2.00
    // of all 30 runs", "… of the first 10 runs", or "peak (°C): no spread,
    // no rule judged".
    std::string SpcLimits(const TrendColumn& column) const;
    // A point that breaks a rule: "run 7 (a.txt): 252.4 °C, rule 1: beyond 3 sd".
    std::string SpcPoint(std::size_t run, const std::string& file, const std::string& value, int rule) const;

    // ---- the statistics table ----
    std::string PeakAt(std::int64_t degrees, std::int64_t second) const;  // "265 °C at 120 s"
    std::string AboveLiquidus(std::int64_t liquidus) const;              // "above 217 °C"
    std::string PreheatBand(const Range& soak) const;                    // "preheat 150 to 200 °C"
    std::string InBand(const Range& soak) const;                         // "in band 150 to 200 °C"
    std::string MaxRiseOver(std::int64_t window) const;                  // "max rise (10 s)"
    std::string MaxFallOver(std::int64_t window) const;
    std::string CountAndPeak(std::int64_t count, std::int64_t peak) const;  // "3, 28 °C (as stored)"
    std::string TemperatureAndTime(std::int64_t degrees, std::int64_t seconds) const;  // "150 °C, 90 s"

private:
    const Translator* translator_;
};

// The history tool's texts, marked KORVALEN_TOOL_TEXT("HistoryTool", …), in
// the reader's language.
class ToolTexts {
public:
    // English.
    ToolTexts();
    explicit ToolTexts(const Translator& translator);

    // A marked template in the reader's language, %1 … %9 filled in.
    std::string Say(const char* text, std::initializer_list<std::string_view> texts = {}) const;

private:
    const Translator* translator_;
};

}  // namespace core::analysis
