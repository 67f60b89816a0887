// The history tool's command line, and the tool itself with its outside world
// (file loading, text decoding, file writing, JSON text, the two streams)
// passed in.
#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "analysis/json_value.h"
#include "analysis/profile.h"
#include "analysis/run_texts.h"
#include "analysis/statistics.h"
#include "reference/analysis_options.h"
#include "reference/forecast_figures.h"
#include "reference/live_analysis.h"
#include "runsets/picture_runs.h"
#include "plant/line.h"
#include "plant/run_facts.h"
#include "state/errors.h"
#include "store/run_store.h"

namespace companion {

// The tool speaks of the core's runs, windows, figures, texts and errors.
using namespace core;
using namespace core::analysis;

enum class Action { Table, Json, Csv, Pdf, Png, Report, Overlay, Trend, Store, CfxJson, ListWindows, Help, Version };

struct Options {
    Action Mode{Action::Table};
    std::string Output;  // the file of --csv, --pdf, --png, --report, --overlay, --trend
    Limits Settings;
    std::optional<std::string> Check;  // a built-in window's name or a window file
    bool Json{false};                  // --list-windows --json, --overlay --json, --trend --json
    std::vector<std::string> Files;
    bool Verbose{false};                // --verbose: the files a folder's expansion skipped, on stderr
    std::optional<std::string> WindowName;  // --list-windows NAME
    // The pictures of many runs: the output's format by its name, the
    // overlay's reference, the channels drawn.
    PictureFormat Format{PictureFormat::Pdf};
    std::optional<std::string> Reference;
    ChannelChoice Channels{ChannelChoice::One};
    // The comparison with the reference (--align, --tolerance), read as the
    // station reads them (analysis_options.h).
    std::optional<std::int32_t> Align{AnalysisOptions{}.Align};
    std::int32_t Tolerance{AnalysisOptions{}.Tolerance};
    // --baseline N: the trend's rules judge by the first N runs.
    std::optional<std::size_t> Baseline;
    // --store FILE: the runs go into the run store in FILE; --init makes
    // the store first. The runs' facts: --station (else the machine's
    // name), and --product, --recipe, --lot, --barcode, --oven, --lane.
    std::string Store;
    bool Init{false};
    std::optional<std::string> Station;
    std::vector<std::pair<std::string, std::string>> Facts;  // the optional facts given, by name
    // --forecast-at N: what the station would have shown after N readings
    // of each run against the reference, in the table or --json.
    std::optional<std::int64_t> ForecastAt;
    // --cfx-json: the product, the line and the run's lot and barcode
    // (plant/line.h); the line's defaults are filled in when the tool runs.
    plant::PlantOptions Plant;
    bool operator==(const Options&) const = default;
};

// The command line as a parser found it, before it means anything: the
// options given without a value ("json", "help"), those given with one, in
// the order given for each option ("csv", "out.csv"), the other arguments,
// and the parser's reason when the words are no command line at all (an
// unknown option, a value missing).
struct CommandLineWords {
    std::vector<std::string> Flags;
    std::vector<std::pair<std::string, std::string>> Values;
    std::vector<std::string> Files;
    std::string Error;
};

// The help, in English; the tool writes it in the reader's language.
inline constexpr const char* kUsage = KORVALEN_TOOL_TEXT(
    "HistoryTool",
    "usage: korvalen-history [OPTIONS] RUN.txt [RUN2.txt ...]\n"
    "       korvalen-history --list-windows [--json] [NAME]\n"
    "Statistics of saved reflow runs, one block per file; with --check, each\n"
    "run against a process window.\n"
    "\n"
    "  --json              the statistics as JSON, one object per line\n"
    "  --csv OUT           the readings of one run as CSV: second,channel1,channel2\n"
    "  --pdf OUT           the printed page of one run as PDF\n"
    "  --png OUT           the chart of one run as PNG\n"
    "  --report OUT.pdf    a one-page report of each run: both probes charted,\n"
    "                      the statistics and, with --check, the window, PWI\n"
    "                      and PASS or FAIL\n"
    "  --overlay OUT       the runs on one chart, OUT.png or OUT.pdf\n"
    "  --reference GOLD    each run's deviation from the reference run GOLD, with\n"
    "                      the table, --json, --report or --overlay (with\n"
    "                      --overlay --json on standard output, one object per\n"
    "                      line)\n"
    "  --align T|off       align the runs where channel 1 first reaches T °C\n"
    "                      (1 to 500, default 100); off compares second by\n"
    "                      second from the start; with --reference or --overlay\n"
    "  --tolerance T       warn of a probe more than T °C (1 to 500, default 10)\n"
    "                      from the reference for 5 s running; with --reference\n"
    "  --forecast-at N     with --reference, the table or --json: what the\n"
    "                      station would have shown after N readings of each\n"
    "                      run: the expected figures with their uncertainty,\n"
    "                      the verdict and PWI, the fit to the reference\n"
    "  --channel C         with --overlay: 1, 2 or both; with --trend: 1 or 2\n"
    "                      (default 1)\n"
    "  --trend OUT         each statistic run by run in recorded order, with mean\n"
    "                      and mean ± 3 sd: OUT.png, or OUT.csv with a summary\n"
    "                      (Cpk with --check)\n"
    "  --check WINDOW      check each run against a process window: sac305,\n"
    "                      sn63pb37, or a window file (JSON); the window gives\n"
    "                      the liquidus, soak band and slope window\n"
    "  --list-windows      the built-in windows with their limits; with NAME\n"
    "                      that one only (with --json a ready window file)\n"
    "  --liquidus T        liquidus temperature in °C (default 217)\n"
    "  --soak LOW:HIGH     soak band in °C, both ends included (default 150:200;\n"
    "                      one value, where it used to be two)\n"
    "  --window S          slope window in seconds, at least 1 (default 10)\n"
    "  --verbose           name the files a folder holds that are skipped\n"
    "  --help              this text\n"
    "  --version           the program's version\n"
    "  --                  every later argument is a file\n"
    "A folder given with --report, --overlay or --trend stands for its history\n"
    "files: other files and leftover temporary files are skipped quietly; a\n"
    "file that cannot be read is named and skipped.\n"
    "\n"
    "Exit status: 0 done (every checked run passes), 1 a file could not be read\n"
    "or an output not written, 2 a bad command line or window file, 3 a run out\n"
    "of its window.\n");

// The help's last paragraph: the trend's control rules.
inline constexpr const char* kTrendRulesUsage = KORVALEN_TOOL_TEXT(
    "HistoryTool",
    "\n"
    "The trend's control rules: --trend rings each point that breaks a Western\n"
    "Electric rule (1: beyond 3 sd; 2: 2 of 3 in a row beyond 2 sd on one side;\n"
    "3: 4 of 5 in a row beyond 1 sd on one side; 4: 8 in a row on one side of\n"
    "the mean) and lists them on standard output, with --json as JSON (one\n"
    "object per statistic); the CSV gets the columns rule1 to rule4.\n"
    "  --baseline N        with --trend: judge the rules by the mean and sd of\n"
    "                      the first N runs (at least 2) instead of all runs\n");

// The help's paragraph on the run store.
inline constexpr const char* kStoreUsage = KORVALEN_TOOL_TEXT(
    "HistoryTool",
    "\n"
    "The run store: each run kept once, under the SHA-256 of its file's bytes.\n"
    "  --store FILE        put the runs (files or folders) into the store FILE\n"
    "                      and say how many were new and how many already there\n"
    "  --init              with --store: make the store FILE first (an existing\n"
    "                      store is kept, an older layout upgraded)\n"
    "  --station NAME      with --store: the station the runs come from (default\n"
    "                      this machine's name)\n"
    "  --product, --recipe, --lot, --barcode, --oven, --lane TEXT\n"
    "                      with --store: the runs' facts, kept as given\n");
// The help's part about the CFX messages, after kUsage; in English, the
// tool writes it in the reader's language.
inline constexpr const char* kCfxUsage = KORVALEN_TOOL_TEXT(
    "HistoryTool",
    "\n"
    "IPC-CFX messages of saved runs:\n"
    "  --cfx-json          each run's CFX.Production.Processing.UnitsProcessed\n"
    "                      message, one per line, with --product or --check;\n"
    "                      the same run always gets the same UniqueID\n"
    "  --product NAME      the product the runs are of: its recipe, window and\n"
    "                      name, from the products folder\n"
    "  --products DIR      the products folder (default\n"
    "                      $XDG_DATA_HOME/korvalen/products)\n"
    "  --oven NAME         the oven's name (default the host's name)\n"
    "  --lane 1|2          the oven's lane, 1 front, 2 back (default 1)\n"
    "  --cfx-handle H      the sender's CFX handle (default korvalen.<host>)\n"
    "  --lot LOT           the lot of the runs\n"
    "  --barcode CODE      the barcode of the unit carried through the oven\n");

// What the words ask for. --help and --version win over anything else.
// Throws UsageError, its text in the language of `texts`.
Options OptionsFrom(const CommandLineWords& words, const ToolTexts& texts = {});

struct PictureMakers {
    std::function<std::string(std::span<const NamedRun> runs)> Report;
    std::function<std::string(std::span<const NamedRun> runs, const NamedRun* reference, ChannelChoice channels,
                              PictureFormat format)>
        Overlay;
    std::function<std::string(const TrendTable& table)> Trend;
};

struct ToolIo {
    // Reads a history file; the date and time texts come back in UTF-8.
    std::function<Profile(const std::string& path)> Load;
    // Puts the bytes in place of the file only once written whole.
    std::function<void(const std::string& path, const std::string& bytes)> WriteFile;
    // The station's printed page as a PDF file's bytes, and its chart as a
    // PNG file's bytes.
    std::function<std::string(const Profile& profile)> Pdf;
    std::function<std::string(const Profile& profile)> Png;
    // A tree as one line of JSON text.
    std::function<std::string(const JsonValue& value)> JsonLine;
    std::ostream& Out;
    std::ostream& Err;
    std::string Version;
    // The pictures of many runs: the report, the overlay and the trend's
    // charts as output files' bytes.
    PictureMakers Pictures{};
    // The reader's language: the help, the messages, the tables and the
    // pictures' texts the core composes (the runs' texts and the tool's).
    // JSON and CSV are data and stay in English whatever it is.
    const Translator* Language{&EnglishTexts()};
    // The run store in a file, opened by the engine the program has
    // (created with `create`); throws SystemError with the reason. Unset:
    // the program keeps no store.
    std::function<std::unique_ptr<store::RunStore>(const std::string& path, bool create)> OpenStore{};
    // The machine's name, the station of runs stored without --station.
    std::string HostName{};
    // What --cfx-json takes from the system: the host's name (the default
    // oven and handle), the products folder when none is given, the time now
    // (the envelope's), the zone's offset from UTC at a local time (a run's
    // start), none when not known, and a history file's bytes (the run's
    // ids are made of them; plant::ReadWholeFile when not given).
    struct PlantIo {
        std::string HostName;
        std::string ProductsFolder;
        std::function<plant::LocalTime()> Now;
        std::function<std::optional<std::int32_t>(const plant::LocalTime&)> OffsetAt;
        std::function<std::string(const std::string& path)> ReadBytes;
    } Plant{};
};

inline constexpr int kStatusDone = 0;
inline constexpr int kStatusFailed = 1;
inline constexpr int kStatusBadCommandLine = 2;
inline constexpr int kStatusOutOfWindow = 3;

// Runs korvalen-history; the result is the exit status: 0, 1 when a file
// failed (the others are still processed) or standard output refused a
// write, 2 for a bad command line or window file, 3 when a checked run is out
// of its window (1 wins over 3: the answer is not whole).
int RunHistoryTool(const CommandLineWords& words, const ToolIo& io);

// The analysis settings the options ask for.
LiveSettings LiveSettingsOf(const Options& options);

}  // namespace companion
