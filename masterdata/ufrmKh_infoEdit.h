// The review-sheet editor ("评审表"): one dealer_info row in a scrolling form; the radio groups and check
// boxes store their captions. While it exists, every wheel turn of the application also scrolls the sheet.
#pragma once

#include "masterdata/KhInfoSql.h"

#include <QDialog>
#include <QHash>
#include <cstdint>
#include <utility>

class QAbstractButton;
class QButtonGroup;
class QPushButton;
class QScrollArea;

class TfrmKh_infoEdit : public QDialog {
    Q_OBJECT
public:
    explicit TfrmKh_infoEdit(QWidget* parent = nullptr);
    ~TfrmKh_infoEdit() override;

    void LoadSheet();
    void btnSaveAllClick();
    void btnExitClick();

    SheetValues ReadValues() const;
    void WriteValues(const SheetValues& Values);
    // The widget of a column: the edit or memo; the group's buttons and the check box by caption.
    QWidget* Editor(const QString& Column) const { return editors_.value(Column); }
    QAbstractButton* Choice(const QString& Column, const QString& Caption) const;

    QString SheetId;
    uint8_t Mode = 1;  // 1 edit, 2 view
    QPushButton* btnSaveAll;
    QPushButton* btnExit;
    QScrollArea* ScrollBox1;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void reject() override;

private:
    bool askClose();
    QHash<QString, QWidget*> editors_;
    QHash<QString, QButtonGroup*> groups_;
    bool loaded_ = false;
    bool closing_ = false;
    std::pair<const QEvent*, quint64> lastWheel_{nullptr, 0};
};
