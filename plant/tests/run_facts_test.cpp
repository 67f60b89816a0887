// A run's times from its history file, their ISO text, and the facts file's
// JSON: the identity and window in front of what korvalen-history --json
// writes of the run.
#include <gtest/gtest.h>

#include "analysis/tests/example_profile.h"
#include "plant/json_writer.h"
#include "plant/run_facts.h"

namespace {

using core::plant::IsoTimeText;
using core::plant::LocalTime;
using core::plant::LocalTimeOfDays;

TEST(RunTimes, IsoTextAsDotNetWritesIt) {
    EXPECT_EQ(IsoTimeText(LocalTime{2018, 10, 31, 9, 30, 27, 519100, -240}), "2018-10-31T09:30:27.05191-04:00");
    EXPECT_EQ(IsoTimeText(LocalTime{2026, 1, 2, 3, 4, 5, 0, 0}), "2026-01-02T03:04:05+00:00");
    EXPECT_EQ(IsoTimeText(LocalTime{2026, 1, 2, 3, 4, 5, 1, 330}), "2026-01-02T03:04:05.0000001+05:30");
    EXPECT_EQ(IsoTimeText(LocalTime{2026, 12, 31, 23, 59, 59, 0, std::nullopt}), "2026-12-31T23:59:59");
}

TEST(RunTimes, FromDayCounts) {
    // 12 May 2008 is day 39580; 9:41:07 is 34867 s into it.
    EXPECT_EQ(LocalTimeOfDays(39580 + 34867.0 / 86400), (LocalTime{2008, 5, 12, 9, 41, 7, 0, std::nullopt}));
    EXPECT_EQ(LocalTimeOfDays(0), (LocalTime{1899, 12, 30, 0, 0, 0, 0, std::nullopt}));
    // Later seconds run over midnight, the month's end and a leap day.
    EXPECT_EQ(LocalTimeOfDays(39580 + 86399.0 / 86400, 2), (LocalTime{2008, 5, 13, 0, 0, 1, 0, std::nullopt}));
    EXPECT_EQ(LocalTimeOfDays(39506 + 86000.0 / 86400, 400), (LocalTime{2008, 2, 29, 0, 0, 0, 0, std::nullopt}));
    // As the history file writes it: 9:41:07.6 is 9:41:07, and a time a
    // hair under a whole second is that second.
    EXPECT_EQ(LocalTimeOfDays(39580 + 34867.6 / 86400), (LocalTime{2008, 5, 12, 9, 41, 7, 0, std::nullopt}));
    EXPECT_EQ(LocalTimeOfDays(39580 + 34866.9996 / 86400), (LocalTime{2008, 5, 12, 9, 41, 7, 0, std::nullopt}));
}

TEST(RunFacts, IdentityTimesAndJson) {
    core::plant::RunIdentity identity;
    identity.Product = "board-a";
    identity.Recipe = "SAC fast";
    identity.Barcode = "PCB\"1";
    identity.Oven = "Ofen 3";
    identity.Lane = 2;
    identity.Station = "korvalen.pc3";
    core::plant::SetRunTimes(identity, analysis_test::ExampleProfile(), 60);  // three readings
    EXPECT_EQ(core::plant::JsonText(core::plant::IdentityJson(identity)),
              R"({"product":"board-a","recipe":"SAC fast","lot":null,"barcode":"PCB\"1","oven":"Ofen 3","lane":2,)"
              R"("station":"korvalen.pc3","start":"2008-05-12T09:41:07+01:00","end":"2008-05-12T09:41:10+01:00"})");

    const core::analysis::JsonValue run = core::analysis::JsonObject{{"file", "run.txt"}, {"warnings", core::analysis::JsonArray{}}};
    const core::analysis::ProcessWindow window{"w", {217, 150, 200, 10}, {{core::analysis::Statistic::Peak, {235, 245}}}};
    const std::string facts = core::plant::JsonText(core::plant::RunFactsJson(identity, &window, run));
    EXPECT_EQ(facts.substr(facts.find("\"window\"")),
              R"("window":{"name":"w","liquidus":217,"soak":[150,200],"window":10,"limits":{"peak":[235,245]}},)"
              R"("file":"run.txt","warnings":[]})");
    const std::string unchecked = core::plant::JsonText(core::plant::RunFactsJson(identity, nullptr, run));
    EXPECT_EQ(unchecked.substr(unchecked.find("\"window\"")), R"("window":null,"file":"run.txt","warnings":[]})");
}

TEST(RunFacts, FileNameBesideTheHistoryFile) {
    EXPECT_EQ(core::plant::FactsFileName("/runs/2026-12-16_09-41-07.txt"), "/runs/2026-12-16_09-41-07.json");
    EXPECT_EQ(core::plant::FactsFileName("/runs/2026-12-16_09-41-07_2.txt", 3), "/runs/2026-12-16_09-41-07_2_3.json");
}

}  // namespace
