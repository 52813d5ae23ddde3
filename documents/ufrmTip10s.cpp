/*
 * Builds the reminder's content on top of TCountdownTip, which gets six ticks and the button
 * caption. An information icon sits beside a heading and the two-line text. lblTime and btnOk come
 * from the base class and are only placed in the bottom row here.
 */
#include "documents/ufrmTip10s.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

TfrmTip10s::TfrmTip10s(QWidget* parent) : TCountdownTip(parent, 6, QStringLiteral("我知道了!")) {
    setWindowTitle(QStringLiteral("温馨提醒"));
    // No window buttons: the reminder closes only by its button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* top = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    auto* picture = new QLabel(this);
    picture->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(48, 48));
    row->addWidget(picture, 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    texts->addWidget(new QLabel(QStringLiteral("温馨提示："), this));
    lblText = new QLabel(QStringLiteral("请在每个退货箱中放入对应的退货清单，") + u'\n' +
                             QStringLiteral("(无清单仓库无法退货清点)，谢谢配合！"),
                         this);
    texts->addWidget(lblText);
    row->addLayout(texts, 1);
    top->addLayout(row);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(lblTime);
    bottom->addStretch();
    bottom->addWidget(btnOk);
    top->addLayout(bottom);
}
