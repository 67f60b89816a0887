// The run store: every run kept once, under the SHA-256 of its history
// file's bytes, with its header and readings, the facts of where it was
// made (file name, station; product, recipe, lot, barcode, oven and lane
// when known), its figures per probe, the window it was checked against,
// its PWI, verdict and number of warnings. RunStore is the interface; an
// engine (sqlitestore/, later others) keeps the runs behind it.
//
// Facts are kept as given, byte for byte (quotes, NUL bytes, any length up
// to kMostFactBytes); a run whose facts cannot be kept is refused with the
// reason, and nothing of it is stored.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/profile.h"
#include "analysis/run_summary.h"
#include "analysis/run_texts.h"

namespace core::store {

// The layout of a store this program writes. An engine upgrades a store of
// an older layout when it opens it and refuses one of a newer layout.
// 1: runs, their facts without the lane, figures; 2: the lane and the
// number of warnings.
inline constexpr int kRunStoreSchema = 2;

inline constexpr std::size_t kMostFactBytes = 65536;

struct RunFacts {
    std::string FileName;
    std::string Station;
    std::optional<std::string> Product;
    std::optional<std::string> Recipe;
    std::optional<std::string> Lot;
    std::optional<std::string> Barcode;
    std::optional<std::string> Oven;
    std::optional<std::string> Lane;
    bool operator==(const RunFacts&) const = default;
};

// One statistic of one probe (channel 0: of both, the probe difference).
struct ProbeFigure {
    std::string Statistic;  // its key: "peak", "max_rise"
    int Channel{1};
    std::optional<double> Value;
    bool operator==(const ProbeFigure&) const = default;
};

struct StoredRun {
    std::string Hash;  // Sha256Hex of the history file's bytes
    analysis::Profile Run;
    RunFacts Facts;
    std::vector<ProbeFigure> Figures;
    std::optional<std::string> Window;  // the window's name, when checked
    std::optional<double> Pwi;
    std::optional<bool> Pass;  // the verdict, when checked
    std::int64_t Warnings{};
};

// A run as the store keeps it: keyed by its file's bytes, its figures from
// its summary.
StoredRun MakeStoredRun(std::string_view bytes, const analysis::Profile& run, const analysis::RunSummary& summary,
                        RunFacts facts, std::int64_t warnings);

// Why facts cannot be kept ("lot: longer than 65536 bytes", "station:
// empty"), in the language of `texts`; none when they can.
std::optional<std::string> FactsRefused(const RunFacts& facts, const analysis::RunTexts& texts = {});

enum class Stored { New, AlreadyThere };

class RunStore {
public:
    virtual ~RunStore() = default;
    // Keeps the run unless one of the same hash is there (then nothing
    // changes). Throws SystemError with the reason when it cannot.
    virtual Stored Add(const StoredRun& run) = 0;
    virtual std::optional<StoredRun> Find(const std::string& hash) const = 0;
    // Every run's hash, in order.
    virtual std::vector<std::string> Hashes() const = 0;
};

}  // namespace core::store
