// Nuvelt, the updater: started by the client with its program file and the upgrade URL, it installs the
// published version and starts the client again.
#include "platform/os/VersionStamp.h"
#include "platform/ui/Translations.h"
#include "updater/Down.h"
#include "updater/HttpFetch.h"

#include <QApplication>
#include <QDir>

static int UpdaterMain(int argc, char** argv) {
    // Without arguments there is nothing to upgrade: end before any window exists.
    if (argc < 2)
        return 0;
    QApplication app(argc, argv);
    ui::InstallQtChineseTranslation();
    const QStringList args = QCoreApplication::arguments();
    TargetFile = args.value(1);
    BaseUrl = args.value(2);
    ExtraArgs = args.mid(3);
    TfrmUpGrade form(QDir::currentPath(), HttpFetch());
    form.show();
    return app.exec();
}

int main(int argc, char** argv) { return UpdaterMain(argc, argv); }
