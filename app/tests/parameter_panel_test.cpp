// The parameter panel's OK and Cancel, through the window's buttons.
#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <array>
#include <string>
#include <optional>

#include "app/main_window.h"
#include "app/parameter_panel.h"
#include "app/tests/fake_comm.h"

using namespace station;

namespace {

using Six = std::array<std::int32_t, 6>;  // Temp1, Time1, Temp2, Time2, Temp3, Time3
using Texts = std::array<const char*, 6>;  // the value edits, Temp1 to Time3

// Same order as Six and Texts, so one index names the same parameter in all three: even indexes
// are temperatures, odd ones times. Index 3, for example, is Time2 and the edit "Edit33" minus
// one, "Edit32".
constexpr std::array<const char*, 6> kEdits{"Edit29", "Edit30", "Edit31", "Edit32", "Edit33", "Edit34"};

// Reads the fields in the order SetParameters writes them. The two must change together, or the
// cases would compare one parameter with another.
Six Parameters(const core::RecorderState& st) { return {st.Temp1, st.Time1, st.Temp2, st.Time2, st.Temp3, st.Time3}; }

void SetParameters(core::RecorderState& st, const Six& p) {
    st.Temp1 = p[0];
    st.Time1 = p[1];
    st.Temp2 = p[2];
    st.Time2 = p[3];
    st.Temp3 = p[4];
    st.Time3 = p[5];
}

// One window with a fake line and a list of the errors it reports. The window holds on to the
// other two members, so they are declared before it: they are built first and destroyed last.
struct PanelRig {
    FakeComm comm;
    QStringList errors;
    // The first callback collects error texts in errors, where a test can count them; the second
    // drops its message. The lambda captures this, so the rig has to stay where it was built.
    MainWindow window{comm, ModalBoxes{[this](const QString& m) { errors << m; }, [](const QString&) {}}};

    // The name must exist in the window: findChild gives nullptr for an unknown one, and the
    // callers use the result at once.
    QLineEdit* Edit(const char* name) { return window.findChild<QLineEdit*>(QString::fromLatin1(name)); }
    // Fills all six edits, replacing what they held, so an empty string in texts clears that edit
    // rather than leaving it alone.
    void Type(const Texts& texts) {
        for (std::size_t i = 0; i < kEdits.size(); ++i) {
            Edit(kEdits[i])->setText(QString::fromUtf8(texts[i]));
        }
    }
    // The returned pointers point into store, which therefore has to outlive them and stay
    // unmodified while they are in use.
    Texts Read(std::array<QByteArray, 6>& store) {
        Texts out{};
        for (std::size_t i = 0; i < kEdits.size(); ++i) {
            store[i] = Edit(kEdits[i])->text().toUtf8();
            out[i] = store[i].constData();
        }
        return out;
    }
    void ClickOk() { QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("yes")), Qt::LeftButton); }
    void ClickCancel() {
        QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("cancel")), Qt::LeftButton);
    }
    // True only when both actions are visible, so false means that at least one is hidden. QAction
    // keeps its own visible flag, which is why this also works in the tests that never show the
    // window.
    bool SendShown() {
        return window.findChild<QAction*>(QStringLiteral("PARAMETERSAVE1"))->isVisible() &&
               window.findChild<QAction*>(QStringLiteral("N7"))->isVisible();
    }
};

// One press of OK: before is put into the state and typed into the edits, then after and shown are
// what both must hold. An empty string in typed leaves the stored value to be used; in shown it
// means that the edit is still empty.
struct OkCase {
    const char* name;
    Six before;
    Texts typed;
    Six after;
    Texts shown;
    const char* error;  // nullptr: none
};

// Lets GoogleTest print a case by its name when it fails, instead of dumping the bytes of the
// struct.
std::ostream& operator<<(std::ostream& os, const OkCase& c) { return os << c.name; }

class OkButton : public ::testing::TestWithParam<OkCase> {};

