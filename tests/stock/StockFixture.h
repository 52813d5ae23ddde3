// The stock pages against an in-process centrald with demo data and a server clock on 2026-12-15 10:00,
// logged in as JXS01 (company 200, default warehouse 12); the editors' dialogs and the modal editors answered
// by the test. After every save or delete the stock tables can be compared with the formula.
#pragma once

#include "app/session/Session.h"
#include "forms/base/uBaseForms.h"
#include "forms/base/ufrmBaseVouch.h"
#include "platform/workbook/XlsxWriter.h"
#include "tests/support/CentraldStarter.h"
#include "tests/support/LoginSupport.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ModalScript.h"
#include "tests/support/QtApp.h"
#include "tests/support/StockFormula.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

class StockTest : public ::testing::Test {
protected:
    static testsupport::CentraldInstance::Options ClockOptions() {
        testsupport::CentraldInstance::Options o;
        o.clock = QDateTime(QDate(2026, 12, 15), QTime(10, 0));
        return o;
    }

    void SetUp() override {
        EnsureQtApp();
        server = std::make_unique<testsupport::CentraldInstance>(ClockOptions());
        login(QStringLiteral("JXS01"), QStringLiteral("999"), QStringLiteral("jxs1001"));
        savedPickers = CellPickers();
        savedDialogs = FileDialogs();
    }
    void TearDown() override {
        CellPickers() = savedPickers;
        FileDialogs() = savedDialogs;
        ResetSession();
        server.reset();
    }

    void login(const QString& company, const QString& op, const QString& password) {
        ASSERT_EQ(testsupport::LoginAs(*server, company, op, password), QString());
    }

    QString scalar(const QString& sql) { return server->scalar(QStringLiteral("mirovell"), sql); }
    void exec(const QString& sql) { server->exec(QStringLiteral("mirovell"), sql); }

    // The stored kc, kcmx and kc2 of the company equal the formula evaluated from its documents.
    void expectStockOfFormula(const QString& company = QStringLiteral("200")) {
        EXPECT_EQ(testsupport::StoredKc(*server, company), testsupport::FormulaKc(*server, company));
        EXPECT_EQ(testsupport::StoredKcmx(*server, company), testsupport::FormulaKcmx(*server, company));
        EXPECT_EQ(testsupport::StoredKc2(*server, company), testsupport::FormulaKc2(*server, company, 202611));
    }
    int kc(const QString& ck, const QString& cp, const QString& ph, const QString& company = QStringLiteral("200")) {
        return scalar(QStringLiteral("select coalesce(sum(sl), 0) from kc where did='%1' and ckid='%2' and cpbm='%3' and ph='%4'")
                          .arg(company, ck, cp, ph))
            .toInt();
    }

    // Appends and posts a line; the row rules run as when it is typed.
    static void addLine(TfrmBaseVouch& f, const std::vector<std::pair<QString, QVariant>>& values) {
        f.tbldtl->Append();
        for (const auto& [field, v] : values) {
            if (v.typeId() == QMetaType::Int)
                f.tbldtl->FieldByName(field).SetInteger(v.toInt());
            else
                f.tbldtl->FieldByName(field).SetString(v.toString());
        }
        f.tbldtl->Post();
    }

    // A workbook under a header row; each row's cells as texts (empty: no cell).
    QString workbookOf(const std::vector<QStringList>& rows) {
        const QString path = tmp.filePath(QStringLiteral("import%1.xlsx").arg(++books));
        workbook::XlsxWriter w(path);
        w.writeText(0, 0, QStringLiteral("条码"));
        int r = 0;
        for (const QStringList& row : rows) {
            ++r;
            for (int c = 0; c < row.size(); ++c)
                if (!row[c].isEmpty()) w.writeText(r, c, row[c]);
        }
        w.close();
        return path;
    }
    void chooseFile(const QString& path) {
        FileDialogs().OpenFile = [path](const QString&) { return path; };
    }

    std::unique_ptr<testsupport::CentraldInstance> server;
    QTemporaryDir tmp;
    int books = 0;
    VouchCellPickers savedPickers;
    VouchFileDialogs savedDialogs;
};

// A new editor, shown for the first time (InitVoucher, and LoadVoucher in modes 1 and 2).
template <class Editor>
std::unique_ptr<Editor> OpenStockEditor(int mode = 0, const QString& id = QString()) {
    auto f = std::make_unique<Editor>();
    f->Mode = mode;
    f->VoucherId = id;
    f->FormShow();
    return f;
}

// A list page set up and queried as its opener does.
template <class Page>
std::unique_ptr<Page> OpenList() {
    auto page = std::make_unique<Page>();
    page->initialize();
    return page;
}

// Makes the row of the document Id current; false when the list does not hold it.
inline bool SelectRow(data::DataSet& rows, const QString& id) {
    for (int r = 1; r <= rows.RecordCount(); ++r) {
        rows.SetRecNo(r);
        if (rows.FieldByName(u"id").AsString() == id) return true;
    }
    return false;
}
