/*
 * Puts up the application's modal boxes and prepares their text and caption. An error message is
 * translated first and punctuated after, so the check for a closing mark sees the words the user
 * reads. The caption comes from the executable's path.
 */
#include "app/error_box.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>

#include "app/station_texts.h"

namespace station {

QString ErrorBoxText(const QString& message) {
    // The empty test comes first because back() needs a character.
    if (message.isEmpty() || message.back().unicode() <= u'.') {
        return message;
    }
    for (const char16_t end : {u'\u3002', u'\uFF01', u'\uFF1F'}) {  // 。！？
        if (message.back() == end) {
            return message;
        }
    }
    //: The error box's message with a full stop after it.
    return QCoreApplication::translate("ErrorBox", "%1.").arg(message);
}

QString ApplicationTitleFor(const QString& executablePath) {
    // Only the last suffix is dropped: "station.v2.exe" gives "station.v2".
    const QString name = QFileInfo(executablePath).completeBaseName();
    if (name.isEmpty()) {
        return name;
    }
    return name.left(1) + name.mid(1).toLower();
}

QString ApplicationTitle() { return ApplicationTitleFor(QCoreApplication::applicationFilePath()); }

void ShowErrorBox(const QString& message, const QString& details) {
    QMessageBox box(QMessageBox::Critical, ApplicationTitle(), ErrorBoxText(StationText(message)), QMessageBox::Ok);
    if (!details.isEmpty()) {
        box.setDetailedText(details);
    }
    box.exec();
}

void ShowMessageBox(const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, ApplicationTitle(), text, QMessageBox::Ok);
    box.exec();
}

}  // namespace station