TEST_P(OkButton, TakesEditsAndBringsThemWithinLimits) {
    const OkCase& c = GetParam();
    PanelRig rig;
    // Goes straight into the state and not through the edits, so a case can start from values
    // beyond the limits, such as a Time1 of 400.
    SetParameters(rig.window.State(), c.before);
    rig.Type(c.typed);
    rig.ClickOk();

    EXPECT_EQ(Parameters(rig.window.State()), c.after);
    std::array<QByteArray, 6> store;
    const Texts shown = rig.Read(store);
    for (std::size_t i = 0; i < kEdits.size(); ++i) {
        // Compares the characters; EXPECT_EQ on two const char* would compare addresses.
        EXPECT_STREQ(shown[i], c.shown[i]) << kEdits[i];
    }
    EXPECT_TRUE(rig.SendShown());  // step one runs also when a conversion fails
    if (c.error == nullptr) {
        EXPECT_TRUE(rig.errors.isEmpty()) << rig.errors.join(u'|').toStdString();
    } else {
        // ASSERT rather than EXPECT, because the next line indexes the list. Exactly one error is
        // expected even when several edits are bad.
        ASSERT_EQ(rig.errors.size(), 1);
        EXPECT_EQ(rig.errors[0], QString::fromUtf8(c.error));
    }
    EXPECT_TRUE(rig.comm.written.empty());  // OK sends nothing
}

// All six values lie within the limits, so a parameter that a case leaves empty comes through OK
// unchanged.
constexpr Six kBase{150, 60, 245, 50, 230, 40};

