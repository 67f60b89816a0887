// OpenDialog1 and SaveDialog1: modal file-name dialogs with no filter, no
// default extension and no title of their own. The open dialog also takes
// the name of a file that does not exist; the save dialog does not ask
// before an existing file is replaced. Timer ticks and receive events go
// on while one is open.
#pragma once

#include <QString>

#include <functional>
#include <optional>

class QWidget;

// The chosen path, or nothing on cancel.
using FileNameDialog = std::function<std::optional<QString>(QWidget* parent)>;

std::optional<QString> ExecuteOpenDialog1(QWidget* parent);
std::optional<QString> ExecuteSaveDialog1(QWidget* parent);
