// The save of a stock document from its editor: the lines read from the detail table, the batch of header,
// log line, lines, prices and stock request, sent under a drawn number with its guard for a new document.
#pragma once

#include "platform/data/DataSet.h"
#include "stock/StockDocSql.h"

class QWidget;
class TfrmBaseVouch;

// The header as the editor shows it (id, number, date, remark) for the session's company and operator.
StockDocHeader StockHeaderOf(const TfrmBaseVouch& Editor);

// The lines of the detail table in its order; absent fields stay empty or 0.
std::vector<StockDocLine> StockLinesOf(const data::DataSet& Lines);

// Sends the save with SaveButton disabled meanwhile (SaveBatch). Mode 0 draws number and id into Header;
// LogNumber puts the number into the log line. False when it was refused or failed (the message is shown).
bool SaveStockDocument(QWidget* SaveButton, const StockDocKind& Kind, int Mode, StockDocHeader& Header,
                       const std::vector<StockDocLine>& Lines, bool LogNumber);
