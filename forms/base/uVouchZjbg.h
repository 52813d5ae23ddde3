// The inspection-report download steps shared by the document editors and the query pages.
#pragma once

#include "platform/data/Query.h"

#include <QString>
#include <functional>
#include <vector>

// One barcode to ask the server a report for, with the product it belongs to.
struct ZjbgRequestLine {
    QString ProductCode;
    QString ProductName;
    QString Barcode;
};

// Asks whether to start the (slow) download and draws a new batch id through Scratch; empty when declined.
QString StartZjbgBatch(data::Query& Scratch);

// Files one zjbg_scjl request per line under BatchId in a single request, then opens the download dialog on
// the batch. False, with nothing sent, when there are no lines.
bool RequestZjbgBatch(data::Query& Scratch, const QString& BatchId, const std::vector<ZjbgRequestLine>& Lines);

// Saves the report files registered in the rows of Reports (a select over zjbg) into a folder the user picks,
// proposing "质检报告-" + the first row's file name; LocalName gives a row's name in that folder. Rows without
// a file are never fetched: they are exported as "无报告清单", whether or not a folder was picked.
void SaveRegisteredReports(data::Query& Reports, const QString& Filter,
                           const std::function<QString(data::Query& Row)>& LocalName);
