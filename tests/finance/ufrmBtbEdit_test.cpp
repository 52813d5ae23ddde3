// The surgery-registration editor against centrald: the registered quantities of the sales-note lines,
// the pictures uploaded with the save, the checks, the number and the usual hospital.
#include "tests/finance/BtbFixture.h"

#include "common/Settings.h"

#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// This is the single box text a successful save shows.
QString Saved() { return u"保存成功"_s; }

}  // namespace

// Files in the server's file store.
int BtbTest::storedFiles() const
{
    // The count covers regular files in every subfolder of the server's store, so a test can show
    // that a save uploaded nothing.
    int n = 0;
    for (QDirIterator it(central->root(), QDir::Files, QDirIterator::Subdirectories); it.hasNext(); it.next())
        ++n;
    return n;
}

namespace {

}  // namespace

// After 3 and then 2 are registered, the line's sold 5 is used up, and the note is no longer
// offered. Raising the first registration to 4 would need 4 + 2 = 6 of the 5. The box therefore
// names the 3 still open to it, and btsl stays at 5.
TEST_F(BtbTest, RegisteredQuantitiesFollowEverySaveAndNeverExceedTheSoldQuantity)
{
    EXPECT_EQ(registerNote(u"XSD-T1"_s, {3}), QStringList{Saved()});
    EXPECT_EQ(btsl(u"T1L"_s), u"3"_s);
    EXPECT_EQ(registerNote(u"XSD-T1"_s, {2}), QStringList{Saved()});
    EXPECT_EQ(btsl(u"T1L"_s), u"5"_s);
    EXPECT_EQ(registerNote(u"XSD-T1"_s, {1}), QStringList{u"not offered"_s});
    EXPECT_FALSE(offered.contains(u"XSD-T1"_s));
    EXPECT_TRUE(offered.contains(u"XSD-T2"_s));

    // This picks the registration holding the line of 3; the later blocks edit it.
    const QString first = scalar(u"select b.id from btb b join btbmx m on m.btid=b.id where m.sl=3 and m.fhdmxid='T1L'"_s);
    {
        // One more on the registration of 3 would pass the sold 5.
        auto e = open(1, first);
        setQuantities(*e, {4});
        MessageRecorder boxes;
        e->btnSaveClick();
        ASSERT_EQ(boxes.texts().size(), 1);
        EXPECT_TRUE(boxes.texts().front().contains(u"超过销售单未报台数量3"_s)) << boxes.texts().front().toStdString();
        EXPECT_EQ(btsl(u"T1L"_s), u"5"_s);
    }
    {
        // Moved to another note: the first note's line lets go of the 3.
        auto e = open(1, first);
        ASSERT_TRUE(pickNote(*e, u"XSD-T2"_s));
        // Picking another note also takes over that note's hospital.
        EXPECT_EQ(e->edtYY->SID(), u"5002"_s);
        setQuantities(*e, {1});
        MessageRecorder boxes;
        e->btnSaveClick();
        EXPECT_EQ(boxes.texts(), QStringList{Saved()});
    }
    // Moving the registration frees its 3 on T1L, leaving 5 - 3 = 2, and puts 1 on T2L.
    EXPECT_EQ(btsl(u"T1L"_s), u"2"_s);
    EXPECT_EQ(btsl(u"T2L"_s), u"1"_s);
    // The registration keeps a single line, so the old note's line was replaced, not kept beside
    // the new one.
    EXPECT_EQ(scalar(u"select count(*) from btbmx where btid='"_s + first + u"'"_s), u"1"_s);
}

