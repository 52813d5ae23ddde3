// Qt's own texts (standard buttons of the message boxes, the file dialogs, the edit menus) in Chinese, from
// the translation files the distribution ships with Qt.
#pragma once

#include <QString>

namespace ui {

// Installs qtbase's Chinese translation into the running application, looked up in Qt's translation folder,
// then in "translations" beside the program. Returns the file loaded; empty when none was found (Qt's texts
// then stay English). Installing twice keeps one translator.
QString InstallQtChineseTranslation();

}  // namespace ui
