// Licences against centrald: what each company lists, the red and locked rows by the server's date, the
// editor's save with and without a new attachment, the upload limit, the back office's reviews, the viewer.
#include "masterdata/ufrmZzzl.h"
#include "masterdata/ufrmZzzlEdit.h"

#include "forms/base/ufrmBaseVouch.h"
#include "forms/base/ufrmPicViewer.h"
#include "server/uWebDbTool.h"
#include "tests/masterdata/MasterdataFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

namespace {

// SetUp saves the FileDialogs hooks and TearDown puts them back, since tests replace OpenFile; dir
// holds the files made for uploads.
class ZzzlTest : public MasterdataTest {
protected:
    void SetUp() override
    {
        MasterdataTest::SetUp();
        saved = FileDialogs();
    }
    void TearDown() override
    {
        FileDialogs() = saved;
        MasterdataTest::TearDown();
    }
    // Moves the page's grid to the licence with that id.
    void moveTo(TfrmZzzl& page, const QString& id)
    {
        // Record numbers are 1-based; FAIL only returns from this helper, so the test goes on with
        // the last row current.
        for (int i = 1; i <= page.rsData->RecordCount(); ++i) {
            page.rsData->SetRecNo(i);
            if (page.rsData->FieldByName(u"id").AsString() == id) return;
        }
        FAIL() << "no licence " << id.toStdString();
    }
    QStringList ids(TfrmZzzl& page)
    {
        QStringList out;
        for (int i = 1; i <= page.rsData->RecordCount(); ++i) {
            page.rsData->SetRecNo(i);
            out << page.rsData->FieldByName(u"id").AsString();
        }
        out.sort();
        return out;
    }
    QString file(const QString& name, qint64 size)
    {
        // The file holds size bytes of 'x', and its size alone drives the upload-limit cases.
        const QString path = dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(size, 'x'));
        return path;
    }
    QString picture(const QString& name)
    {
        // A 60 by 30 picture, the size the viewer check expects back.
        QImage img(60, 30, QImage::Format_RGB32);
        img.fill(Qt::green);
        const QString path = dir.filePath(name);
        EXPECT_TRUE(img.save(path, "PNG"));
        return path;
    }
    // Opens the editor of the current row (Mode 1) or a new one, runs Script inside it.
    void edit(TfrmZzzl& page, bool isNew, const std::function<void(TfrmZzzlEdit&)>& script)
    {
        // Only a TfrmZzzlEdit is driven by the script; any other dialog is rejected, and the
        // editor passes on its own result.
        ModalScript s([&](QDialog& d) {
            if (auto* e = qobject_cast<TfrmZzzlEdit*>(&d)) {
                e->FormShow();
                script(*e);
                return e->result();
            }
            return int(QDialog::Rejected);
        });
        // isNew chooses between a new licence and editing the current row.
        if (isNew) page.btnNewDtlClick();
        else page.btnEditClick();
    }
    VouchFileDialogs saved;
    QTemporaryDir dir;
};

TEST_F(ZzzlTest, DealerListsItsOwnRecordsByValidity)
{
    loginAs("JXS01", "999", "jxs1001");
    auto page = OpenPage<TfrmZzzl>();
    // The review button and the company filter are hidden for a dealer.
    EXPECT_FALSE(page->btnSh->isVisibleTo(page.get()));
    EXPECT_FALSE(page->edtKh->isVisibleTo(page.get()));
    // Long term and valid through today; the expired one and the other company's are not listed.
    EXPECT_EQ(ids(*page), (QStringList{"9101", "9102"}));
    // With the validity filter off, the reload adds the expired 9103.
    page->chkYxq->setChecked(false);
    page->LoadData();
    EXPECT_EQ(ids(*page), (QStringList{"9101", "9102", "9103"}));
    // RecNo is 1-based and grid rows 0-based; the painted red background must agree with RowRed
    // for the row.
    const auto red = [&](const QString& id) {
        moveTo(*page, id);
        const int row = page->rsData->RecNo() - 1;
        // What the grid paints follows the rule.
        const QVariant bg = page->grd->model()->index(row, 0).data(Qt::BackgroundRole);
        EXPECT_EQ(bg.value<QColor>() == QColor(Qt::red), page->RowRed(row)) << id.toStdString();
        return page->RowRed(row);
    };
    EXPECT_FALSE(red("9101"));
    EXPECT_FALSE(red("9102"));
    EXPECT_TRUE(red("9103"));

    MessageRecorder boxes;
    moveTo(*page, "9103");
    page->btnEditClick();
    // Edit and delete on the expired row are both refused with the same message, and the row stays
    // undeleted.
    page->btnDelClick();
    EXPECT_EQ(boxes.texts(), (QStringList{"已过期资料不能修改或删除", "已过期资料不能修改或删除"}));
    EXPECT_EQ(scalar("select scbz from zzzl where id='9103'"), "0");
}

