/*
 * Finds and installs Qt's Chinese base translation once per application object, trying each folder
 * in turn.
 */
#include "platform/ui/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

namespace ui {

QString InstallQtChineseTranslation()
{
    // Cleared when the translator is destroyed along with its application, so a later application
    // loads it again.
    static QTranslator* installed = nullptr;
    if (!QCoreApplication::instance())
        return {};
    if (installed)
        return installed->filePath();
    const QStringList folders{QLibraryInfo::path(QLibraryInfo::TranslationsPath),
                              QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("translations"))};
    for (const QString& folder : folders) {
        // Owned by the application; a translator that fails to load or install is deleted right
        // away.
        auto* t = new QTranslator(QCoreApplication::instance());
        if (t->load(QStringLiteral("qtbase_zh_CN"), folder) && QCoreApplication::installTranslator(t)) {
            installed = t;
            QObject::connect(t, &QObject::destroyed, [] { installed = nullptr; });
            return t->filePath();
        }
        delete t;
    }
    return {};
}

}  // namespace ui
