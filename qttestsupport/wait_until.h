// Waiting in a GoogleTest test of the Qt layer. Events are processed until
// a condition holds or a deadline passes; then an EXPECT or ASSERT fails the
// test with the condition's text and, for a comparison, both values.
//
// Qt's own QTRY_ and QCOMPARE macros report to Qt's test runner: inside a
// GoogleTest test a failing one only returns from the function, and the
// test passes. scripts/check-test-macros keeps them out of the tests.
//
// ASSERT_ forms inside a helper function return from the helper only: call
// such a helper through ASSERT_NO_FATAL_FAILURE.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTest>

namespace qttestsupport {

// Generous: the tests share a loaded two-core machine, and a condition that
// holds ends the wait at once, so only a failing test waits this long.
inline constexpr int kWaitDeadlineMs = 15000;

template <class Condition>
bool WaitUntil(Condition&& condition, int deadlineMs = kWaitDeadlineMs) {
    return QTest::qWaitFor([&condition] { return static_cast<bool>(condition()); }, deadlineMs);
}

// Returns once every event posted before the call has been handled, and
// every event those handlers posted in turn: a marker at the lowest
// priority is delivered after all events already queued, and a second one
// after whatever the first round posted (a deferred write, a repaint). So
// "nothing happened" is checked after the handlers ran, not after a guess
// at how long they take.
inline bool DrainPostedEvents(int deadlineMs = kWaitDeadlineMs) {
    struct Marker : QObject {
        bool delivered = false;
        bool event(QEvent* e) override {
            if (e->type() == QEvent::User) {
                delivered = true;
                return true;
            }
            return QObject::event(e);
        }
    };
    for (int round = 0; round < 2; ++round) {
        Marker marker;
        QCoreApplication::postEvent(&marker, new QEvent(QEvent::User), Qt::LowEventPriority);
        if (!WaitUntil([&marker] { return marker.delivered; }, deadlineMs)) {
            return false;
        }
    }
    return true;
}

#define EXPECT_EVENTUALLY(condition)                                  \
    EXPECT_TRUE(::qttestsupport::WaitUntil([&] { return static_cast<bool>(condition); })) \
        << "still false after " << ::qttestsupport::kWaitDeadlineMs << " ms: " #condition
#define ASSERT_EVENTUALLY(condition)                                  \
    ASSERT_TRUE(::qttestsupport::WaitUntil([&] { return static_cast<bool>(condition); })) \
        << "still false after " << ::qttestsupport::kWaitDeadlineMs << " ms: " #condition

// The comparison is made again after the wait, so a failure shows both
// values as they stand at the deadline.
#define EXPECT_EVENTUALLY_EQ(actual, expected)                 \
    do {                                                       \
        ::qttestsupport::WaitUntil([&] { return (actual) == (expected); });     \
        EXPECT_EQ(actual, expected) << "after waiting " << ::qttestsupport::kWaitDeadlineMs << " ms"; \
    } while (false)
#define ASSERT_EVENTUALLY_EQ(actual, expected)                 \
    do {                                                       \
        ::qttestsupport::WaitUntil([&] { return (actual) == (expected); });     \
        ASSERT_EQ(actual, expected) << "after waiting " << ::qttestsupport::kWaitDeadlineMs << " ms"; \
    } while (false)

}  // namespace qttestsupport
