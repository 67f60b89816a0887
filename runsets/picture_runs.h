// The companion's pictures of many runs, from the files to the output:
// every run loaded (a file that fails is named on stderr and skipped), its
// statistics summarised (checked, when a window is given), the picture made
// by the drawing side and written whole. Qt-free: loading, checking, drawing
// and writing come in through PictureIo.
#pragma once

#include <functional>
#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "analysis/json_value.h"
#include "analysis/profile.h"
#include "analysis/run_summary.h"
#include "reference/deviation.h"
#include "reference/live_analysis.h"
#include "runsets/run_files.h"
#include "runsets/trend.h"

namespace core::analysis {

enum class PictureKind { Report, Overlay, Trend };
enum class ChannelChoice { One, Two, Both };
// What the output's name ends in (case aside) decides its format.
enum class PictureFormat { Pdf, Png, Csv };

struct PictureOptions {
    PictureKind Kind{PictureKind::Report};
    std::string Output;
    PictureFormat Format{PictureFormat::Pdf};
    std::optional<std::string> Reference;  // the overlay's reference run
    ChannelChoice Channels{ChannelChoice::One};
    // The overlay's deviations, the trend's rules, as JSON Lines on stdout;
    // without it the trend's rules go there as text.
    bool Json{false};
    std::vector<std::string> Files;        // files and folders as given
    bool Verbose{false};                   // the files a folder's expansion skipped, on stderr
    LiveSettings Live{};                   // the alignment and tolerance of the comparison
    // The trend's rules judge by the first Baseline runs; none: by every run.
    std::optional<std::size_t> Baseline{};
};

// The channels a choice draws: {1}, {2} or {1, 2}.
std::vector<int> DrawnChannels(ChannelChoice choice);

// The format an output name asks for among those allowed; none when it ends
// in none of them.
std::optional<PictureFormat> FormatOfOutput(const std::string& output, std::span<const PictureFormat> allowed);

struct NamedRun {
    std::string Name;  // the file name as given
    Profile Run;
    RunSummary Summary;
    // The report's and the overlay's: the watchdog's findings and the
    // comparison with the reference (AnalyseFinishedRun).
    FinishedFigures Figures{};
    // Where the overlay draws the run: its second t at t + Shift. Aligned to
    // the reference, or without one to the first run drawn (Live's
    // alignment temperature; "off" draws every run as recorded); a run that
    // cannot be aligned is drawn as recorded, with Aligned false.
    std::int64_t Shift{};
    bool Aligned{true};
    std::string ReferenceName{};  // the reference's file name as given, with one
    LiveSettings Settings{};      // the comparison's settings
};

// Each run's figures (AnalyseFinishedRun against the reference, if any) and
// where the overlay draws it (Shift, Aligned), as MakePicture fills them;
// the run browser's overlay takes the same. Without a reference the runs
// are aligned to the first. The figures' texts (warnings, why a run is not
// aligned) in the language of `texts`.
void CompareNamedRuns(std::span<NamedRun> runs, const NamedRun* reference, const LiveSettings& settings,
                      const RunTexts& texts = {});

struct PictureIo {
    std::function<Profile(const std::string& path)> Load;
    // The run's statistics, checked against the window when one was given.
    std::function<RunSummary(const std::string& name, const Profile& run)> Summarise;
    // Puts the bytes in place of the file only once written whole.
    std::function<void(const std::string& path, const std::string& bytes)> WriteFile;
    // The drawing side: each returns the output file's bytes.
    std::function<std::string(std::span<const NamedRun> runs)> Report;
    std::function<std::string(std::span<const NamedRun> runs, const NamedRun* reference, ChannelChoice channels,
                              PictureFormat format)>
        Overlay;
    std::function<std::string(const TrendTable& table)> Trend;  // PNG
    // A tree as one line of JSON text, ended by LF.
    std::function<std::string(const JsonValue& value)> JsonLine;
    std::ostream& Out;
    std::ostream& Err;
    // Which of a folder's files are runs; the history files unless given.
    ReadsAsRun IsRun{};
    // The language of the messages and of the texts the pictures are
    // handed (the runs' figures, the trend's labels); JSON and CSV stay
    // English.
    const Translator* Language{&EnglishTexts()};
};

// A run the overlay draws: at least two readings, so a line. One with fewer
// is left out of the picture, its legend and its JSON alike.
inline constexpr std::size_t kCurveReadings = 2;
bool HasCurve(const Profile& run);

// A folder's files that are no history file or a leftover are skipped
// quietly (named on stderr with options.Verbose); the overlay leaves out the
// runs without a curve, naming them on stderr.
// 0 when every run was drawn and the output written; 1 when a file or
// folder could not be read (named on stderr, the rest are drawn), when no run
// was left to draw or the reference could not be read (nothing is written
// then), or when the output could not be written (named on stderr with the
// reason). The trend takes the runs in recorded order, the report in the
// order given. The trend writes its rules' findings on stdout (as text, or
// JSON Lines with options.Json); a baseline of more runs than were read is
// refused (said on stderr, 1, nothing written).
int MakePicture(const PictureOptions& options, const PictureIo& io);

// The overlay's deviation of one run and channel from the reference as a
// JSON object: {"file":…,"reference":…,"channel":1,"seconds":…,
// "max_abs_diff":…,"max_abs_diff_second":…,"rms":…}, the figures null
// when the two share no second of that channel.
JsonValue DeviationJson(const std::string& file, const std::string& reference, int channel,
                        const std::optional<Deviation>& deviation);

}  // namespace core::analysis
