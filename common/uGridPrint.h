// Printing what a grid shows: a one-page band layout built at run time from the grid's visible columns.
#pragma once

#include "platform/report/Report.h"
#include "platform/ui/DBGrid.h"

#include <QString>
#include <functional>

enum class GridPrintKind { Plain, Signed, SignedDated };

struct GridPrintOptions {
    GridPrintKind Kind = GridPrintKind::Plain;
    QString Title;
    QString HeaderText;
    QString FooterText;  // Plain
    QString PrintDate;   // SignedDated
    int FontSize = 10;   // Signed: title and data cells
    double PageWidth = 794;  // A4 in report units
    double PageHeight = 1123;
};

// The layout for a grid; its master data band is bound to the dataset link "frDBDataSet1" (set to the grid's
// dataset). Builds without printing.
report::Report BuildGridReport(const ui::DBGrid& Grid, const GridPrintOptions& opt);

// Where a prepared grid print goes: preview or print dialog. Tests replace it to capture or write a PDF.
using ReportOutput = std::function<void(const report::PreparedReport& rep, bool Preview)>;
ReportOutput SetReportOutput(ReportOutput out);  // empty: the preview window / print dialog; returns the old one

// A prepared report of any layout through the same output: the preview, or the print dialog.
void SendReport(const report::PreparedReport& rep, bool Preview, QWidget* Parent);
// Printed on the default printer without a dialog (the output, as a print, when one is set).
void SendReportWithoutDialog(const report::PreparedReport& rep);

void PrintGrid(ui::DBGrid* Grid, const QString& Title, const QString& HeaderText, const QString& FooterText,
               bool Preview);
void PrintGridSigned(ui::DBGrid* Grid, const QString& Title, const QString& HeaderText, bool Preview, int FontSize);
void PrintGridSignedDated(ui::DBGrid* Grid, const QString& Title, const QString& HeaderText, const QString& PrintDate,
                          bool Preview);
