// Excel exports of a grid's visible columns or of all fields of a query, into .xlsx workbooks.
#pragma once

#include "platform/data/Query.h"
#include "platform/ui/DBGrid.h"

#include <QString>
#include <functional>
#include <utility>
#include <vector>

// The save dialog the exports ask for a file name; empty result: cancelled. The main window owns it;
// until it installs its own, a file dialog with the filter "EXCEL文件 (*.xlsx)".
using SaveFileNameProvider = std::function<QString(const QString& defaultName, const QString& filter)>;
SaveFileNameProvider SetSaveFileNameProvider(SaveFileNameProvider p);  // empty: the default; returns the old one
// Asks that dialog for the name of an Excel file to write; empty: cancelled.
QString AskExcelFileName(const QString& defaultName);

// The exports' save dialog (or the provider set above); empty: cancelled.
QString AskExportFileName(const QString& defaultName);

// Write failures throw workbook::WorkbookError to the caller.
void ExportToExcel(ui::DBGrid* Grid);
void ExportToExcelWithTitle(ui::DBGrid* Grid, const QString& Title, const QString& SubTitle);
void ExportQueryToExcel(data::Query* Query, const QString& DefaultFileName);

// The workbook step of the grid exports, without the dialog.
void WriteGridWorkbook(ui::DBGrid& Grid, const QString& path, const QString& Title, const QString& SubTitle);

// What an editor's own export adds around the grid: texts in a row above the captions (column, text), and
// a computed number column after the visible ones, with its value per record and its footer; the borders
// take it in.
struct GridSheetExtras {
    std::vector<std::pair<int, QString>> LeadRow;
    QString ExtraCaption;
    std::function<double(int Record)> ExtraValue;
    double ExtraFooter = 0;
};
void WriteGridWorkbook(ui::DBGrid& Grid, const QString& path, const GridSheetExtras& Extras);
