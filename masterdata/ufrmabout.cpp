/*
 * Builds the fixed-size about dialog. It reads the settings file in the program folder and adds
 * three centred lines from its "about" section, each with a built-in text, followed by a close
 * button.
 */
#include "masterdata/ufrmabout.h"

#include "common/ProgramFolder.h"
#include "common/Settings.h"
#include "masterdata/uDialogLayout.h"
#include "platform/text/IniFile.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

Tfrmabout::Tfrmabout(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("关于"));
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    text::IniFile ini;
    ini.load(ProgramFile(QString::fromLatin1(kSettingsFileName)));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(40, 28, 40, 28);
    layout->setSpacing(12);
    setMinimumSize(340, 170);
    // The lambda captures ini and layout by reference, so it is only used within this constructor.
    // A key missing from the section falls back to its def text.
    auto line = [&](const char* key, const QString& def) {
        auto* l = new QLabel(ini.value(u"about", QString::fromLatin1(key), def), this);
        l->setAlignment(Qt::AlignCenter);
        layout->addWidget(l);
        return l;
    };
    Label1 = line("developer", QStringLiteral("开发：Mirovell 信息技术部"));
    Label2 = line("im", QStringLiteral("QQ：800012345"));
    Label3 = line("phone", QStringLiteral("电话：0571-88886666"));
    layout->addSpacing(6);
    btnClose = AddCloseButton(this, layout, true);
}