TEST_F(BtbTest, PicturesGoUpWithTheSaveUnderTheDatedPathAndStayWhenNoneIsChosen)
{
    QTemporaryDir dir;
    // Each file is filled with a byte equal to its name's length, so the two pictures differ in
    // content.
    auto file = [&](const QString& name, qsizetype size) {
        const QString path = dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(size, char(name.size())));
        return path;
    };
    const QString one = file(u"片子1.jpg"_s, 2000), two = file(u"second.jpeg"_s, 3000);
    auto e = open(0);
    ASSERT_TRUE(pickNote(*e, u"XSD-T1"_s));
    setQuantities(*e, {1});
    e->edtYs->setText(u"黄军"_s);
    for (const QString& p : {one, two}) {
        // OpenFile is replaced so that each button takes the path p without showing a dialog.
        FileDialogs().OpenFile = [p](const QString&) { return p; };
        (p == one ? e->edtFj1ButtonClick() : e->edtFj2ButtonClick());
    }
    // A pick gives the edit a new fj id at once, before the save, and the two picks get different
    // ids.
    const QString fj1 = e->edtFj1->SID(), fj2 = e->edtFj2->SID();
    ASSERT_FALSE(fj1.isEmpty());
    ASSERT_NE(fj1, fj2);
    MessageRecorder boxes;
    e->btnSaveClick();
    ASSERT_EQ(boxes.texts(), QStringList{Saved()});
    EXPECT_EQ(scalar(u"select count(*) || '|' || min(lx) || '|' || max(lx) from fj where id in ('"_s + fj1 + u"', '"_s + fj2 + u"')"_s),
              u"2|2|2"_s);
    const QString path1 = scalar(u"select path from fj where id='"_s + fj1 + u"'"_s);
    // The stored path keeps the file's .jpg extension under the store's dated folders, with the fj
    // id as the file name.
    EXPECT_EQ(path1, FileUploadPath + u"\\2026\\12\\14\\"_s + fj1 + u".jpg"_s);
    EXPECT_EQ(scalar(u"select mc from fj where id='"_s + fj1 + u"'"_s), u"片子1.jpg"_s);
    QByteArray got;
    WebDbTool->GetFile(path1, got);
    QFile original(one);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    // The downloaded bytes must equal the local file, so the save uploaded the picture's content.
    EXPECT_EQ(got, original.readAll());
    const QString id = scalar(u"select id from btb where fjid1='"_s + fj1 + u"'"_s);
    EXPECT_EQ(scalar(u"select fj1name || '|' || fj2name from btb where id='"_s + id + u"'"_s), u"片子1.jpg|second.jpeg"_s);

    // An edit without a new picture sends no file and keeps both.
    auto edit = open(1, id);
    edit->edtBZ->setText(u"复核"_s);
    // The file count before the edit shows that a save without a newly chosen picture sends no
    // file.
    const int filesBefore = storedFiles();
    boxes.clear();
    edit->btnSaveClick();
    EXPECT_EQ(boxes.texts(), QStringList{Saved()});
    EXPECT_EQ(scalar(u"select fjid1 || '|' || fjid2 || '|' || bz from btb where id='"_s + id + u"'"_s), fj1 + u"|"_s + fj2 + u"|复核"_s);
    EXPECT_EQ(scalar(u"select count(*) from fj where id in ('"_s + fj1 + u"', '"_s + fj2 + u"')"_s), u"2"_s);
    EXPECT_EQ(storedFiles(), filesBefore);

    // A picture over 5 MiB stops the save before anything is sent.
    const QString big = file(u"big.jpg"_s, TWebDbTool::kMaxUploadBytes + 1);
    FileDialogs().OpenFile = [big](const QString&) { return big; };
    edit->edtFj1ButtonClick();
    const QString newId = edit->edtFj1->SID();
    boxes.clear();
    edit->btnSaveClick();
    EXPECT_EQ(boxes.texts(), QStringList{u"上传文件不能超过5M"_s});
    EXPECT_EQ(scalar(u"select fjid1 from btb where id='"_s + id + u"'"_s), fj1);
    EXPECT_EQ(scalar(u"select count(*) from fj where id='"_s + newId + u"'"_s), u"0"_s);
    EXPECT_TRUE(edit->btnSave->isEnabled());
}

