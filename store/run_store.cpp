/*
 * Builds the record that a run store keeps and, separately, tells why a run's facts cannot be
 * kept. Building a record does not check its facts; FactsRefused does that and reports the first
 * reason it finds.
 */
#include "store/run_store.h"

#include "analysis/process_window.h"
#include "state/int_text.h"
#include "store/sha256.h"

namespace core::store {

StoredRun MakeStoredRun(std::string_view bytes, const analysis::Profile& run, const analysis::RunSummary& summary,
                        RunFacts facts, std::int64_t warnings) {
    StoredRun stored;
    stored.Hash = Sha256Hex(bytes);
    stored.Run = run;
    stored.Facts = std::move(facts);
    for (const analysis::StatisticLine& line : summary.Lines) {
        stored.Figures.push_back({std::string(analysis::NameOf(line.Of).Key), line.Channel, line.Value});
    }
    // Without a window all three fields stay empty, which keeps a run that was not checked apart
    // from one that failed.
    if (summary.Window) {
        stored.Window = summary.Window->Name;
        stored.Pwi = summary.Pwi;
        stored.Pass = summary.Pass;
    }
    stored.Warnings = warnings;
    return stored;
}

std::optional<std::string> FactsRefused(const RunFacts& facts, const analysis::RunTexts& texts) {
    const std::pair<const char*, const std::optional<std::string>*> optional[] = {
        {"product", &facts.Product}, {"recipe", &facts.Recipe}, {"lot", &facts.Lot},
        {"barcode", &facts.Barcode}, {"oven", &facts.Oven},     {"lane", &facts.Lane}};
    // Only the file name and station must not be empty; an optional fact may be an empty text and
    // is checked for length alone.
    if (facts.FileName.empty()) {
        return texts.Say(KORVALEN_TEXT("RunTexts", "%1: empty"), {"file_name"});
    }
    if (facts.Station.empty()) {
        return texts.Say(KORVALEN_TEXT("RunTexts", "%1: empty"), {"station"});
    }
    const auto tooLong = [&](const char* name, const std::string& value) -> std::optional<std::string> {
        // Counts bytes, not characters: exactly 65536 pass, 65537 are refused.
        if (value.size() > kMostFactBytes) {
            return texts.Say(KORVALEN_TEXT("RunTexts", "%1: longer than %2 bytes"),
                             {name, IntToStr(static_cast<std::int64_t>(kMostFactBytes))});
        }
        return std::nullopt;
    };
    if (auto why = tooLong("file_name", facts.FileName)) {
        return why;
    }
    if (auto why = tooLong("station", facts.Station)) {
        return why;
    }
    for (const auto& [name, value] : optional) {
        // The first star reaches the optional, the second its text; absent facts are skipped.
        if (*value) {
            if (auto why = tooLong(name, **value)) {
                return why;
            }
        }
    }
    return std::nullopt;
}

}  // namespace core::store