TEST_F(ZzzlTest, EditWithoutFileKeepsAttachmentAndResetsReview)
{
    loginAs("JXS01", "999", "jxs1001");
    auto page = OpenPage<TfrmZzzl>();
    moveTo(*page, "9101");
    MessageRecorder boxes;
    edit(*page, false, [](TfrmZzzlEdit& e) {
        EXPECT_EQ(e.edtLb->currentText(), "营业执照");
        EXPECT_EQ(e.edtFj->text(), "yyzz.jpg");
        e.edtYxq->SetDate(QDate(2031, 5, 1));
        e.btnOkClick();
    });
    EXPECT_EQ(boxes.texts(), QStringList{"保存成功"});
    // The edit without a file resets shbz to 0 and clears shrid, keeps the attachment id and name,
    // stores the new validity date, and leaves shsj as it was.
    EXPECT_EQ(scalar("select shbz || '|' || ifnull(shrid, '-') || '|' || fjid || '|' || fjname || '|' || substr(yxq, 1, 10) "
                     "|| '|' || shsj from zzzl where id='9101'"),
              "0|-|9001|yyzz.jpg|2031-05-01|2026-01-06 09:00:00");
}

TEST_F(ZzzlTest, NewFileAddsAttachmentRowAndIsShown)
{
    loginAs("JXS01", "999", "jxs1001");
    auto page = OpenPage<TfrmZzzl>();
    moveTo(*page, "9102");  // valid through today: still editable
    const QString png = picture("执照.png");
    // The OpenFile hook returns the picture's path instead of showing a dialog.
    FileDialogs().OpenFile = [&](const QString&) { return png; };
    MessageRecorder boxes;
    edit(*page, false, [](TfrmZzzlEdit& e) {
        e.edtFjButtonClick();
        // Choosing a file only marks an upload as pending; the upload happens on OK.
        EXPECT_TRUE(e.UploadPending);
        e.btnOkClick();
    });
    EXPECT_EQ(boxes.texts(), QStringList{"保存成功"});
    const QString fjid = scalar("select fjid from zzzl where id='9102'");
    EXPECT_NE(fjid, "9002");
    // The path is built from the server date and the new attachment id without zero padding: for a
    // server date of 2026-01-05 and id 9500, it ends in zzzl\2026\1\5\9500.png.
    const QDate today = ServerTime.date();
    EXPECT_EQ(scalar("select did || '|' || mc || '|' || path || '|' || lx from fj where id='" + fjid + "'"),
              QStringLiteral("200|执照.png|D:\\QXRT_UPLOADS\\zzzl\\%1\\%2\\%3\\%4.png|1")
                  .arg(today.year()).arg(today.month()).arg(today.day()).arg(fjid));
    EXPECT_EQ(scalar("select count(*) from fj where id='9002'"), "1");  // the earlier attachment stays

    page->LoadData();
    moveTo(*page, "9102");
    boxes.clear();
    QSize shown;
    {
        // The viewer dialog is intercepted only to read the size of its image.
        ModalScript s([&](QDialog& d) {
            if (auto* v = qobject_cast<TfrmPicViewer*>(&d)) shown = v->Image1->size();
            return int(QDialog::Accepted);
        });
        page->grdDblClick();
    }
    EXPECT_EQ(shown, QSize(60, 30));
    // An image attachment opens without any message box.
    EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(ZzzlTest, UploadLimitAndArchiveAttachment)
{
    loginAs("JXS01", "999", "jxs1001");
    auto page = OpenPage<TfrmZzzl>();
    // The two cases sit on either side of the limit: 5242880 bytes pass, one byte more is refused.
    struct Case {
        const char* name;
        qint64 size;
        QStringList boxes;
    } cases[] = {
        {"one byte over 5 MiB", 5242881, {"上传文件不能超过5M"}},
        {"exactly 5 MiB", 5242880, {"保存成功"}},
    };
    for (const Case& c : cases) {
        const QString before = scalar("select count(*) from zzzl");
        // The file is named after its size, so the accepted one is found later as 5242880.rar.
        const QString rar = file(QStringLiteral("%1.rar").arg(c.size), c.size);
        FileDialogs().OpenFile = [&](const QString&) { return rar; };
        MessageRecorder boxes;
        edit(*page, true, [](TfrmZzzlEdit& e) {
            e.edtFjButtonClick();
            e.edtLb->setCurrentIndex(e.edtLb->findText("法人授权委托书"));
            e.Button1Click();
            Guarded([&] { e.btnOkClick(); });
        });
        EXPECT_EQ(boxes.texts(), c.boxes) << c.name;
        // The number of licences grows by one only for the accepted size.
        EXPECT_EQ(scalar("select count(*) from zzzl").toInt() - before.toInt(), c.size == 5242880 ? 1 : 0) << c.name;
    }
    // The new licence gets validity 9999-12-31, review flag 0 and the chosen category's name.
    EXPECT_EQ(scalar("select substr(yxq, 1, 10) || '|' || shbz || '|' || flmc from zzzl where fjname='5242880.rar'"),
              "9999-12-31|0|法人授权委托书");
    page->LoadData();
    moveTo(*page, scalar("select id from zzzl where fjname='5242880.rar'"));
    MessageRecorder boxes;
    // A non-image attachment shows a message instead of the viewer.
    page->grdDblClick();
    EXPECT_EQ(boxes.texts(), QStringList{"该附件不是图片，无法显示"});
}

TEST_F(ZzzlTest, HeadOfficeSeesAllAndReviews)
{
    loginAs("0", "999", "admin888");
    auto page = OpenPage<TfrmZzzl>();
    // The head office sees the review button and the licences of every company.
    EXPECT_TRUE(page->btnSh->isVisibleTo(page.get()));
    EXPECT_EQ(ids(*page), (QStringList{"8681", "9101", "9102", "9104"}));
    // The company filter narrows the list to company 201.
    page->edtKh->SetSID("201");
    page->LoadData();
    EXPECT_EQ(ids(*page), QStringList{"9104"});

    MessageRecorder boxes;
    page->btnEditClick();  // does nothing at the head office
    page->btnDelClick();
    // Deletion is refused at the head office.
    EXPECT_EQ(boxes.texts(), QStringList{"不能删除"});

    // state joins review flag, reviewer, opinion and time, with '-' for nulls; the time varies, so
    // checks compare prefixes.
    const auto state = [&] {
        return scalar("select shbz || '|' || ifnull(shr, '-') || '|' || ifnull(shyj, '-') || '|' || "
                      "ifnull(shsj, '-') from zzzl where id='9104'");
    };
    boxes.clear();
    boxes.answer({true});
    page->btnShClick();
    EXPECT_TRUE(state().startsWith("1|总部管理员|照片不清晰，请重新上传|")) << state().toStdString();
    boxes.answer({true});
    page->btnFshClick();
    EXPECT_EQ(state(), "0|-|-|-");  // the opinion is cleared, not overwritten
    boxes.answer({true});
    // The reason prompt is stubbed to return empty, which leaves shyj null.
    page->AskReason = [] { return QString(); };
    page->btnShthClick();
    EXPECT_TRUE(state().startsWith("-1|总部管理员|-|")) << state().toStdString();
    boxes.answer({false});
    page->btnShClick();  // a "no" leaves it
    EXPECT_TRUE(state().startsWith("-1|"));
    // Each action asks once, the declined one included.
    EXPECT_EQ(boxes.texts(), (QStringList{"确认审核通过吗", "确认撤消审核吗", "确认审核不通过吗", "确认审核通过吗"}));
}

}  // namespace
