// The about box ("关于"): the system's developer and two contact channels, texts of the deployment
// (settings.ini, section "about": developer, im, phone).
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

class Tfrmabout : public QDialog {
    Q_OBJECT
public:
    explicit Tfrmabout(QWidget* parent = nullptr);

    QLabel* Label1;  // developer
    QLabel* Label2;  // instant messaging
    QLabel* Label3;  // telephone
    QPushButton* btnClose;  // "关闭"
};
