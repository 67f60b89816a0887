// The date and time lines of history files in every locale Qt knows:
// written, encoded in GBK, decoded and read back, they give the same date
// and time, and the labels show the same text; a file of the oldest
// stations' kind opens whatever the locale.
#include <gtest/gtest.h>

#include <QLocale>
#include <QTime>

#include <string>

#include "history/open_save.h"
#include "history/tests/temp_dir.h"
#include "qtshared/gbk_text.h"
#include "qtshared/qt_clock.h"
#include "state/errors.h"
#include "testsupport/fake_display.h"

using namespace qtshared;

namespace {

double Seconds(int h, int m, int s) { return DayFraction(QTime(h, m, s)); }

TEST(EveryLocale, DateAndTimeLinesReadBackOnTheInstallationThatWroteThem) {
    GbkFileText gbk;
    const QList<QLocale> locales =
        QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    ASSERT_GT(locales.size(), 300);
    int failures = 0;
    for (const QLocale& locale : locales) {
        QtClock clock(locale);
        const core::DateTimeFormat& format = clock.Format();
        const auto check = [&](const std::string& shown, double value, auto parse, const char* what) {
            const std::string line = gbk.ToFile(shown);
            const std::string back = gbk.FromFile(line);
            double read = -1.0;
            try {
                read = parse(format, back);
            } catch (const core::SystemError&) {
            }
            if (back != shown || read != value) {
                ADD_FAILURE() << locale.name().toStdString() << " " << what << " '" << shown << "' came back as '"
                              << back << "', read " << read << " for " << value;
                ++failures;
            }
        };
        // Every month's first and last days, leap days, the ends of the
        // century a two-digit year keeps.
        for (int year : {1950, 1999, 2000, 2008, 2026, 2049}) {
            for (int month = 1; month <= 12; ++month) {
                for (int day : {1, 12, QDate(year, month, 1).daysInMonth()}) {
                    const double date = DayCount(QDate(year, month, day));
                    check(clock.ShortDate(date), date, core::ParseShortDate, "date");
                }
            }
        }
        for (int hour = 0; hour < 24; ++hour) {
            const double time = Seconds(hour, (hour * 7) % 60, (hour * 13) % 60);
            check(clock.LongTime(time), time, core::ParseLongTime, "time");
        }
        if (failures > 20) {
            break;  // enough to see what is wrong
        }
    }
}

// A 16-line run as the oldest stations wrote it: its date "2008-5-12" is the
// short date of the stations that wrote the oldest files.
TEST(EveryLocale, TheExampleFileOpens) {
    historytest::TempDir dir;
    const std::string path = dir.Path("example.txt");
    historytest::WriteBytes(path,
                            "2008-5-12\r\n9:41:07\r\n3\r\n28\r\n150\r\n90\r\n183\r\n60\r\n235\r\n40\r\n"
                            "25\r\n24\r\n26\r\n25\r\n27\r\n26\r\n");
    GbkFileText gbk;
    for (const char* name : {"C", "en_US", "en_GB", "de_DE", "zh_CN", "fr_FR", "ja_JP", "ko_KR", "hu_HU", "fi_FI",
                             "ar_EG", "es_US", "as_IN"}) {
        const QLocale locale{QString::fromLatin1(name)};
        const core::DateTimeFormat format = DateTimeFormatFor(locale);
        core::RecorderState st;
        testsupport::FakeDisplay display;
        core::HeldProfile held;
        try {
            core::OpenHistory(st, display, held, format, gbk, path);
        } catch (const core::SystemError& e) {
            ADD_FAILURE() << name << ": " << e.what();
            continue;
        }
        EXPECT_EQ(st.StartDate, 39580.0) << name;
        EXPECT_EQ(st.StartTime, Seconds(9, 41, 7)) << name;
        EXPECT_EQ(st.ProfileLength, 3) << name;
        EXPECT_EQ(st.Channel2[3], 26) << name;
        // The labels show the date and time in this installation's form.
        QtClock clock(locale);
        EXPECT_EQ(display.Text(core::Field::StartDateLabel), clock.ShortDate(39580.0)) << name;
        EXPECT_EQ(display.Text(core::Field::StartTimeLabel), clock.LongTime(Seconds(9, 41, 7))) << name;
    }
}

}  // namespace