// Temperatures below 140 become 140. Temp1 keeps 200 but 201 becomes 199; Temp2 and Temp3 turn 300
// into 299. Times are held to 0 to 255. An edit is rewritten only when its value was limited:
// "+180" stores 180 and keeps its text, and "$B4" is 180 in hexadecimal. Limits also reach stored
// values behind empty edits (400 becomes 255), but not when a conversion fails: a stored 250 then
// stays 250.
INSTANTIATE_TEST_SUITE_P(
    Cases, OkButton,
    ::testing::Values(
        OkCase{"Temp1At200Kept", kBase, {"200", "", "", "", "", ""}, {200, 60, 245, 50, 230, 40},
               {"200", "", "", "", "", ""}, nullptr},
        OkCase{"Temp1At201Becomes199", kBase, {"201", "", "", "", "", ""}, {199, 60, 245, 50, 230, 40},
               {"199", "", "", "", "", ""}, nullptr},
        OkCase{"Temp1At139Becomes140", kBase, {"139", "", "", "", "", ""}, {140, 60, 245, 50, 230, 40},
               {"140", "", "", "", "", ""}, nullptr},
        OkCase{"Temp1NegativeBecomes140", kBase, {"-5", "", "", "", "", ""}, {140, 60, 245, 50, 230, 40},
               {"140", "", "", "", "", ""}, nullptr},
        OkCase{"Temp2At299Kept", kBase, {"", "", "299", "", "", ""}, {150, 60, 299, 50, 230, 40},
               {"", "", "299", "", "", ""}, nullptr},
        OkCase{"Temp2At300Becomes299", kBase, {"", "", "300", "", "", ""}, {150, 60, 299, 50, 230, 40},
               {"", "", "299", "", "", ""}, nullptr},
        OkCase{"Temp2At1000Becomes299", kBase, {"", "", "1000", "", "", ""}, {150, 60, 299, 50, 230, 40},
               {"", "", "299", "", "", ""}, nullptr},
        OkCase{"Temp3At300Becomes299", kBase, {"", "", "", "", "300", ""}, {150, 60, 245, 50, 299, 40},
               {"", "", "", "", "299", ""}, nullptr},
        OkCase{"Temp3At139Becomes140", kBase, {"", "", "", "", "139", ""}, {150, 60, 245, 50, 140, 40},
               {"", "", "", "", "140", ""}, nullptr},
        OkCase{"LeadingBlankKeepsText", kBase, {" 150", "", "", "", "", ""}, {150, 60, 245, 50, 230, 40},
               {" 150", "", "", "", "", ""}, nullptr},
        OkCase{"PlusSignKeepsText", kBase, {"+180", "", "", "", "", ""}, {180, 60, 245, 50, 230, 40},
               {"+180", "", "", "", "", ""}, nullptr},
        OkCase{"HexadecimalTaken", kBase, {"$B4", "0x3C", "", "", "", ""}, {180, 60, 245, 50, 230, 40},
               {"$B4", "0x3C", "", "", "", ""}, nullptr},
        OkCase{"TrailingBlankFails", {160, 60, 245, 50, 230, 40}, {"150 ", "70", "", "", "", ""},
               {160, 60, 245, 50, 230, 40}, {"150 ", "70", "", "", "", ""}, "'150 ' is not a valid integer value"},
        OkCase{"BlanksOnlyFail", kBase, {"  ", "", "", "", "", ""}, kBase, {"  ", "", "", "", "", ""},
               "'  ' is not a valid integer value"},
        // OK is all or nothing: a failing edit stores none of the six.
        OkCase{"FailureStoresNothing", kBase, {"250", "", "abc", "70", "", ""}, kBase,
               {"250", "", "abc", "70", "", ""}, "'abc' is not a valid integer value"},
        OkCase{"FailureInTheLastEditStoresNothing", kBase, {"180", "90", "200", "70", "210", "x"}, kBase,
               {"180", "90", "200", "70", "210", "x"}, "'x' is not a valid integer value"},
        OkCase{"FailureRewritesNoEdit", kBase, {"100", "300", "", "", "", "1.5"}, kBase,
               {"100", "300", "", "", "", "1.5"}, "'1.5' is not a valid integer value"},
        OkCase{"FirstFailingEditQuoted", kBase, {"", "a", "", "b", "", ""}, kBase, {"", "a", "", "b", "", ""},
               "'a' is not a valid integer value"},
        OkCase{"FailureLeavesAStoredValueAsItWas", {250, 60, 245, 50, 230, 40}, {"", "", "", "", "", "?"},
               {250, 60, 245, 50, 230, 40}, {"", "", "", "", "", "?"}, "'?' is not a valid integer value"},
        OkCase{"BeyondInt32Fails", kBase, {"", "", "", "", "", "2147483648"}, kBase,
               {"", "", "", "", "", "2147483648"}, "'2147483648' is not a valid integer value"},
        OkCase{"EmptyEditsAtStartUpGive140s", {0, 0, 0, 0, 0, 0}, {"", "", "", "", "", ""}, {140, 0, 140, 0, 140, 0},
               {"140", "", "140", "", "140", ""}, nullptr},
        OkCase{"TimesWithinAByteKept", kBase, {"", "255", "", "0", "", "90"}, {150, 255, 245, 0, 230, 90},
               {"", "255", "", "0", "", "90"}, nullptr},
        OkCase{"TimesAboveAByteBecome255", kBase, {"", "300", "", "", "", "1000"}, {150, 255, 245, 50, 230, 255},
               {"", "255", "", "", "", "255"}, nullptr},
        OkCase{"NegativeTimesBecome0", kBase, {"", "", "", "-3", "", ""}, {150, 60, 245, 0, 230, 40},
               {"", "", "", "0", "", ""}, nullptr},
        OkCase{"StoredTimeBeyondAByteLimitedWithEmptyEdit", {150, 400, 245, 50, 230, 40}, {"", "", "", "", "", ""},
               {150, 255, 245, 50, 230, 40}, {"", "255", "", "", "", ""}, nullptr}),
    [](const ::testing::TestParamInfo<OkCase>& info) { return std::string(info.param.name); });

TEST(ParameterPanel, SendIsHiddenUntilTheFirstOkAndStaysShown) {
    PanelRig rig;
    EXPECT_FALSE(rig.SendShown());
    rig.ClickCancel();
    EXPECT_FALSE(rig.SendShown());
    // The edits are still empty here: pressing OK is enough, no value has to be typed.
    rig.ClickOk();
    EXPECT_TRUE(rig.SendShown());
    rig.ClickCancel();
    EXPECT_TRUE(rig.SendShown());
}

