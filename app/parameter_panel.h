// The parameter panel: the six profile parameters with their caption,
// name and unit boxes, and the OK and Cancel buttons.
#pragma once

#include <QLineEdit>
#include <QWidget>

#include <vector>

#include "link/panel.h"
#include "state/display.h"

class QPushButton;

namespace station {

// A value edit: selects its whole text when entered with the keyboard
// (QLineEdit does that already) and keeps its selection visible after
// losing the focus.
class ValueEdit : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;

protected:
    void focusOutEvent(QFocusEvent* event) override;
};

class ParameterPanel : public QWidget {
    Q_OBJECT
public:
    explicit ParameterPanel(QWidget* parent = nullptr);

    // The value edit of a parameter's field; nullptr for any other field.
    QLineEdit* ValueEditFor(core::Field field) const;
    // All 24 boxes in creation order (= tab order).
    const std::vector<QLineEdit*>& Boxes() const { return boxes_; }
    QPushButton* OkButton() const { return yes_; }
    QPushButton* CancelButton() const { return cancel_; }

    // The texts of the six value edits, in the order of core::PanelTexts, for OK.
    core::PanelTexts ValueTexts() const;

private:
    std::vector<QLineEdit*> boxes_;
    QLineEdit* temp1Edit_{};
    QLineEdit* time1Edit_{};
    QLineEdit* temp2Edit_{};
    QLineEdit* time2Edit_{};
    QLineEdit* temp3Edit_{};
    QLineEdit* time3Edit_{};
    QPushButton* yes_{};
    QPushButton* cancel_{};
};

}  // namespace station