TEST_F(BtbTest, TheChecksRefuseWhatIsMissingAndATypedDoctorPasses)
{
    auto e = open(0);
    ASSERT_TRUE(pickNote(*e, u"XSD-T3"_s));  // a dealer's note without hospital
    EXPECT_TRUE(e->edtYY->text().isEmpty());
    e->edtYs->setText(u"王医生"_s);
    MessageRecorder boxes;
    e->btnSaveClick();
    ASSERT_EQ(boxes.texts().size(), 1);
    // The message ends in \r\n because the checks join their messages into one box.
    EXPECT_EQ(boxes.texts().front(), u"医院不能为空！\r\n"_s);

    // The doctor's button wants a hospital first.
    boxes.clear();
    e->edtYsButtonClick();
    EXPECT_EQ(boxes.texts(), QStringList{u"请首先选择医院"_s});

    {
        // The picker is answered with hospital 5001. TableKey "YY" shows the hospital button opens
        // the hospital list.
        ModalScript script([](QDialog& d) {
            auto& p = dynamic_cast<TfrmSelectBaseCode&>(d);
            EXPECT_EQ(p.TableKey, u"YY"_s);
            p.ResultId = u"5001"_s;
            p.ResultMc = u"浙江省人民医院"_s;
            return int(QDialog::Accepted);
        });
        e->edtYYButtonClick();
    }
    boxes.clear();
    e->btnSaveClick();
    EXPECT_EQ(boxes.texts(), QStringList{Saved()});
    // A typed doctor is saved by name with ysid left NULL, which coalesce shows as none.
    EXPECT_EQ(scalar(u"select coalesce(ysid, 'none') || '|' || ys || '|' || yyid from btb where fhdid='T3'"_s), u"none|王医生|5001"_s);
    EXPECT_EQ(btsl(u"T3L"_s), u"2"_s);
    // Emptied for the next registration.
    EXPECT_TRUE(e->edtBm->text().isEmpty());
    EXPECT_EQ(e->tbldtl->RecordCount(), 0);

    boxes.clear();
    e->btnSaveClick();
    // Saving the emptied form gives one box listing all four missing fields.
    ASSERT_EQ(boxes.texts().size(), 1);
    for (const char16_t* m : {u"手术日期不能为空！", u"医院不能为空！", u"医生不能为空！", u"产品信息不能为空！"})
        EXPECT_TRUE(boxes.texts().front().contains(QString::fromUtf16(m)));
}

// The number is BT, the surgery date as yyyyMMdd, and three digits. Sheet X1 of dealer 200 already
// holds 007 for 3 December, so company 0's save gets 008. A later edit of the date keeps that
// number.
TEST_F(BtbTest, NumbersCountEveryCompanyOfTheSurgeryDateAndAnEditKeepsItsNumber)
{
    exec(u"insert into btb (id, did, rq, bm) values ('X1', '200', '2026-12-03 00:00:00', 'BT20261203007')"_s);
    auto e = open(0);
    ASSERT_TRUE(pickNote(*e, u"XSD-T1"_s));
    setQuantities(*e, {1});
    e->edtYs->setText(u"黄军"_s);
    e->edtRq->SetDate(QDate(2026, 12, 3));
    MessageRecorder boxes;
    e->btnSaveClick();
    ASSERT_EQ(boxes.texts(), QStringList{Saved()});
    const QString id = scalar(u"select id from btb where did='0' and fhdid='T1'"_s);
    EXPECT_EQ(scalar(u"select bm from btb where id='"_s + id + u"'"_s), u"BT20261203008"_s);

    auto edit = open(1, id);
    edit->edtRq->SetDate(QDate(2026, 12, 5));
    EXPECT_EQ(edit->edtBm->text(), u"BT20261203008"_s);
    boxes.clear();
    edit->btnSaveClick();
    EXPECT_EQ(boxes.texts(), QStringList{Saved()});
    EXPECT_EQ(scalar(u"select bm || '|' || substr(rq, 1, 10) from btb where id='"_s + id + u"'"_s), u"BT20261203008|2026-12-05"_s);
    // The hospital became a usual one of the company, once.
    EXPECT_EQ(scalar(u"select count(*) from dealer_yy where did='0' and yyid='5001'"_s), u"1"_s);
}

