/*
 * Builds the home page frame: a borderless text view greeting the user with the product title,
 * dealer and operator, above a hint pointing to the left-hand menu.
 */
#include "forms/main/ufrmMyHomePage.h"

#include "app/session/Session.h"
#include "common/Settings.h"

#include <QLabel>
#include <QTextBrowser>
#include <QVBoxLayout>

TfrmMyHomePage::TfrmMyHomePage(QWidget* owner)
    : QWidget(owner), RichEdit1(new QTextBrowser(this)), lblLink(new QLabel(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 24);
    RichEdit1->setFrameShape(QFrame::NoFrame);
    // Every value is HTML-escaped, so names containing markup characters show as typed.
    RichEdit1->setHtml(QStringLiteral("<h2>欢迎使用%1</h2><p>%2【%3】 %4【%5】</p>")
                           .arg(Settings().ProductTitle.toHtmlEscaped(), DealerName.toHtmlEscaped(),
                                DealerCode.toHtmlEscaped(), OperatorName.toHtmlEscaped(),
                                OperatorCode.toHtmlEscaped()));
    lblLink->setText(QStringLiteral("请从左侧的功能菜单打开所需的功能。"));
    // Stretch 1 gives the text view all spare height.
    layout->addWidget(RichEdit1, 1);
    layout->addWidget(lblLink);
}
