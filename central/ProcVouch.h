// Procedures of the document editors: qxrt.get_cpxx_by_txm (the scan) and the generation of inspection
// reports requested in zjbg_scjl (qxrt.zjbg_scjl_process, the server's job).
#pragma once

#include "central/Procedures.h"

#include <QByteArray>
#include <QStringList>

namespace central {

class Database;
class FileStore;

void AddVouchProcedures(ProcedureRegistry& registry);

// Processes every pending row of zjbg_scjl (scsj null): fills batch, record card and product columns from the
// barcode, product and report-register tables; a found report is written to the file store under
// D:\QXRT_UPLOADS\zjbg_pdf\<batch>\ and gets zt 1 with its path in pdfwjlj; an unknown barcode (zt -1), a
// batch without registered report (zt -2) or a store failure (zt -3) gets its message in errlog.
// Returns the number of rows processed. Runs on the caller's transaction.
int ProcessInspectionRequests(Database& db, const FileStore& files);

// A one-page PDF with the lines as text (ASCII only; other characters are left out).
QByteArray InspectionReportPdf(const QStringList& lines);

}  // namespace central
