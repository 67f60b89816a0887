// Panel2: the six profile parameters with their caption, name and unit
// boxes, and the OK and Cancel buttons.
#pragma once

#include <QLineEdit>
#include <QWidget>

#include <vector>

#include "link/panel.h"
#include "state/display.h"

class QPushButton;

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

    // Edit29..Edit34 for their fields; nullptr for any other field.
    QLineEdit* ValueEditFor(core::Field field) const;
    // All 24 boxes in creation order (= tab order).
    const std::vector<QLineEdit*>& Boxes() const { return boxes_; }
    QPushButton* OkButton() const { return yes_; }
    QPushButton* CancelButton() const { return cancel_; }

    // The texts of Edit29 .. Edit34, for OK.
    core::PanelTexts ValueTexts() const;

private:
    std::vector<QLineEdit*> boxes_;
    QLineEdit* edit29_{};
    QLineEdit* edit30_{};
    QLineEdit* edit31_{};
    QLineEdit* edit32_{};
    QLineEdit* edit33_{};
    QLineEdit* edit34_{};
    QPushButton* yes_{};
    QPushButton* cancel_{};
};
