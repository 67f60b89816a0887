// Work posted behind the chart's repaint: the first step comes once the
// handler that drew a reading has returned (its paint is then queued at low
// priority), the second, queued behind that paint, runs the work. Asked
// for again before it ran, it runs once. The record's write and the run
// analysis's update go this way, so the operator sees the reading first.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

#include <functional>
#include <utility>

namespace station {

class BehindPaint : public QObject {
public:
    explicit BehindPaint(std::function<void()> work) : work_(std::move(work)) {}

    void Schedule() {
        if (!scheduled_) {
            scheduled_ = true;
            QCoreApplication::postEvent(this, new QEvent(AfterHandler()));
        }
    }

protected:
    bool event(QEvent* event) override {
        if (event->type() == AfterHandler()) {
            QCoreApplication::postEvent(this, new QEvent(Run()), Qt::LowEventPriority);
            return true;
        }
        if (event->type() == Run()) {
            scheduled_ = false;
            work_();
            return true;
        }
        return QObject::event(event);
    }

private:
    static QEvent::Type AfterHandler() {
        static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
        return type;
    }
    static QEvent::Type Run() {
        static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
        return type;
    }

    std::function<void()> work_;
    bool scheduled_{false};
};

}  // namespace station
