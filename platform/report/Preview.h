// The report engine's preview window and print path.
#pragma once

#include "platform/report/Report.h"

#include <QDialog>
#include <memory>

class QLabel;
class QPrinter;
class QScrollArea;

namespace report {

// Prints through the print dialog; false when the user cancels.
bool PrintWithDialog(const PreparedReport& rep, QWidget* parent = nullptr);
// Prints without asking, scaled to the printer's page.
void PrintTo(const PreparedReport& rep, QPrinter& printer, int fromPage = 0, int toPage = 0);

// Zoom in/out/fit, page navigation, print, page setup, close.
class PreviewWindow : public QDialog {
    Q_OBJECT
public:
    explicit PreviewWindow(PreparedReport rep, QWidget* parent = nullptr);
    ~PreviewWindow() override;

    int CurrentPage() const { return page_; }
    void SetPage(int page);
    double Zoom() const { return zoom_; }
    void SetZoom(double zoom);
    void ZoomToFit();
    void Print();
    void PageSetup();

private:
    void refresh();

    PreparedReport rep_;
    std::unique_ptr<QPrinter> printer_;
    QScrollArea* scroll_ = nullptr;
    QLabel* canvas_ = nullptr;
    QLabel* status_ = nullptr;
    int page_ = 0;
    double zoom_ = 1;
};

// Shows the preview modally.
void ShowPreview(const PreparedReport& rep, QWidget* parent = nullptr);

}  // namespace report
