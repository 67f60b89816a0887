/*
 * Turns the split command line into one checked set of options, then carries out the single action
 * those options name. RunHistoryTool drives it: OptionsFrom reads the words and throws UsageError
 * on a bad combination, the check window is read next, and a switch on the mode hands over to the
 * function that prints or writes. The readers inside OptionsFrom share one Options value and run
 * in a fixed order, since later ones test what earlier ones stored. Files, output streams, picture
 * makers and language come in through ToolIo, and each path ends in an exit status.
 */
#include "companion/command_line.h"
#include "companion/store_runs.h"

#include <cerrno>
#include <filesystem>
#include <optional>
#include <ostream>
#include <system_error>
#include <utility>

#include "analysis/check.h"
#include "analysis/load_profile.h"
#include "analysis/process_window.h"
#include "analysis/report.h"
#include "analysis/run_summary.h"
#include "history/file_system.h"
#include "history/history_file.h"
#include "reference/run_figures.h"
#include "runsets/run_files.h"
#include "plant/cfx_messages.h"
#include "plant/outbox.h"
#include "plant/product.h"
#include "state/errors.h"
#include "state/int_text.h"

namespace companion {

namespace {

// Looks among the bare flags only, by name without the dashes. An option that carries a value is
// kept in words.Values and is not found here; use Last or ValuesOf for those.
bool Has(const CommandLineWords& words, std::string_view flag) {
    for (const std::string& given : words.Flags) {
        if (given == flag) {
            return true;
        }
    }
    return false;
}

// Keeps the order of the command line and keeps repeats. Last relies on the order to take the
// final value, and ReadMode relies on the repeats to count an output option given twice.
std::vector<std::string> ValuesOf(const CommandLineWords& words, std::string_view option) {
    std::vector<std::string> values;
    for (const auto& [name, value] : words.Values) {
        if (name == option) {
            values.push_back(value);
        }
    }
    return values;
}

// Rewraps the conversion's SystemError as a UsageError that names the option. RunHistoryTool
// catches UsageError around OptionsFrom and prints the usage text for it, so a mistyped number is
// answered like any other wrong option.
std::int32_t Number(const std::string& option, const std::string& text, const ToolTexts& texts) {
    try {
        return StrToInt(text);
    } catch (const SystemError& error) {
        throw UsageError(texts.Say(KORVALEN_TOOL_TEXT("HistoryTool", "--%1: %2"), {option, error.what()}));
    }
}

// The last of an option given more than once counts.
std::optional<std::string> Last(const CommandLineWords& words, std::string_view option) {
    const std::vector<std::string> values = ValuesOf(words, option);
    return values.empty() ? std::nullopt : std::optional<std::string>(values.back());
}

// The one output mode, of --json, --csv, --pdf, --png, --report, --overlay,
// --trend; --json beside --overlay asks for its deviations as JSON.
void ReadMode(const CommandLineWords& words, Options& options, const ToolTexts& texts) {
    // Counts the modes asked for, so that two of them can be refused at the end. Repeats count as
    // well: --csv a.csv --csv b.csv gives 2 and is an error, unlike the options read through Last.
    std::size_t modes = 0;
    if (Has(words, "json")) {
        options.Mode = Action::Json;
        ++modes;
    }
    if (Has(words, "cfx-json")) {
        options.Mode = Action::CfxJson;
        ++modes;
    }
    // --json has been read before this loop, because --overlay and --trend look for it in
    // options.Mode and take it over.
    for (const auto& [option, mode] :
         {std::pair{"csv", Action::Csv}, std::pair{"pdf", Action::Pdf}, std::pair{"png", Action::Png},
          std::pair{"report", Action::Report}, std::pair{"overlay", Action::Overlay}, std::pair{"trend", Action::Trend}}) {
        for (const std::string& output : ValuesOf(words, option)) {
            const bool takesJson = mode == Action::Overlay || mode == Action::Trend;
            options.Json = options.Json || (takesJson && options.Mode == Action::Json);
            // Takes back the count that --json added, and must run before Mode is overwritten. For
            // --json --overlay a.png the count goes 1, 0, 1 and passes with Json set. For --json
            // --csv a.csv it goes 1, 2 and is refused. The unsigned count cannot drop below zero
            // here, since Mode is Json only after --json was counted.
            modes -= takesJson && options.Mode == Action::Json ? 1 : 0;
            options.Mode = mode;
            options.Output = output;
            ++modes;
        }
    }
    // With no mode option at all the count is 0 and Mode keeps the value Options starts with.
    if (modes > 1) {
        throw UsageError(texts.Say(
            Has(words, "cfx-json")
                ? KORVALEN_TOOL_TEXT("HistoryTool",
                                     "only one of --json, --cfx-json, --csv, --pdf, --png, --report, --overlay, --trend")
                : KORVALEN_TOOL_TEXT("HistoryTool",
                                     "only one of --json, --csv, --pdf, --png, --report, --overlay, --trend")));
    }
}

// These three modes choose their format from the output's name and accept more than one run,
// unlike --csv, --pdf and --png.
bool IsPicture(Action mode) { return mode == Action::Report || mode == Action::Overlay || mode == Action::Trend; }

// The pictures' output format from its name, the overlay's reference, the
// channels.
void ReadPicture(const CommandLineWords& words, Options& options, const ToolTexts& texts) {
    const std::optional<std::string> channel = Last(words, "channel");
    // Needs options.Reference, so ReadAnalysis has to run first. ReadStore has not yet run, so a
    // --store command line still counts as the table here; ReadStore itself turns down its
    // --reference.
    const bool takesReference = options.Mode == Action::Table || options.Mode == Action::Json ||
                                options.Mode == Action::Report || options.Mode == Action::Overlay;
    if (options.Reference && !takesReference) {
        throw UsageError(texts.Say(
            KORVALEN_TOOL_TEXT("HistoryTool", "--reference goes with the table, --json, --report or --overlay")));
    }
    // The other modes have nothing more to read here, but a --channel they would ignore is an
    // error rather than dropped silently.
    if (!IsPicture(options.Mode)) {
        if (channel) {
            throw UsageError(texts.Say(KORVALEN_TOOL_TEXT("HistoryTool", "--channel goes with --overlay or --trend")));
        }
        return;
    }
    using enum PictureFormat;
    // In the order report, overlay, trend; the choice below pairs each text with the formats that
    // mode allows.
    const char* const needs[] = {
        KORVALEN_TOOL_TEXT("HistoryTool", "--report needs a file name ending in .pdf"),
        KORVALEN_TOOL_TEXT("HistoryTool", "--overlay needs a file name ending in .png or .pdf"),
        KORVALEN_TOOL_TEXT("HistoryTool", "--trend needs a file name ending in .png or .csv")};
    // Only the three picture modes get this far, so the last branch can only be the trend.
    const auto [allowed, need] = options.Mode == Action::Report    ? std::pair{std::vector{Pdf}, needs[0]}
                                 : options.Mode == Action::Overlay ? std::pair{std::vector{Png, Pdf}, needs[1]}
                                                                   : std::pair{std::vector{Png, Csv}, needs[2]};
    // The match is limited to the mode's own formats: a name ending in .csv suits --trend but
    // gives an error with --overlay.
    const std::optional<PictureFormat> format = FormatOfOutput(options.Output, allowed);
    if (!format) {
        throw UsageError(texts.Say(need));
    }
    options.Format = *format;
    if (channel) {
        // "both" passes for the overlay and the report but not for the trend. With --trend
        // --channel both the first two tests hold and the mode makes the third true, so it is
        // refused.
        if (*channel != "1" && *channel != "2" && (*channel != "both" || options.Mode == Action::Trend)) {
            throw UsageError(texts.Say(options.Mode == Action::Trend
                                           ? KORVALEN_TOOL_TEXT("HistoryTool", "--channel: 1 or 2 with --trend")
                                           : KORVALEN_TOOL_TEXT("HistoryTool", "--channel: 1, 2 or both")));
        }
        // The test above leaves only "1", "2" and "both", so the final branch needs no check of
        // its own.
        options.Channels = *channel == "1" ? ChannelChoice::One : *channel == "2" ? ChannelChoice::Two : ChannelChoice::Both;
    }
}

// Writes only the limits that were given; the others keep the values already in limits. Whether
// limits may be given at all beside a window is decided later, in ReadPlant and OptionsFrom.
void ReadLimits(const CommandLineWords& words, Limits& limits, const ToolTexts& texts) {
    if (const auto liquidus = Last(words, "liquidus")) {
        limits.Liquidus = Number("liquidus", *liquidus, texts);
    }
    if (const auto soak = Last(words, "soak")) {
        // Splits at the first colon: in 150:200 it is at index 3, so LOW is "150" and HIGH, from
        // index 4 on, is "200".
        const std::size_t colon = soak->find(':');
        if (colon == std::string::npos) {
            throw UsageError(texts.Say(KORVALEN_TOOL_TEXT("HistoryTool", "--soak takes LOW:HIGH, as 150:200")));
        }
        limits.SoakLow = Number("soak", soak->substr(0, colon), texts);
        limits.SoakHigh = Number("soak", soak->substr(colon + 1), texts);
        // Equal bounds are accepted; only a LOW above HIGH is refused.
        if (limits.SoakLow > limits.SoakHigh) {
            throw UsageError(texts.Say(KORVALEN_TOOL_TEXT("HistoryTool", "--soak: LOW is above HIGH")));
        }
    }
    if (const auto window = Last(words, "window")) {
        limits.Window = Number("window", *window, texts);
        if (limits.Window < 1) {
            throw UsageError(texts.Say(KORVALEN_TOOL_TEXT("HistoryTool", "--window: at least 1 s")));
        }
    }
}

// --check, --reference, --align and --tolerance as the station reads them;
// --align with a reference or the overlay, --tolerance with a reference.
void ReadAnalysis(const CommandLineWords& words, Options& options, const ToolTexts& texts) {
    // Works on all the values at once instead of through Last. The checks below compare against
    // options.Mode, so ReadMode must have run.
    const AnalysisOptions analysis = ReadAnalysisOptions(words.Values);
    options.Check = analysis.Check;
    options.Reference = analysis.Reference;
    options.Align = analysis.Align;
    options.Tolerance = analysis.Tolerance;
    // Tests whether the option was given, not what it holds, because options.Align has a value
    // either way.
    if (Last(words, "align") && !options.Reference && options.Mode != Action::Overlay) {
        throw UsageError(texts.Say(KORVALEN_TOOL_TEXT("HistoryTool", "--align goes with --reference or --overlay")));
    }
    if (Last(words, "tolerance") && !options.Reference) {
        throw UsageError(texts.Say(KORVALEN_TOOL_TEXT("HistoryTool", "--tolerance goes with --reference")));
    }
    if (const auto at = Last(words, "forecast-at")) {
        // PrintStatistics dereferences the reference without a test when ForecastAt is set, and
        // only that function uses ForecastAt. This check is what guarantees both, so keep it if
        // the modes change.
        if (!options.Reference || (options.Mode != Action::Table && options.Mode != Action::Json)) {
            throw UsageError(texts.Say(
                KORVALEN_TOOL_TEXT("HistoryTool", "--forecast-at goes with --reference and the table or --json")));
        }
        options.ForecastAt = Number("forecast-at", *at, texts);
        // Readings are counted from 1 here, so 0 and negative numbers are refused.
        if (*options.ForecastAt < 1) {
            throw UsageError(texts.Say(KORVALEN_TOOL_TEXT("HistoryTool", "--forecast-at: at least 1 reading")));
        }
    }
}

// --baseline N: decimal digits, at least 2 runs, with --trend.
void ReadBaseline(const CommandLineWords& words, Options& options, const ToolTexts& texts) {
    const std::optional<std::string> baseline = Last(words, "baseline");
    if (!baseline) {
        return;
    }
    if (options.Mode != Action::Trend) {
        throw UsageError(texts.Say(KORVALEN_TOOL_TEXT("HistoryTool", "--baseline goes with --trend")));
    }
    // The digit test keeps out signs and spaces, which std::stoul would accept. The limit of nine
    // digits keeps the value at 999999999 or less, which fits an unsigned long of 32 bits, so
    // stoul cannot throw.
    const bool digits = !baseline->empty() && baseline->size() <= 9 &&
                        baseline->find_first_not_of("0123456789") == std::string::npos;
    // Text that is not a number becomes 0 and so falls under the same error as 0 and 1. "2" is the
    // smallest baseline accepted.
    const std::size_t runs = digits ? std::stoul(*baseline) : 0;
    if (runs < 2) {
        throw UsageError(texts.Say(KORVALEN_TOOL_TEXT("HistoryTool", "--baseline: a number of runs, at least 2")));
    }
    options.Baseline = runs;
}

// Each name serves both as the option looked up and as the key stored in options.Facts, and the
// facts are stored in this order, not in that of the command line.
constexpr const char* kFactOptions[] = {"product", "recipe", "lot", "barcode", "oven", "lane"};

// --store FILE with runs or --init, --station and the facts.
void ReadStore(const CommandLineWords& words, Options& options, const ToolTexts& texts) {
    // Runs after ReadMode and ReadAnalysis, whose results it tests, and before ReadPlant, which
    // needs to know whether the mode has become Store.
    const std::optional<std::string> store = Last(words, "store");
    options.Init = Has(words, "init");
    options.Station = Last(words, "station");
    // Collected before it is known whether --store was given; without it they are cleared again
    // below.
    for (const char* fact : kFactOptions) {
        if (const auto value = Last(words, fact)) {
            options.Facts.emplace_back(fact, *value);
        }
    }
    if (!store) {
        if (options.Init) {
            throw UsageError(texts.Say(KORVALEN_TOOL_TEXT("HistoryTool", "--init goes with --store")));
        }
        // --product, --lot, --barcode, --oven and --lane also go with
        // --cfx-json, which says so (ReadPlant).
        if (options.Station || Last(words, "recipe")) {
            throw UsageError(texts.Say(KORVALEN_TOOL_TEXT("HistoryTool", "--station and --recipe go with --store")));
        }
        // Without a store the facts have no use, and --cfx-json reads its own product, lot and
        // barcode from the words.
        options.Facts.clear();
        return;
    }
    // Any other mode option has moved Mode away from Table by now, so this one test refuses
    // --json, --csv and the pictures together. It has to come before Mode is set to Store.
    if (options.Mode != Action::Table || options.Reference) {
        throw UsageError(texts.Say(KORVALEN_TOOL_TEXT(
            "HistoryTool", "--store goes with runs, --init, --check, --station and the runs' facts only")));
    }
    options.Mode = Action::Store;
    options.Store = *store;
}

// True when any of the three was given, whatever its value. A window brings its own limits, so the
// callers use this to refuse two sources for the same figures.
bool GivesLimits(const CommandLineWords& words) {
    return Last(words, "liquidus") || Last(words, "soak") || Last(words, "window");
}

// --cfx-json's product, line, lot and barcode (plant/line.h), only with it;
// a window from the product or --check, not both.
void ReadPlant(const CommandLineWords& words, Options& options, const ToolTexts& texts) {
    if (options.Mode != Action::CfxJson) {
        // With --store the product, lot, barcode, oven and lane are the runs'
        // facts, kept as given (ReadStore); the rest is the message's only.
        const bool store = options.Mode == Action::Store;
        // Reports the first of these found, in this order. With --store, products and cfx-handle
        // are still refused: --store f --products p ends in "--products goes with --cfx-json".
        for (const char* option : {"product", "products", "oven", "lane", "cfx-handle", "lot", "barcode"}) {
            const std::string_view name = option;
            if (store && name != "products" && name != "cfx-handle") {
                continue;
            }
            if (Last(words, option)) {
                throw UsageError(
                    texts.Say(KORVALEN_TOOL_TEXT("HistoryTool", "%1 goes with --cfx-json"), {"--" + std::string(option)}));
            }
        }
        return;
    }
    // The host name is left empty because this reading serves the checks; RunHistoryTool reads the
    // options again with the real name before anything is printed.
    options.Plant = plant::ReadPlantOptions(words.Values, "");
    if (options.Plant.Product && options.Check) {
        throw UsageError(texts.Say(KORVALEN_TOOL_TEXT("HistoryTool", "--product gives the window: not with --check")));
    }
    // PrintCfx dereferences the check window when there is no product, so exactly one of the two
    // must be present from here on.
    if (!options.Plant.Product && !options.Check) {
        throw UsageError(texts.Say(KORVALEN_TOOL_TEXT("HistoryTool", "--cfx-json needs --product or --check")));
    }
    if (options.Plant.Product && GivesLimits(words)) {
        throw UsageError(texts.Say(KORVALEN_TOOL_TEXT(
            "HistoryTool", "--product takes the liquidus, soak band and slope window from its window")));
    }
}

// Everything but the mode stays at its default, so nothing else on the command line is read or
// checked.
Options OnlyMode(Action mode) {
    Options options;
    options.Mode = mode;
    return options;
}

}  // namespace

// Help and version are answered before words.Error is looked at, so they work even when the rest
// of the command line could not be split.
Options OptionsFrom(const CommandLineWords& words, const ToolTexts& texts) {
    if (Has(words, "help")) {
        return OnlyMode(Action::Help);
    }
    if (Has(words, "version")) {
        return OnlyMode(Action::Version);
    }
    if (!words.Error.empty()) {
        throw UsageError(words.Error);
    }
    Options options;
    // Handled before ReadMode, since --json is here a choice of format and not a mode of its own.
    if (Has(words, "list-windows")) {
        if (words.Files.size() > 1 || !words.Values.empty() || Has(words, "verbose")) {
            throw UsageError(texts.Say(
                KORVALEN_TOOL_TEXT("HistoryTool", "--list-windows takes only --json and one window's name")));
        }
        options.Mode = Action::ListWindows;
        options.Json = Has(words, "json");
        if (!words.Files.empty()) {
            options.WindowName = words.Files.front();
        }
        return options;
    }
    // The order matters. ReadMode sets the mode the others test, ReadAnalysis sets the reference
    // that ReadPicture and ReadStore test, and ReadStore may change the mode to Store before
    // ReadPlant sees it.
    ReadMode(words, options, texts);
    ReadAnalysis(words, options, texts);
    ReadPicture(words, options, texts);
    ReadLimits(words, options.Settings, texts);
    ReadBaseline(words, options, texts);
    ReadStore(words, options, texts);
    ReadPlant(words, options, texts);
    // Tested after ReadStore and ReadPlant so that Mode is final. This leaves out --csv, --pdf,
    // --png and --overlay, whose output is not judged against a window.
    if (options.Check) {
        if (options.Mode != Action::Table && options.Mode != Action::Json && options.Mode != Action::Report &&
            options.Mode != Action::Trend && options.Mode != Action::Store && options.Mode != Action::CfxJson) {
            throw UsageError(texts.Say(
                KORVALEN_TOOL_TEXT("HistoryTool", "--check goes with the table, --json, --report or --trend")));
        }
        if (GivesLimits(words)) {
            throw UsageError(texts.Say(KORVALEN_TOOL_TEXT(
                "HistoryTool", "--check takes the liquidus, soak band and slope window from its window")));
        }
    }
    options.Files = words.Files;
    options.Verbose = Has(words, "verbose");
    // Only --store with --init may go without runs. WriteOutput takes the first file without a
    // test and depends on this.
    if (options.Files.empty() && !(options.Mode == Action::Store && options.Init)) {
        throw UsageError(texts.Say(KORVALEN_TOOL_TEXT("HistoryTool", "no history file given")));
    }
    // These write a single run to a single output; the picture modes gather several runs into one
    // file and are not limited.
    const bool writesAFile = options.Mode == Action::Csv || options.Mode == Action::Pdf || options.Mode == Action::Png;
    if (writesAFile && options.Files.size() > 1) {
        const char* const takesOne[] = {KORVALEN_TOOL_TEXT("HistoryTool", "--csv takes one history file"),
                                        KORVALEN_TOOL_TEXT("HistoryTool", "--pdf takes one history file"),
                                        KORVALEN_TOOL_TEXT("HistoryTool", "--png takes one history file")};
        throw UsageError(texts.Say(takesOne[options.Mode == Action::Csv ? 0 : options.Mode == Action::Pdf ? 1 : 2]));
    }
    return options;
}

namespace {

// Standard output refused a write or the flush (closed, its disk full):
// said on stderr, and the run has failed.
int OutputFailed(const ToolIo& io) {
    // Copied before anything else is called, because building the texts or writing to stderr could
    // change errno.
    const int error = errno;
    const ToolTexts texts(*io.Language);
    // 0 means that no cause was recorded. EBADF gets its own wording for a closed output; other
    // values, such as a full disk, go through FileErrorText.
    const std::string why =
        error == 0       ? texts.Say(KORVALEN_TOOL_TEXT("HistoryTool", "write failed"))
        : error == EBADF ? texts.Say(KORVALEN_TOOL_TEXT("HistoryTool", "not open for writing"))
                         : FileErrorText(error, texts.Say(KORVALEN_TOOL_TEXT("HistoryTool", "standard output")));
    io.Err << texts.Say(KORVALEN_TOOL_TEXT("HistoryTool", "korvalen-history: standard output: %1"), {why}) << "\n";
    return kStatusFailed;
}

// Everything written reaches standard output, or the status says it did not.
int Flushed(int status, const ToolIo& io) {
    // A text longer than the stream's buffer is written, and may fail, before
    // the flush: its errno is the reason then.
    if (io.Out) {
        // Cleared so that a value left by earlier work, such as a file that could not be opened,
        // is not given as the reason for a failed flush.
        errno = 0;
        io.Out.flush();
    }
    // A failed stream overrides the status passed in, even one that already reports a run out of
    // its window.
    return io.Out ? status : OutputFailed(io);
}

// A run out of its window, for stderr: "run.txt: FAIL against sac305: peak (channel 2)".
std::string OutOfWindow(const std::string& path, const RunCheck& check, const RunTexts& texts) {
    return texts.OutOfWindow(Visible(path), Visible(check.Window), texts.OutList(check));
}

// Loads one file; a failure goes on stderr with the file's name.
std::optional<Profile> LoadOrReport(const std::string& path, const ToolIo& io) {
    // Returns nothing instead of passing the error on, so the callers can go on with the next file
    // and report the failure in their status.
    try {
        return io.Load(path);
    } catch (const SystemError& error) {
        io.Err << Visible(path) << ": " << error.what() << "\n";
        return std::nullopt;
    }
}

int PrintStatistics(const Options& options, const std::optional<ProcessWindow>& window, const ToolIo& io) {
    // The table and the messages in the reader's language; JSON is data,
    // its texts stay English.
    const RunTexts reader(*io.Language);
    const RunTexts texts = options.Mode == Action::Json ? RunTexts() : reader;
    // status and out are kept apart so that a file that failed to load outranks a run out of its
    // window, whichever came first.
    int status = kStatusDone;
    bool out = false;
    bool first = true;
    const LiveSettings live = LiveSettingsOf(options);
    std::optional<Profile> reference;
    // Loaded once, before the runs. If it fails nothing can be compared, so no run is printed at
    // all.
    if (options.Reference) {
        reference = LoadOrReport(*options.Reference, io);
        if (!reference) {
            return Flushed(kStatusFailed, io);
        }
    }
    for (const std::string& path : options.Files) {
        const std::optional<Profile> profile = LoadOrReport(path, io);
        if (!profile) {
            status = kStatusFailed;
            continue;
        }
        // A forecast replaces the table, the check and the figures for this run. The window only
        // feeds the forecast, so no run is reported as out of its window on this path.
        if (options.ForecastAt) {
            const ForecastFigures forecast = ForecastAt(*profile, *reference, window ? &*window : nullptr, live,
                                                        *options.ForecastAt, texts);
            if (options.Mode == Action::Json) {
                io.Out << io.JsonLine(ForecastJson(forecast, path, *options.Reference));
            } else {
                // The blank line goes between runs, not before the first. Because first is cleared
                // only after a run was printed, a leading file that fails to load leaves no stray
                // blank line.
                io.Out << (first ? "" : "\n") << Visible(path) << "\n"
                       << FormatForecast(forecast, *options.Reference, live, texts);
            }
            // Tested after each run, so a closed or full output stops the work at once instead of
            // going through the remaining files.
            if (!io.Out) {
                return OutputFailed(io);
            }
            first = false;
            continue;
        }
        // The window's own settings take the place of the command line's; OptionsFrom has already
        // refused to mix the two.
        const ProfileReport report = AnalyseProfile(path, *profile, window ? window->Settings : options.Settings);
        const std::optional<RunCheck> check =
            window ? std::optional<RunCheck>(CheckRun(report, *window, texts)) : std::nullopt;
        const FinishedFigures figures = AnalyseFinishedRun(*profile, reference ? &*reference : nullptr, live, texts);
        if (options.Mode == Action::Json) {
            io.Out << io.JsonLine(plant::RunJson(report, *profile, check ? &*check : nullptr, figures,
                                                 options.Reference.value_or(""), live));
        } else {
            io.Out << (first ? "" : "\n") << FormatTable(report, *profile, texts)
                   << (check ? FormatCheck(*check, texts) : "")
                   << FormatFigures(figures, options.Reference.value_or(""), live, texts);
        }
        if (!io.Out) {
            return OutputFailed(io);
        }
        // Goes to stderr in the reader's language even with --json, so standard output holds data
        // only.
        if (check && !check->Pass) {
            io.Err << OutOfWindow(path, *check, reader) << "\n";
            out = true;
        }
        first = false;
    }
    // With one missing file and one run out of its window the result is kStatusFailed;
    // kStatusOutOfWindow needs every file to have loaded.
    return Flushed(status == kStatusDone && out ? kStatusOutOfWindow : status, io);
}

// --cfx-json: each run's UnitsProcessed on a line of its own, judged
// against the product's window (or --check's). A run out of its window is
// named on stderr and makes the status 3, as the table does.
int PrintCfx(const Options& options, const std::optional<ProcessWindow>& checkWindow, const ToolIo& io) {
    const ToolTexts texts(*io.Language);
    const RunTexts reader(*io.Language);
    const plant::PlantOptions& plantOptions = options.Plant;
    std::optional<plant::Product> product;
    // The product is looked up before any run is loaded, so a wrong name or folder ends the call
    // without a message on standard output.
    if (plantOptions.Product) {
        // --products wins; otherwise the folder that came with ToolIo is used, and it may be
        // empty.
        const std::string folder = plantOptions.ProductsFolder.value_or(io.Plant.ProductsFolder);
        try {
            if (folder.empty()) {
                throw plant::ProductError(
                    texts.Say(KORVALEN_TOOL_TEXT("HistoryTool", "no products folder: give --products")));
            }
            product = plant::FindProduct(folder, *plantOptions.Product);
        } catch (const SystemError& error) {
            io.Err << texts.Say(KORVALEN_TOOL_TEXT("HistoryTool", "korvalen-history: %1"), {Visible(error.what())})
                   << "\n";
            return kStatusBadCommandLine;
        }
    }
    // A reference into product or checkWindow, so product must stay alive and unchanged for the
    // whole loop. Without a product the check window is present, as ReadPlant demands.
    const ProcessWindow& window = product ? product->Window : *checkWindow;
    int status = kStatusDone;
    bool out = false;
    for (const std::string& path : options.Files) {
        const std::optional<Profile> profile = LoadOrReport(path, io);
        // The raw bytes are needed besides the parsed profile, because the message ids are made
        // from them. If the profile failed to load they are not read, so the file is not reported
        // twice.
        std::string bytes;
        try {
            bytes = !profile ? std::string() : io.Plant.ReadBytes ? io.Plant.ReadBytes(path) : plant::ReadWholeFile(path);
        } catch (const SystemError& error) {
            io.Err << Visible(path) << ": " << error.what() << "\n";
        }
        if (!profile || bytes.empty()) {
            status = kStatusFailed;
            continue;
        }
        const RunCheck check = CheckRun(AnalyseProfile(path, *profile, window.Settings), window);
        plant::RunIdentity identity;
        // With --check instead of --product, the product and recipe stay empty in the message.
        if (product) {
            identity.Product = product->Name;
            identity.Recipe = product->Recipe;
        }
        identity.Lot = plantOptions.Lot.value_or("");
        identity.Barcode = plantOptions.Barcode.value_or("");
        identity.Oven = plantOptions.Where.Oven;
        identity.Lane = plantOptions.Where.Lane;
        identity.Station = plantOptions.Where.Handle;
        // The date and the time of day are added into one count of days before the conversion.
        const plant::LocalTime start = plant::LocalTimeOfDays(profile->StartDate + profile->StartTime);
        // The offset is asked for at the run's start and not for the present, since daylight
        // saving may have changed in between. Without a source for it the times are set with no
        // offset.
        plant::SetRunTimes(identity, *profile, io.Plant.OffsetAt ? io.Plant.OffsetAt(start) : std::nullopt);
        // The ids are given the product name and the file's bytes but not its path, so renaming a
        // file does not change what goes into them.
        const plant::RunMessageIds ids = plant::RunIds(identity.Product, bytes);
        const plant::EnvelopeHead head{io.Plant.Now ? io.Plant.Now() : plant::LocalTime{}, ids.Message,
                                       identity.Station, std::nullopt, std::nullopt};
        io.Out << plant::UnitsProcessedMessage(head, ids.Transaction, plant::ReflowDataOf(identity, check)) << "\n";
        if (!io.Out) {
            return OutputFailed(io);
        }
        // The message is written first: a run out of its window is still sent, and only the status
        // and stderr mark it.
        if (!check.Pass) {
            io.Err << OutOfWindow(path, check, reader) << "\n";
            out = true;
        }
    }
    return Flushed(status == kStatusDone && out ? kStatusOutOfWindow : status, io);
}

int ListWindows(const Options& options, const ToolIo& io) {
    std::vector<ProcessWindow> windows = BuiltInWindows();
    if (options.WindowName) {
        // An unknown name counts as a mistake on the command line, and nothing is listed.
        const std::optional<ProcessWindow> one = BuiltInWindow(*options.WindowName);
        if (!one) {
            io.Err << ToolTexts(*io.Language)
                          .Say(KORVALEN_TOOL_TEXT("HistoryTool",
                                                  "korvalen-history: --list-windows: no built-in window %1"),
                               {Visible(*options.WindowName)})
                   << "\n";
            return kStatusBadCommandLine;
        }
        // Cut down to a list of one, so the printing below is the same for one window and for all
        // of them.
        windows = {*one};
    }
    // JSON gives one line for each window, while the plain form is a single table built from the
    // whole list.
    if (options.Json) {
        for (const ProcessWindow& window : windows) {
            io.Out << io.JsonLine(WindowJson(window));
        }
    } else {
        io.Out << FormatWindows(windows, RunTexts(*io.Language));
    }
    return Flushed(kStatusDone, io);
}

// The error_code form does not throw when a path cannot be examined; the result is then false. An
// output that does not exist yet is therefore not the same as any input.
bool SameFile(const std::string& a, const std::string& b) {
    std::error_code ec;
    return std::filesystem::equivalent(NativePath(a), NativePath(b), ec);  // the device and inode, through links
}

// An output never takes the place of a run: not an input under any name
// (itself, a link, a hard link), nor any other file that reads as a history
// file. The reason, or nothing when the output may be written.
std::optional<std::string> ReplacingARun(const Options& options, const ToolTexts& texts) {
    // The reference is read like a run and must be kept from being overwritten too, so it joins a
    // copy of the file list.
    std::vector<std::string> inputs = options.Files;
    if (options.Reference) {
        inputs.push_back(*options.Reference);
    }
    // A window file is an input too (a built-in window's name is no file),
    // named as what it is.
    if (options.Check && !BuiltInWindow(*options.Check) && SameFile(options.Output, *options.Check)) {
        return texts.Say(KORVALEN_TOOL_TEXT("HistoryTool", "the output would replace the window file %1"),
                         {*options.Check});
    }
    return OutputReplacesARun(options.Output, inputs);
}

// --report, --overlay, --trend: every run in, one file out. A run out of
// its window is named on stderr and makes the status 3, as the table does.
// An output that would replace a run: said on stderr, and nothing is written.
bool RefusedOutput(const Options& options, const ToolIo& io) {
    const ToolTexts texts(*io.Language);
    const auto reason = ReplacingARun(options, texts);
    if (reason) {
        io.Err << texts.Say(KORVALEN_TOOL_TEXT("HistoryTool", "korvalen-history: %1: %2"),
                            {Visible(options.Output), *reason})
               << "\n";
    }
    // True means stop. Both writers ask before they load a run or write a byte, and answer with
    // kStatusBadCommandLine.
    return reason.has_value();
}

int WritePicture(const Options& options, const std::optional<ProcessWindow>& window, const ToolIo& io) {
    // Comes before any run is loaded, since once the output is written a run it replaced could not
    // be brought back.
    if (RefusedOutput(options, io)) {
        return kStatusBadCommandLine;
    }
    const PictureKind kind = options.Mode == Action::Report    ? PictureKind::Report
                             : options.Mode == Action::Overlay ? PictureKind::Overlay
                                                               : PictureKind::Trend;
    const PictureOptions picture{kind,          options.Output, options.Format, options.Reference,
                                 options.Channels, options.Json,   options.Files,  options.Verbose,
                                 LiveSettingsOf(options), options.Baseline};
    // Set from inside the summarise callback and read only after MakePicture has returned.
    bool out = false;
    const Limits settings = window ? window->Settings : options.Settings;
    const RunTexts texts(*io.Language);  // the pictures' and the messages'
    // Handed to MakePicture as the step that turns a loaded run into its summary. It captures by
    // reference, so it must not be kept beyond this call. Judging the window here means the run is
    // checked from the same report the picture uses.
    const auto summarise = [&](const std::string& path, const Profile& run) {
        const ProfileReport report = AnalyseProfile(path, run, settings);
        if (window) {
            if (const RunCheck check = CheckRun(report, *window, texts); !check.Pass) {
                io.Err << OutOfWindow(path, check, texts) << "\n";
                out = true;
            }
        }
        return SummariseRun(report, window ? &*window : nullptr, texts);
    };
    const PictureIo pictures{io.Load,           summarise,          io.WriteFile, io.Pictures.Report,
                             io.Pictures.Overlay, io.Pictures.Trend, io.JsonLine,  io.Out,
                             io.Err,             {},                 io.Language};
    const int status = MakePicture(picture, pictures);
    // A picture that failed keeps its own status; only a successful one can turn into
    // kStatusOutOfWindow.
    return Flushed(status == kStatusDone && out ? kStatusOutOfWindow : status, io);
}

// --csv, --pdf, --png: one file in, one file out.
int WriteOutput(const Options& options, const ToolIo& io) {
    if (RefusedOutput(options, io)) {
        return kStatusBadCommandLine;
    }
    // OptionsFrom has made sure that there is exactly one file.
    const std::optional<Profile> profile = LoadOrReport(options.Files.front(), io);
    if (!profile) {
        return kStatusFailed;
    }
    try {
        // The whole output is built in memory first. If the formatting throws, WriteFile is not
        // called and an existing file of that name is left as it was.
        const std::string bytes = options.Mode == Action::Csv   ? FormatCsv(*profile)
                                  : options.Mode == Action::Pdf ? io.Pdf(*profile)
                                                                : io.Png(*profile);
        io.WriteFile(options.Output, bytes);
        return kStatusDone;
    } catch (const SystemError& error) {
        // Names the output, not the run, because the run has already been loaded by this point.
        io.Err << Visible(options.Output) << ": " << error.what() << "\n";
        return kStatusFailed;
    }
}

}  // namespace

// Gathers what --align, --tolerance and the limits gave into the one value that the forecast, the
// figures and the pictures work from. Settings not named here keep their defaults.
LiveSettings LiveSettingsOf(const Options& options) {
    LiveSettings settings;
    settings.AlignTemperature = options.Align;
    settings.Tolerance.Tolerance = options.Tolerance;
    settings.Statistics = options.Settings;
    return settings;
}

int RunHistoryTool(const CommandLineWords& words, const ToolIo& io) {
    const ToolTexts texts(*io.Language);
    Options options;
    std::optional<ProcessWindow> window;
    // Two separate steps, so that a wrong command line prints the usage text after its message,
    // while a window that cannot be read prints the message alone.
    try {
        options = OptionsFrom(words, texts);
    } catch (const UsageError& error) {
        io.Err << texts.Say(KORVALEN_TOOL_TEXT("HistoryTool", "korvalen-history: %1"), {Visible(error.what())}) << "\n"
               << texts.Say(kUsage) << texts.Say(kCfxUsage);
        return kStatusBadCommandLine;
    }
    try {
        // Read once and before any run, so a bad window stops every mode the same way; the window
        // then passes unchanged to the function that does the work.
        if (options.Check) {
            window = ReadWindow(*options.Check);
        }
    } catch (const SystemError& error) {
        // the window file's name
        io.Err << texts.Say(KORVALEN_TOOL_TEXT("HistoryTool", "korvalen-history: %1"), {Visible(error.what())}) << "\n";
        return kStatusBadCommandLine;
    }
    switch (options.Mode) {
        case Action::Help:
            io.Out << texts.Say(kUsage) << texts.Say(kTrendRulesUsage) << texts.Say(kStoreUsage) << texts.Say(kCfxUsage);
            return Flushed(kStatusDone, io);
        // StoreRuns returns only its status; the flush here makes sure that what it wrote to
        // standard output arrived.
        case Action::Store: return Flushed(StoreRuns(options, window, io), io);
        case Action::Version: io.Out << "korvalen-history " << io.Version << "\n"; return Flushed(kStatusDone, io);
        case Action::ListWindows: return ListWindows(options, io);
        case Action::Csv:
        case Action::Pdf:
        case Action::Png: return WriteOutput(options, io);
        case Action::Report:
        case Action::Overlay:
        case Action::Trend: return WritePicture(options, window, io);
        case Action::CfxJson:
            // The line's defaults are the host's; the options were read once already.
            options.Plant = plant::ReadPlantOptions(words.Values, io.Plant.HostName);
            return PrintCfx(options, window, io);
        // Leave the switch for PrintStatistics below, which handles both and picks the format from
        // the mode.
        case Action::Table:
        case Action::Json: break;
    }
    return PrintStatistics(options, window, io);
}

}  // namespace companion
