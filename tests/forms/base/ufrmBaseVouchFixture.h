// The test editor on the document editor base: a small header/detail document "TSD" of the test suite
// (tables tsd and tsdmx, dictionary key TSDMX), and the fixture that runs it against an in-process centrald
// with the session of JXS01 (company 200, default warehouse 12) logged in as the login dialog does it.
#pragma once

#include "app/session/Session.h"
#include "common/SqlText.h"
#include "forms/base/ufrmBaseVouch.h"
#include "platform/workbook/XlsxWriter.h"
#include "tests/support/CentraldStarter.h"
#include "tests/support/LoginSupport.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/QtApp.h"

#include <QCheckBox>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

// Loads header and rows of VoucherId in one request of two selects, as the real editors do.
class TfrmTsdEdit : public TfrmBaseVouch {
public:
    // The dictionary key TSDMX matches the rows that addDictionary inserts, so the detail grid and
    // table are built from them.
    explicit TfrmTsdEdit(QWidget* parent = nullptr) : TfrmBaseVouch(parent) {
        TableName = QStringLiteral("TSD");
        DictKey = QStringLiteral("TSDMX");
        lblTitle->setText(QStringLiteral("测试单"));
        // The extra editors are made children of TabSheet1, and the view-mode test expects the
        // base's locking to reach them.
        edtKh = new TRzButtonEdit(TabSheet1);
        edtYwy = new TRzButtonEdit(TabSheet1);
        edtYwy->setProperty("HideButtonsOnReadOnly", true);
        chkJz = new QCheckBox(QStringLiteral("记账"), TabSheet1);
    }
    TRzButtonEdit* edtKh;   // a picked field: never typed
    TRzButtonEdit* edtYwy;  // hides its button when read-only
    QCheckBox* chkJz;
    // These counters let tests see how often the base calls the virtual loaders and handlers.
    int LoadCount = 0;
    int InitCount = 0;
    int TxmKeys = 0;
    // The field name is recorded first, then the base handler runs, so picker behaviour stays
    // unchanged.
    QStringList ButtonFields;  // the cell buttons that reached the override

    void grdEditButtonClick(int Column) override {
        ButtonFields << grdmx->Columns()[size_t(Column)].FieldName;
        TfrmBaseVouch::grdEditButtonClick(Column);
    }
    void edtTXMKeyPress() override {
        ++TxmKeys;
        TfrmBaseVouch::edtTXMKeyPress();
    }

    // The base runs first, so InitCount counts only preparations that completed.
    void InitVoucher() override {
        TfrmBaseVouch::InitVoucher();
        ++InitCount;
    }
    void LoadVoucher() override {
        ++LoadCount;
        rs->Close();
        // Both selects travel in one request. The second aliases sl as ysl, which the view-mode
        // test reads back as YSL, the original quantity.
        rs->SQL = QStringList{QStringLiteral("select * from tsd where id=") + QuotedStr(VoucherId),
                              QStringLiteral("select d.*, d.sl ysl from tsdmx d where d.tsdid=") + QuotedStr(VoucherId) +
                                  QStringLiteral(" order by d.xh")};
        WebDbTool->OpenSql(*rs);
        // While Loading is set, appended rows get no default warehouse or line number, so they
        // keep the loaded values.
        Loading = true;
        // The header edits are filled only when the document exists, and the detail rows are still
        // read.
        if (!rs->IsEmpty()) {
            edtBm->setText(rs->FieldByName(u"djbm").AsString());
            edtBZ->setText(rs->FieldByName(u"bz").AsString());
        }
        // Switches rs to the rows of the second select before copying.
        WebDbTool->SelectResult(2, *rs);
        for (rs->First(); !rs->Eof(); rs->Next()) {
            tbldtl->Append();
            // Each detail field is copied only if the loaded row has a field of that name, and
            // other fields stay empty.
            for (int f = 0; f < tbldtl->FieldCount(); ++f) {
                const QString name = tbldtl->FieldDefAt(f).name;
                if (rs->FieldIndex(name) >= 0) tbldtl->Fields(f).SetValue(rs->FieldByName(name).AsValue());
            }
            tbldtl->Post();
        }
        Loading = false;
    }
};

class VouchFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() { EnsureQtApp(); }

    void SetUp() override {
        // Each test gets a fresh server, so documents and layouts do not leak between tests.
        server = std::make_unique<testsupport::CentraldInstance>();
        server->exec(QStringLiteral("mirovell"),
                     QStringLiteral("create table tsd (id TEXT primary key, did TEXT, djbm TEXT, rq TEXT, bz TEXT);"
                                    "create table tsdmx (id TEXT, tsdid TEXT, xh INTEGER, ckid TEXT, ckmc TEXT, cpbm TEXT,"
                                    " cpmc TEXT, ph TEXT, xlh TEXT, txm TEXT, sl INTEGER, ssjg REAL)"));
        // The dictionary must exist before the login, because the login copies it into the
        // company's userdict.
        addDictionary();
        login(QStringLiteral("JXS01"), QStringLiteral("jxs1001"));
        // The picker and dialog hooks are saved here and restored in TearDown, so that a test's
        // overrides end with it.
        savedPickers = CellPickers();
        savedDialogs = FileDialogs();
    }

    void TearDown() override {
        // The editor goes first, because its destruction stores the grid layout on the server,
        // which must still be running.
        editor.reset();
        CellPickers() = savedPickers;
        FileDialogs() = savedDialogs;
        ResetSession();
        server.reset();
    }

    // Operator 999 of a company; the login copies the dictionary into the company's userdict.
    void login(const QString& company, const QString& password) {
        // An empty return text means the login succeeded.
        ASSERT_EQ(testsupport::LoginAs(*server, company, QStringLiteral("999"), password), QString());
        // Every login starts on the direct look-up path for inspection reports; tests of server
        // reports set this to true afterwards.
        CanExportPdfZjbg = false;
    }

    // The detail columns of TSDMX: (field, type, caption, visible, sum, read-only, editor, length, nullable).
    void addDictionary() {
        struct Col {
            const char* f;
            const char* t;
            const char* dsc;
            int visible, sum, ro;
            const char* ed;
            int len, nullable;
        };
        // Types I, S, F and D become Integer, String, Float and Date fields, and a length becomes
        // the field size. A nullable of 0 makes the field required, and editor B gives the column
        // an ellipsis button.
        static const Col cols[] = {
            {"xh", "I", "序号", 1, 0, 1, "", 0, 1},          {"ckid", "S", "仓库ID", 0, 0, 1, "", 20, 1},
            {"ckmc", "S", "仓库", 1, 0, 1, "B", 100, 1},     {"cpbm", "S", "产品编码", 1, 0, 0, "B", 50, 0},
            {"cpmc", "S", "产品名称", 1, 0, 1, "", 200, 1},  {"ph", "S", "批号", 1, 0, 0, "B", 50, 1},
            {"xlh", "S", "序列号", 1, 0, 0, "B", 50, 1},     {"txm", "S", "条码", 1, 0, 1, "", 100, 1},
            {"sl", "I", "数量", 1, 1, 0, "", 0, 1},          {"ssjg", "F", "单价", 1, 0, 0, "", 0, 1},
            {"jg", "F", "价格", 0, 0, 1, "", 0, 1},          {"DL", "S", "大类", 0, 0, 1, "", 50, 1},
            {"XL", "S", "小类", 0, 0, 1, "", 50, 1},         {"CPLB", "S", "产品类别", 0, 0, 1, "", 50, 1},
            {"gg", "S", "规格", 1, 0, 1, "", 100, 1},        {"XHO", "S", "型号", 1, 0, 1, "", 100, 1},
            {"zczh", "S", "注册证号", 0, 0, 1, "", 100, 1},  {"ZCPM", "S", "注册品名", 0, 0, 1, "", 200, 1},
            {"cpfjxx", "S", "附加信息", 0, 0, 1, "", 200, 1}, {"scrq", "D", "生产日期", 0, 0, 1, "", 0, 1},
            {"yxq", "D", "有效期", 1, 0, 0, "B", 0, 1},      {"fhsl", "I", "发货数量", 0, 0, 1, "", 0, 1},
            {"fhzbid", "S", "来源行", 0, 0, 1, "", 20, 1},   {"YSL", "I", "原数量", 0, 0, 1, "", 0, 1},
        };
        QStringList sql;
        int xh = 0;
        // Each row's xh is one more than the last, so the dictionary order is the array order,
        // starting at 1.
        for (const Col& c : cols)
            sql << QStringLiteral("insert into dict values ('TSDMX','%1','%2','%3',%4,80,%5,%6,1,%7,'%8',%9,%10)")
                       .arg(QString::fromLatin1(c.f), QString::fromLatin1(c.t), QString::fromUtf8(c.dsc))
                       .arg(++xh)
                       .arg(c.visible)
                       .arg(c.sum)
                       .arg(c.ro)
                       .arg(QString::fromLatin1(c.ed))
                       .arg(c.len)
                       .arg(c.nullable);
        // All inserts are sent in one call, joined by semicolons.
        server->exec(QStringLiteral("mirovell"), sql.join(u';'));
    }

    // A new editor, shown for the first time (InitVoucher, and LoadVoucher in modes 1 and 2).
    TfrmTsdEdit& open(int mode = 0, const QString& voucherId = QString()) {
        // Replacing the editor destroys the previous one, which stores its layout.
        editor = std::make_unique<TfrmTsdEdit>();
        editor->Mode = mode;
        editor->VoucherId = voucherId;
        // The first FormShow prepares the editor and, in modes 1 and 2, loads VoucherId.
        editor->FormShow();
        return *editor;
    }

    // A saved document: header plus lines (cpbm, ph, txm, sl).
    void saveDocument(const QString& id, const std::vector<std::array<QString, 4>>& lines) {
        // The header belongs to company 200, and its code is TSD followed by the id, so D1 gives
        // TSDD1.
        QStringList sql{QStringLiteral("insert into tsd values ('%1','200','TSD%1','2026-12-01 00:00:00','')").arg(id)};
        int xh = 0;
        for (const auto& l : lines)
            sql << QStringLiteral("insert into tsdmx values ('%1-%2','%1',%2,'12','杭州主仓','%3','','%4','','%5',%6,0)")
                       .arg(id)
                       .arg(++xh)
                       .arg(l[0], l[1], l[2], l[3]);
        server->exec(QStringLiteral("mirovell"), sql.join(u';'));
    }

    // A workbook of import lines under a header row: (code, batch, quantity) rows.
    QString writeWorkbook(const QString& name, const std::vector<std::array<QString, 3>>& rows) {
        const QString path = tmp.filePath(name);
        workbook::XlsxWriter w(path);
        w.writeText(0, 0, QStringLiteral("产品编码"));
        w.writeText(0, 1, QStringLiteral("批号"));
        w.writeText(0, 2, QStringLiteral("数量"));
        int r = 0;
        for (const auto& row : rows) {
            ++r;
            w.writeText(r, 0, row[0]);
            w.writeText(r, 1, row[1]);
            w.writeNumber(r, 2, row[2].toDouble());
        }
        w.close();
        return path;
    }

    // n identical rows of the same code, batch and quantity 1.
    std::vector<std::array<QString, 3>> repeatedLines(int n) {
        return std::vector<std::array<QString, 3>>(size_t(n), {QStringLiteral("C3001"), QStringLiteral("C2406"), QStringLiteral("1")});
    }

    // Each request leaves one server log line, so an unchanged count shows that no request was
    // sent.
    int requestCount() const { return int(server->logLines().size()); }

    // Values of one column over the detail rows.
    QStringList column(const QString& field) const {
        QStringList out;
        const int f = editor->tbldtl->FieldIndex(field);
        for (int r = 0; r < editor->tbldtl->RecordCount(); ++r) out << editor->tbldtl->StringAt(r, f);
        return out;
    }

    std::unique_ptr<testsupport::CentraldInstance> server;
    std::unique_ptr<TfrmTsdEdit> editor;
    QTemporaryDir tmp;
    VouchCellPickers savedPickers;
    VouchFileDialogs savedDialogs;
};
