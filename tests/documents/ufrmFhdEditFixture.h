// The goods-out editor against an in-process centrald with the demo data: logins of the demo companies,
// the editor opened as its openers open it, lines typed into its detail table, and reads of the tables.
#pragma once

#include "app/session/Session.h"
#include "common/Settings.h"
#include "common/upublic.h"
#include "documents/ufrmFhdEdit.h"
#include "forms/base/uBaseForms.h"
#include "platform/workbook/XlsxWriter.h"
#include "tests/platform/data/QtPrint.h"
#include "tests/support/CentraldStarter.h"
#include "tests/support/LoginSupport.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/QtApp.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

class FhdEditFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() { EnsureQtApp(); }

    void SetUp() override {
        server = std::make_unique<testsupport::CentraldInstance>();
        savedDialogs = FileDialogs();
        savedSettings = Settings();
        WriteConfig(QStringLiteral("fhdlx"), QString());
    }

    void TearDown() override {
        editor.reset();
        FileDialogs() = savedDialogs;
        SetSettings(savedSettings);
        ResetSession();
        server.reset();
    }

    // Operator 999 of a demo company.
    void login(const QString& company) {
        static const QHash<QString, QString> passwords{{"0", "admin888"}, {"WK01", "wk2026"}, {"JXS01", "jxs1001"},
                                                       {"JXS02", "jxs2002"}};
        ASSERT_EQ(testsupport::LoginAs(*server, company, QStringLiteral("999"), passwords.value(company)), QString());
    }

    void setClock(const QDateTime& t) { server->server().clock().set(t, central::Clock::Mode::Frozen); }

    // As every opener does: kind, mode, id; the first show runs the set-up (and the load in modes 1, 2).
    TfrmFhdEdit& open(int lx, int mode = 0, const QString& id = QString()) {
        editor = std::make_unique<TfrmFhdEdit>();
        editor->Lx = lx;
        editor->Mode = mode;
        editor->VoucherId = id;
        editor->FormShow();
        return *editor;
    }

    void customer(const QString& id, const QString& code, const QString& name) {
        editor->edtKh->SetSID(id);
        editor->edtKh->SetBM(code);
        editor->edtKh->SetMC(name);
    }

    // The order picker's row of the order, taken over as a pick does.
    void takeOrder(const QString& id) {
        data::Query orders;
        orders.SQL = QStringList{FhdOrderPickerSql(DealerId)};
        WebDbTool->OpenSql(orders);
        ASSERT_TRUE(orders.Locate({"id"}, {id}));
        editor->TakeOrder(orders);
    }

    // The consignee an outside-warehouse shipment needs.
    void consignee() {
        editor->edtshrxm->setText(QStringLiteral("王经理"));
        editor->edtshdz->setText(QStringLiteral("杭州"));
        editor->edtshrsj->setText(QStringLiteral("13900000001"));
    }

    struct Line {
        Line(const char* Ckid, const char* Cpbm, const char* Ph, int Sl = 1, const char* Yxq = "2029-01-31",
             const char* Xlh = "")
            : ckid(QString::fromUtf8(Ckid)), cpbm(QString::fromUtf8(Cpbm)), ph(QString::fromUtf8(Ph)), sl(Sl),
              yxq(QString::fromUtf8(Yxq)), xlh(QString::fromUtf8(Xlh)) {}
        QString ckid, cpbm, ph;
        int sl;
        QString yxq, xlh;
    };
    void addLine(const Line& l) { AddLine(*editor->tbldtl, l); }
    static void AddLine(data::DataSet& t, const Line& l) {
        t.Append();
        t.FieldByName(u"ckid").SetString(l.ckid);
        t.FieldByName(u"ckmc").SetString(l.ckid);
        t.FieldByName(u"cpbm").SetString(l.cpbm);
        t.FieldByName(u"ph").SetString(l.ph);
        if (!l.xlh.isEmpty()) t.FieldByName(u"xlh").SetString(l.xlh);
        t.FieldByName(u"sl").SetInteger(l.sl);
        t.FieldByName(u"yxq").SetString(l.yxq);
        t.Post();
    }

    QString scalar(const QString& sql, const QString& db = QStringLiteral("mirovell")) { return server->scalar(db, sql); }
    void exec(const QString& sql, const QString& db = QStringLiteral("mirovell")) { server->exec(db, sql); }

    // A workbook under a header row; each row's cells as text, numbers where they read as one.
    QString writeSheet(const QString& name, const std::vector<QStringList>& rows) {
        const QString path = tmp.filePath(name);
        workbook::XlsxWriter w(path);
        w.writeText(0, 0, QStringLiteral("A"));
        int r = 0;
        for (const QStringList& row : rows) {
            ++r;
            for (int c = 0; c < row.size(); ++c) {
                bool number = false;
                const double v = row[c].toDouble(&number);
                if (number && c > 0)
                    w.writeNumber(r, c, v);
                else if (!row[c].isEmpty())
                    w.writeText(r, c, row[c]);
            }
        }
        w.close();
        return path;
    }
    void chooseFile(const QString& path) {
        FileDialogs().OpenFile = [path](const QString&) { return path; };
    }

    std::unique_ptr<testsupport::CentraldInstance> server;
    std::unique_ptr<TfrmFhdEdit> editor;
    QTemporaryDir tmp;
    VouchFileDialogs savedDialogs;
    InstallSettings savedSettings;
};