TEST(ParameterPanel, CancelEmptiesOnlyTheValueEditsAndKeepsParameters) {
    PanelRig rig;
    SetParameters(rig.window.State(), {180, 90, 245, 60, 230, 40});
    rig.Type({"180", "90", "245", "60", "230", "40"});
    rig.ClickCancel();
    std::array<QByteArray, 6> store;
    const Texts shown = rig.Read(store);
    for (const char* text : shown) {
        EXPECT_STREQ(text, "");
    }
    // The captions and units are line edits too, so clearing every QLineEdit in the panel would
    // wipe these texts.
    EXPECT_EQ(rig.Edit("Edit17")->text(), QStringLiteral("    Para A:"));
    EXPECT_EQ(rig.Edit("Edit13")->text(), QString::fromUtf8(" ℃"));

    rig.ClickOk();  // empty edits keep the stored values
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(Parameters(rig.window.State()), (Six{180, 90, 245, 60, 230, 40}));
    // The stored 180 is within its limits, so OK has no reason to write into the empty edit.
    EXPECT_EQ(rig.Edit("Edit29")->text(), QString());
}

TEST(ParameterPanel, BoxesHaveTheirTextsPlacesAndTabOrder) {
    PanelRig rig;
    const std::vector<QLineEdit*>& boxes = rig.window.Panel()->Boxes();
    // Stops the test before front() and back(), which need a non-empty list. The 24 are the six
    // value edits and 18 read-only boxes.
    ASSERT_EQ(boxes.size(), 24U);
    EXPECT_EQ(boxes.front()->objectName(), QStringLiteral("Edit3"));
    EXPECT_EQ(boxes.back()->objectName(), QStringLiteral("Edit39"));
    for (QLineEdit* box : boxes) {
        const bool value = std::find(kEdits.begin(), kEdits.end(), box->objectName().toStdString()) != kEdits.end();
        EXPECT_EQ(box->isReadOnly(), !value) << box->objectName().toStdString();
        // Holds for the read-only boxes as well: they can be reached with Tab, and the walk at the
        // end counts on it.
        EXPECT_NE(box->focusPolicy() & Qt::TabFocus, 0) << box->objectName().toStdString();
        EXPECT_TRUE(box->font().bold());
        EXPECT_EQ(box->font().pixelSize(), 13);
    }
    EXPECT_EQ(rig.Edit("Edit24")->text(), QStringLiteral("    Para H:"));
    EXPECT_EQ(rig.Edit("Edit24")->geometry(), QRect(480, 80, 81, 24));
    EXPECT_EQ(rig.Edit("Edit25")->text(), QStringLiteral("Time 1:"));
    EXPECT_EQ(rig.Edit("Edit39")->text(), QStringLiteral(" S"));
    EXPECT_EQ(rig.window.Panel()->geometry(), QRect(0, 72, 793, 121));
    EXPECT_EQ(rig.window.findChild<QPushButton*>(QStringLiteral("yes"))->text(), QStringLiteral("O   K"));

    // Tab order is creation order: yes, cancel, then the boxes.
    QWidget* next = rig.window.findChild<QPushButton*>(QStringLiteral("cancel"))->nextInFocusChain();
    for (QLineEdit* box : boxes) {
        // The focus chain also links widgets that Tab passes over, so these are skipped before
        // comparing. Any other widget that accepts Tab between two boxes makes the comparison
        // fail.
        while (next != nullptr && (next->focusPolicy() & Qt::TabFocus) == 0) {
            next = next->nextInFocusChain();
        }
        ASSERT_EQ(next, box);
        next = next->nextInFocusChain();
    }
}

TEST(ParameterPanel, ValueEditKeepsItsSelectionWhenTheFocusLeaves) {
    PanelRig rig;
    rig.window.show();
    // Keyboard focus is only given inside an active window, so without this the focus checks below
    // would mean nothing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&rig.window));
    QLineEdit* temp1 = rig.Edit("Edit29");
    temp1->setText(QStringLiteral("175"));
    temp1->setFocus(Qt::TabFocusReason);  // entered with Tab: whole text selected
    EXPECT_EQ(temp1->selectedText(), QStringLiteral("175"));
    // QLineEdit normally drops its selection when Tab takes the focus away; the value edits must
    // not. The hasFocus check proves that the focus did move, so the last expectation is not met
    // merely because nothing happened.
    rig.Edit("Edit30")->setFocus(Qt::TabFocusReason);
    EXPECT_FALSE(temp1->hasFocus());
    EXPECT_EQ(temp1->selectedText(), QStringLiteral("175"));
}

}  // namespace
