// The home page "主页": a welcome text; the page control never closes it.
#pragma once

#include <QWidget>

class QLabel;
class QTextBrowser;

class TfrmMyHomePage : public QWidget {
    Q_OBJECT
public:
    explicit TfrmMyHomePage(QWidget* owner = nullptr);
    QTextBrowser* RichEdit1;
    QLabel* lblLink;
};
