// Date picker: a calendar; "确定(&O)" or a double click on a day closes with OK, "取消(&C)" with Cancel.
#pragma once

#include <QDialog>

class QCalendarWidget;
class QPushButton;

class TfrmSelectDate : public QDialog {
    Q_OBJECT
public:
    explicit TfrmSelectDate(QWidget* parent = nullptr);

    // The modal loop (through the shared modal runner); after Accepted the caller reads cd->selectedDate().
    int ShowModal();

    QCalendarWidget* cd = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancel = nullptr;
};

// Kept by the opening-stock and consignment forms; lives until the process ends.
extern TfrmSelectDate* DatePicker;
