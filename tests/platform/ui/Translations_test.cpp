// Qt's own texts in Chinese once the start-up has installed the translation: the program's message boxes
// (through their real backend) and the file dialogs. With VAMORU_SCREENSHOTS set to a folder the boxes are
// also written there as qt_chinese_<name>.png.
#include "platform/ui/MessageBoxes.h"
#include "platform/ui/Translations.h"

#include "tests/support/QtApp.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPixmap>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

QStringList buttonTexts(QWidget& w)
{
    QStringList texts;
    for (auto* box : w.findChildren<QDialogButtonBox*>())
        for (QAbstractButton* b : box->buttons())
            texts << b->text().remove(u'&');
    texts.sort();
    return texts;
}

void keepPicture(QWidget& w, const char* name)
{
    const QPixmap pix = w.grab();
    ASSERT_FALSE(pix.isNull()) << name;
    const QString dir = qEnvironmentVariable("VAMORU_SCREENSHOTS");
    if (dir.isEmpty())
        return;
    QDir().mkpath(dir);
    EXPECT_TRUE(pix.save(dir + QStringLiteral("/qt_chinese_%1.png").arg(QLatin1String(name)))) << name;
}

// Runs Show (which opens a modal box), reading the box's buttons and picture before closing it.
QStringList buttonsOfModal(const std::function<void()>& Show, const char* name)
{
    QStringList texts;
    QTimer::singleShot(0, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        texts = buttonTexts(*modal);
        keepPicture(*modal, name);
        if (auto* box = qobject_cast<QMessageBox*>(modal))
            box->done(QMessageBox::No);
    });
    Show();
    return texts;
}

TEST(QtChineseTranslation, MessageBoxesAndFileDialogsSpeakChinese)
{
    EnsureQtApp();
    ASSERT_FALSE(ui::InstallQtChineseTranslation().isEmpty()) << "qtbase_zh_CN.qm not found (scripts/deps.sh)";
    EXPECT_EQ(ui::InstallQtChineseTranslation(), ui::InstallQtChineseTranslation());  // one translator

    struct Case {
        const char* name;
        std::function<void()> show;
        QStringList buttons;
    };
    const Case cases[] = {
        {"warning", [] { ui::ShowWarning(QStringLiteral("仓库编码不能为空")); }, {QStringLiteral("确定")}},
        {"question", [] { ui::AskYesNo(QStringLiteral("确实要删除该收货人信息吗？")); },
         {QStringLiteral("否(N)"), QStringLiteral("是(Y)")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(buttonsOfModal(c.show, c.name), c.buttons);
    }

    QFileDialog save(nullptr, QString(), QDir::tempPath(), QStringLiteral("EXCEL文件 (*.xlsx)"));
    save.setOption(QFileDialog::DontUseNativeDialog);
    save.setAcceptMode(QFileDialog::AcceptSave);
    save.resize(640, 420);
    save.show();
    QCoreApplication::processEvents();
    const QStringList texts = buttonTexts(save);
    EXPECT_EQ(texts, (QStringList{QStringLiteral("保存(S)"), QStringLiteral("取消")}));
    keepPicture(save, "file_dialog");
}

}  // namespace
