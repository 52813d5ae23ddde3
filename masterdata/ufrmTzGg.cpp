/*
 * Builds the notice pop-up, a bold enlarged centred title above a read-only text box, and converts
 * notice text between its stored form with "\r\n" breaks and the memo's "\n" form.
 */
#include "masterdata/ufrmTzGg.h"

#include "masterdata/uDialogLayout.h"

#include <QLabel>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmTzGg::TfrmTzGg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("通知公告"));
    resize(520, 360);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 14, 16, 16);
    lblBt = new QLabel(this);
    lblBt->setAlignment(Qt::AlignCenter);
    lblBt->setWordWrap(true);
    QFont f = lblBt->font();
    f.setBold(true);
    // The title is three points larger than the label's default font.
    f.setPointSize(f.pointSize() + 3);
    lblBt->setFont(f);
    memNr = new QPlainTextEdit(this);
    memNr->setReadOnly(true);
    memNr->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    layout->addWidget(lblBt);
    layout->addWidget(memNr, 1);
    btnClose = AddCloseButton(this, layout, false);
}

void ShowNotice(const QString& bt, const QString& nr)
{
    // The form lives on the stack; exec blocks until it is closed.
    TfrmTzGg form;
    form.lblBt->setText(bt);
    form.memNr->setPlainText(NoticeTextForMemo(nr));
    form.exec();
}

QString NoticeTextForMemo(const QString& stored)
{
    QString s = stored;
    // For example "a\r\nb" becomes "a\nb"; a lone "\r" is left as it is.
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return s;
}

QString NoticeTextForStore(const QString& memo)
{
    // Normalising first stops an existing "\r\n" becoming "\r\r\n": both "a\nb" and "a\r\nb" store
    // as "a\r\nb".
    QString s = NoticeTextForMemo(memo);
    s.replace(u'\n', QStringLiteral("\r\n"));
    return s;
}