TEST_F(BtbTest, PricesShowOnlyForTheCompanyOfTheSettingAndAmountsAreStoredAnyway)
{
    // The settings are restored after the loop so the registration below runs under the saved
    // ones.
    const InstallSettings saved = Settings();
    for (const bool shown : {false, true}) {
        InstallSettings s = saved;
        // jg and je show only when SurgeryPriceCompany is the logged-in DealerCode.
        if (shown)
            s.SurgeryPriceCompany = DealerCode;
        SetSettings(s);
        auto e = open(0);
        for (const char* f : {"jg", "je"}) {
            const int c = e->grdmx->ColumnOfField(QString::fromLatin1(f));
            ASSERT_GE(c, 0);
            EXPECT_EQ(e->grdmx->Columns()[size_t(c)].Visible, shown) << f;
        }
    }
    SetSettings(saved);
    EXPECT_EQ(registerNote(u"XSD-T2"_s, {3}), QStringList{Saved()});
    // With the columns hidden, the amount is still stored: 3 x 2350 = 7050.
    EXPECT_EQ(scalar(u"select jg || '|' || je from btbmx where fhdmxid='T2L'"_s), u"2350|7050"_s);
}

TEST_F(BtbTest, LeavingTheQuantityOrPriceCellRecomputesTheAmountOfTheLineBeingEdited)
{
    const InstallSettings saved = Settings();
    InstallSettings s = saved;
    s.SurgeryPriceCompany = DealerCode;
    SetSettings(s);
    struct Case {
        const char* name;
        const char* typedField;
        const char* typed;
        const char* leftField;
        double je;
    };
    // The note's line: 4 at 2350.
    const Case cases[] = {
        {"quantity left", "sl", "3", "sl", 7050},
        {"price left", "jg", "100.5", "jg", 402},
        {"another cell left", "sl", "3", "ph", 9400},
    };
    for (const Case& c : cases) {
        auto e = open(0);
        ASSERT_TRUE(pickNote(*e, u"XSD-T2"_s)) << c.name;
        QAbstractItemModel* m = e->grdmx->model();
        const int typedCol = e->grdmx->ColumnOfField(QString::fromLatin1(c.typedField));
        const int leftCol = e->grdmx->ColumnOfField(QString::fromLatin1(c.leftField));
        const int otherCol = e->grdmx->ColumnOfField(u"cpbm");
        ASSERT_GE(typedCol, 0);
        ASSERT_GE(leftCol, 0);
        // The cursor is put on the cell that will be left, so moving to cpbm afterward counts as
        // leaving that cell.
        e->grdmx->setCurrentIndex(m->index(0, leftCol));
        ASSERT_TRUE(m->setData(m->index(0, typedCol), QString::fromLatin1(c.typed), Qt::EditRole)) << c.name;
        e->grdmx->setCurrentIndex(m->index(0, otherCol));
        // The line stays in edit, so the recomputed je is read before anything is posted.
        EXPECT_NE(e->tbldtl->State(), data::DataSetState::Browse) << c.name;
        EXPECT_DOUBLE_EQ(e->tbldtl->FieldByName(u"je").AsFloat(), c.je) << c.name;
    }
    SetSettings(saved);
}

TEST_F(BtbTest, ThePrintHeaderHasFourLinesAndAnEmptyNumberBeforeTheFirstSave)
{
    auto e = open(0);
    e->edtYs->setText(u"黄军"_s);
    e->edtBr->setText(u"病人甲"_s);
    e->edtBZ->setText(u"急诊"_s);
    // The header lines are separated by '\r' alone.
    const QStringList lines = e->PrintHeader().split(u'\r');
    ASSERT_EQ(lines.size(), 4);
    // Before the first save the number after 单号： is empty.
    EXPECT_TRUE(lines[0].contains(u"        单号：        部门:"_s)) << lines[0].toStdString();
    EXPECT_EQ(lines[2], u"医生:黄军        病人姓名：病人甲        住院号:        发票号"_s);
    EXPECT_EQ(lines[3], u"备注:急诊"_s);
}
