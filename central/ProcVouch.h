// Procedures of the document editors: qxrt.get_cpxx_by_txm (the scan) and the generation of inspection
// reports requested in zjbg_scjl (qxrt.zjbg_scjl_process, the server's job).
#pragma once

#include "central/Procedures.h"

#include <QByteArray>
#include <QStringList>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace central {

class Database;
class FileStore;
class Server;

void AddVouchProcedures(ProcedureRegistry& registry);

// Processes every pending row of zjbg_scjl (scsj null): fills batch, record card and product columns from the
// barcode, product and report-register tables; a found report is written to the file store under
// D:\QXRT_UPLOADS\zjbg_pdf\<batch>\ and gets zt 1 with its path in pdfwjlj; an unknown barcode (zt -1), a
// batch without registered report (zt -2) or a store failure (zt -3) gets its message in errlog.
// Returns the number of rows processed. Runs on the caller's transaction.
int ProcessInspectionRequests(Database& db, const FileStore& files);

// The server's report job: every interval it processes the pending requests of the main database, each
// run in a transaction of its own under the database's request lock. Stops with the object.
class InspectionReportJob {
public:
    InspectionReportJob(Server& server, std::chrono::milliseconds interval = std::chrono::seconds(2));
    ~InspectionReportJob();
    InspectionReportJob(const InspectionReportJob&) = delete;
    InspectionReportJob& operator=(const InspectionReportJob&) = delete;
    // One run now (what each tick does); the rows processed. A failing run is rolled back and returns 0.
    int runOnce();

private:
    Server& server_;
    std::chrono::milliseconds interval_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stop_ = false;
    std::thread thread_;
};

// A one-page PDF with the lines as text (ASCII only; other characters are left out).
QByteArray InspectionReportPdf(const QStringList& lines);

}  // namespace central
