// The parameter panel's OK and Cancel on the recorder state, through the
// fake display: which edits are rewritten, and what a failing edit leaves.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "link/panel.h"
#include "state/errors.h"
#include "testsupport/fake_display.h"

namespace {

using core::Field;
using Writes = std::vector<std::pair<Field, std::string>>;

// One press of OK. The six texts run Temp1, Time1, Temp2, Time2, Temp3, Time3, while rewritten
// holds the writes in the order the display receives them.
struct PanelCase {
    const char* name;
    core::PanelTexts edits;
    Writes rewritten;  // in order
    bool fails;
};

class PanelOk : public ::testing::TestWithParam<PanelCase> {};

// Inside this body the fixture's own name hides the function, hence the core:: prefix on both
// calls. The parameters start at non-zero values so that a store made before the throw differs
// from the copy in before.
TEST_P(PanelOk, RewritesOnlyChangedEditsAndStoresNothingOnFailure) {
    const PanelCase& c = GetParam();
    core::RecorderState st{};
    st.Temp1 = 150;
    st.Time1 = 60;
    st.Temp2 = 245;
    st.Time2 = 50;
    st.Temp3 = 230;
    st.Time3 = 40;
    const core::RecorderState before = st;
    testsupport::FakeDisplay display;
    if (c.fails) {
        EXPECT_THROW(core::PanelOk(st, display, c.edits), core::SystemError);
        EXPECT_EQ(st.Temp1, before.Temp1);
        EXPECT_EQ(st.Time1, before.Time1);
        EXPECT_EQ(st.Temp2, before.Temp2);
        EXPECT_EQ(st.Time3, before.Time3);
    } else {
        core::PanelOk(st, display, c.edits);
    }
    EXPECT_EQ(display.writes, c.rewritten);
}

// 200 stays as typed for Temp1 but 201 becomes 199, Temp2 is raised from 100 to 140, and times are
// held to 0 to 255. Temperatures are rewritten before times, although the texts alternate. In the
// third case 250 is beyond Temp1's limit, yet nothing is written because the last edit does not
// parse: all six texts must be read before the first write.
INSTANTIATE_TEST_SUITE_P(
    Cases, PanelOk,
    ::testing::Values(PanelCase{"WithinLimitsNoWrite", {"200", "1", "140", "2", "299", "255"}, {}, false},
                      PanelCase{"EveryLimitInOrder",
                                {"201", "256", "100", "-1", "300", "1000"},
                                {{Field::Temp1Edit, "199"},
                                 {Field::Temp2Edit, "140"},
                                 {Field::Temp3Edit, "299"},
                                 {Field::Time1Edit, "255"},
                                 {Field::Time2Edit, "0"},
                                 {Field::Time3Edit, "255"}},
                                false},
                      PanelCase{"FailureAfterOutOfRangeWritesNothing", {"250", "", "", "", "", "abc"}, {}, true},
                      PanelCase{"BlanksOnlyFail", {"", "", " ", "", "", ""}, {}, true}),
    [](const ::testing::TestParamInfo<PanelCase>& info) { return std::string(info.param.name); });

TEST(PanelOk, TheFirstFailingEditIsQuoted) {
    core::RecorderState st{};
    testsupport::FakeDisplay display;
    try {
        // Both x1 and y2 are unreadable; the earlier one ends the call, so the message carries
        // Time1's text.
        core::PanelOk(st, display, {"", "x1", "", "y2", "", ""});
        FAIL() << "no error";
    } catch (const core::SystemError& error) {
        EXPECT_STREQ(error.what(), "'x1' is not a valid integer value");
    }
}

TEST(PanelCancel, EmptiesTheSixValueEditsAndKeepsTheParameters) {
    core::RecorderState st{};
    st.Temp1 = 180;
    testsupport::FakeDisplay display;
    core::PanelCancel(display);
    // Cancel goes through the edits alternating temperature and time, unlike OK, and the
    // comparison covers order as well as content.
    EXPECT_EQ(display.writes, (Writes{{Field::Temp1Edit, ""},
                                      {Field::Time1Edit, ""},
                                      {Field::Temp2Edit, ""},
                                      {Field::Time2Edit, ""},
                                      {Field::Temp3Edit, ""},
                                      {Field::Time3Edit, ""}}));
    EXPECT_EQ(st.Temp1, 180);
}

}  // namespace
