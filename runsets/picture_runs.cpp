/*
 * Takes file and folder names to one finished picture or CSV, reaching files and drawing only
 * through the callbacks in PictureIo. MakePicture expands the names, loads the runs, then the
 * reference, and gives up before writing when too little is left to draw. For the overlay and the
 * report, CompareNamedRuns next fills each run's figures and shift, which the overlay's JSON lines
 * read; the trend skips that step and is built from the summaries alone. Draw returns the output's
 * bytes but also writes the overlay's JSON or the trend's rules to Out on the way, so these are
 * out before the file is written.
 */
#include "runsets/picture_runs.h"

#include <algorithm>
#include <cctype>
#include <ostream>

#include "reference/alignment.h"
#include "reference/deviation.h"
#include "runsets/run_files.h"
#include "state/errors.h"
#include "state/int_text.h"

namespace core::analysis {

namespace {

std::string Lower(std::string text) {
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // the bytes of non-ASCII names have where char is signed.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string_view Extension(PictureFormat format) {
    switch (format) {
        case PictureFormat::Png: return ".png";
        case PictureFormat::Csv: return ".csv";
        case PictureFormat::Pdf: break;
    }
    return ".pdf";
}

// Loads one file; a failure goes on stderr with the file's name.
std::optional<NamedRun> LoadRun(const std::string& path, const PictureIo& io) {
    // Loading and summarising share the try, so a run whose summary throws SystemError is dropped
    // just like one that cannot be read.
    try {
        Profile run = io.Load(path);
        RunSummary summary = io.Summarise(path, run);
        // The comparison's fields start neutral (no figures, shift 0, aligned); CompareNamedRuns
        // overwrites them later, except for a trend.
        return NamedRun{path, std::move(run), std::move(summary), {}, 0, true, {}, {}};
    } catch (const SystemError& error) {
        io.Err << Visible(path) << ": " << error.what() << "\n";
        return std::nullopt;
    }
}

std::vector<TrendRun> TrendRuns(std::span<const NamedRun> runs) {
    std::vector<TrendRun> trend;
    trend.reserve(runs.size());
    for (const NamedRun& run : runs) {
        // Date and time are added into one start value; the recorded texts go along unchanged. The
        // runs keep the order they came in.
        trend.push_back({run.Name, run.Run.StartDate + run.Run.StartTime, run.Run.StartDateText,
                         run.Run.StartTimeText, run.Summary});
    }
    return trend;
}

// The output's bytes; throws SystemError from the drawing side.
std::string Draw(const PictureOptions& options, std::span<const NamedRun> runs, const NamedRun* reference,
                 const PictureIo& io) {
    switch (options.Kind) {
        case PictureKind::Overlay:
            // Without a reference there is no deviation to report, so nothing goes to Out even
            // when JSON was asked for.
            if (options.Json && reference != nullptr) {
                for (const NamedRun& run : runs) {
                    for (const int channel : DrawnChannels(options.Channels)) {
                        // Figures.Reference is dereferenced unchecked: CompareNamedRuns must have
                        // run with the same reference before Draw is called.
                        const auto& deviation = run.Figures.Reference->Of(channel);
                        JsonValue line = DeviationJson(
                            run.Name, reference->Name, channel,
                            deviation ? std::optional<Deviation>(deviation->Figures) : std::nullopt);
                        // DeviationJson builds an object, so std::get holds here; if it returned
                        // another kind of value, this would throw.
                        auto& members = std::get<JsonObject>(line.Data);
                        // A run that was not aligned gets null, which keeps it apart from one
                        // aligned with a shift of 0.
                        members.emplace_back("shift", run.Aligned ? JsonValue(run.Shift) : JsonValue());
                        members.emplace_back("max_deviation", deviation ? JsonValue(deviation->AtLargest) : JsonValue());
                        io.Out << io.JsonLine(line);
                    }
                }
            }
            return io.Overlay(runs, reference, options.Channels, options.Format);
        // A trend shows one channel: Two picks channel 2, while One and Both pick channel 1.
        case PictureKind::Trend: {
            // The CSV's keys are the columns' keys, never their labels.
            const TrendTable table = BuildTrend(TrendRuns(runs), options.Channels == ChannelChoice::Two ? 2 : 1,
                                                RunTexts(*io.Language), options.Baseline);
            if (options.Json) {
                for (const JsonValue& line : TrendRulesJson(table)) {
                    io.Out << io.JsonLine(line);
                }
            } else {
                io.Out << FormatTrendRules(table, RunTexts(*io.Language));
            }
            // CSV is the one format told apart here; any other value goes to the drawing callback.
            return options.Format == PictureFormat::Csv ? FormatTrendCsv(table) : io.Trend(table);
        }
        case PictureKind::Report: break;
    }
    return io.Report(runs);
}

}  // namespace

void CompareNamedRuns(std::span<NamedRun> runs, const NamedRun* reference, const LiveSettings& settings,
                      const RunTexts& texts) {
    // Every field of the comparison is set anew for each run, so the function can be called again
    // with other settings.
    for (NamedRun& run : runs) {
        run.Figures = AnalyseFinishedRun(run.Run, reference != nullptr ? &reference->Run : nullptr, settings, texts);
        // With a reference the alignment comes out of the figures just computed, so
        // AnalyseFinishedRun has to come first. Without one the first run is aligned to itself
        // like the others; front() is reached only inside the loop, so an empty span does nothing.
        const std::optional<Alignment> aligned =
            reference != nullptr ? run.Figures.Reference->Aligned
                                 : Align(run.Run, runs.front().Run, settings.AlignTemperature);
        run.Aligned = aligned.has_value();
        run.ReferenceName = reference != nullptr ? reference->Name : std::string();
        run.Settings = settings;
        // The shift is 0 when there is no alignment, which draws the run as recorded.
        run.Shift = aligned ? aligned->Shift : 0;
    }
}

std::vector<int> DrawnChannels(ChannelChoice choice) {
    switch (choice) {
        case ChannelChoice::Two: return {2};
        case ChannelChoice::Both: return {1, 2};
        case ChannelChoice::One: break;
    }
    return {1};
}

std::optional<PictureFormat> FormatOfOutput(const std::string& output, std::span<const PictureFormat> allowed) {
    const std::string name = Lower(output);
    for (const PictureFormat format : allowed) {
        const std::string_view extension = Extension(format);
        // The name must be longer than the extension: "Trend.PNG" is lowered and gives Png, while
        // a bare ".png" gives no format. The first match in `allowed` wins.
        if (name.size() > extension.size() && name.ends_with(extension)) {
            return format;
        }
    }
    return std::nullopt;
}

bool HasCurve(const Profile& run) { return ReadingCount(run) >= kCurveReadings; }

int MakePicture(const PictureOptions& options, const PictureIo& io) {
    const ToolTexts says(*io.Language);
    // The status turns 1 at the first file or folder that fails, but the work goes on with the
    // rest; skipped files do not change it.
    int status = 0;
    // An empty IsRun must not be passed on, as the listing takes an empty test to mean that every
    // file is a run; the shorter overload tests for history files instead.
    const RunFiles files = io.IsRun ? ExpandRunFiles(options.Files, io.IsRun) : ExpandRunFiles(options.Files);
    for (const auto& [folder, reason] : files.Failed) {
        io.Err << Visible(folder) << ": " << reason << "\n";
        status = 1;
    }
    if (options.Verbose) {
        for (const auto& [file, reason] : files.Skipped) {
            io.Err << says.Say(KORVALEN_TOOL_TEXT("HistoryTool", "%1: skipped: %2"), {Visible(file), reason}) << "\n";
        }
    }
    std::vector<NamedRun> runs;
    for (const std::string& path : files.Files) {
        std::optional<NamedRun> run = LoadRun(path, io);
        if (!run) {
            // Only the overlay needs a curve. A run left out for that is named on Err but leaves
            // the status as it was.
            status = 1;
        } else if (options.Kind == PictureKind::Overlay && !HasCurve(run->Run)) {
            io.Err << says.Say(
                          KORVALEN_TOOL_TEXT("HistoryTool", "%1: fewer than 2 readings, nothing to draw; left out"),
                          {Visible(path)})
                   << "\n";
        } else {
            runs.push_back(std::move(*run));
        }
    }
    std::optional<NamedRun> reference;
    if (options.Reference) {
        // The reference is loaded after the runs, so their failures have been named by the time a
        // bad reference ends the work.
        reference = LoadRun(*options.Reference, io);
        if (!reference) {
            return 1;
        }
    }
    if (runs.empty()) {
        io.Err << says.Say(KORVALEN_TOOL_TEXT("HistoryTool", "%1: no run to draw; nothing written"),
                           {Visible(options.Output)})
               << "\n";
        return 1;
    }
    // The baseline is held against the runs read, not the files named: with 12 runs read, a
    // baseline of 12 passes and one of 13 is refused.
    if (options.Kind == PictureKind::Trend && options.Baseline && *options.Baseline > runs.size()) {
        io.Err << says.Say(KORVALEN_TOOL_TEXT("HistoryTool", "%1: a baseline of %2 runs, but only %3 were read; "
                                                             "nothing written"),
                           {Visible(options.Output), IntToStr(static_cast<std::int64_t>(*options.Baseline)),
                            IntToStr(static_cast<std::int64_t>(runs.size()))})
               << "\n";
        return 1;
    }
    // This has to come before Draw, which relies on the figures and shifts; the trend reads
    // neither.
    if (options.Kind != PictureKind::Trend) {
        CompareNamedRuns(runs, reference ? &*reference : nullptr, options.Live, RunTexts(*io.Language));
    }
    try {
        // Draw finishes before WriteFile is called, so a drawing that throws leaves the output
        // file untouched. Either failure is reported under the output's name.
        io.WriteFile(options.Output, Draw(options, runs, reference ? &*reference : nullptr, io));
    } catch (const SystemError& error) {
        io.Err << Visible(options.Output) << ": " << error.what() << "\n";
        return 1;
    }
    // This can still be 1 with the picture written, when some file or folder failed earlier.
    return status;
}

JsonValue DeviationJson(const std::string& file, const std::string& reference, int channel,
                        const std::optional<Deviation>& deviation) {
    // Each figure is read through this helper, so without a deviation all four become null while
    // the object keeps the same keys.
    const auto figure = [&](auto field) { return deviation ? JsonValue(field(*deviation)) : JsonValue(); };
    return JsonObject{{"file", file},
                      {"reference", reference},
                      {"channel", channel},
                      {"seconds", figure([](const Deviation& d) { return d.Seconds; })},
                      {"max_abs_diff", figure([](const Deviation& d) { return d.Largest; })},
                      {"max_abs_diff_second", figure([](const Deviation& d) { return d.SecondOfLargest; })},
                      {"rms", figure([](const Deviation& d) { return d.Rms; })}};
}

}  // namespace core::analysis
