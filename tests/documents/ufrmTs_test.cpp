// Complaints against centrald: the complaint with its picture, the sender's list and reply, the form
// reopened read-only, the upload limit and the picture viewer's arrows.
#include "tests/documents/ufrmFhdEditFixture.h"

#include "documents/TsSql.h"
#include "documents/ufrmFhd_qr_List.h"
#include "documents/ufrmPics_viewer.h"
#include "documents/ufrmTsEdit.h"
#include "documents/ufrmTsList.h"
#include "server/uWebDbTool.h"
#include "tests/support/ModalScript.h"

#include <QComboBox>
#include <QFile>
#include <QImage>

namespace {

class Complaints : public FhdEditFixture {
protected:
    void SetUp() override {
        FhdEditFixture::SetUp();
        // The server's date, so the shipments are dated today by the server clock, not the local
        // one.
        const QString today = scalar("select date(ora_sysdate())") + " 08:00:00";
        // Shipments 41911 and 41912 go from company 100 to 200, and their numbers match what
        // complaintForm sets.
        exec("insert into fhd (id, bm, lx, rq, did, did2, hzbz) values ('41911', 'WK01-T41911', 1, '" + today + "', '100', '200', 0)");
        exec("insert into fhd (id, bm, lx, rq, did, did2, hzbz) values ('41912', 'WK01-T41912', 1, '" + today + "', '100', '200', 0)");
    }
    // A picture file of the given colour; Pad grows it past a size.
    QString picture(const QString& name, Qt::GlobalColor colour, qint64 Pad = 0) {
        QImage img(40, 30, QImage::Format_RGB32);
        img.fill(colour);
        const QString path = tmp.filePath(name);
        img.save(path, "PNG");
        if (Pad > 0) {
            QFile f(path);
            EXPECT_TRUE(f.open(QIODevice::Append));
            // The zero bytes go after the PNG data, so the image stays readable while the file
            // grows by Pad.
            f.write(QByteArray(Pad, '\0'));
        }
        return path;
    }
    QByteArray fileBytes(const QString& path) {
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }
    std::unique_ptr<TfrmTsEdit> complaintForm(const QString& shipment) {
        auto f = std::make_unique<TfrmTsEdit>();
        f->ShipmentId = shipment;
        f->ShipmentNo = "WK01-T" + shipment;
        f->SenderId = "100";
        // FormShow runs after the shipment fields are set.
        f->FormShow();
        return f;
    }
};

TEST_F(Complaints, FiledWithPictureAnsweredAndReopenedReadOnly) {
    login("JXS01");
    const QString pic = picture("damaged.png", Qt::red);
    {
        auto f = complaintForm("41911");
        EXPECT_TRUE(f->btnsave->isVisibleTo(f.get()));
        // The quote must come back unchanged in the stored text at 727.
        f->edtWt->setPlainText("包装破损 'A'");
        f->edtLxfs->setText("13800000009");
        f->edtfile->setText(pic);
        MessageRecorder boxes;
        f->btnsaveClick();
        EXPECT_EQ(boxes.texts(), QStringList{"保存成功"});
    }
    const QString id = scalar("select id from xxfk where fhdid='41911' and sfhf=0");
    ASSERT_FALSE(id.isEmpty());
    // The complaint runs from the complainant, 200, to the sender, 100, unhandled (clbz 0) and
    // with the shipment's number.
    EXPECT_EQ(scalar("select did || '/' || did2 || '/' || wt || '/' || clbz || '/' || fhdbm from xxfk where id='" + id + "'"),
              "200/100/包装破损 'A'/0/WK01-T41911");
    const QString day = scalar("select strftime('%Y\\%m\\%d', ora_sysdate())");
    const QString path = scalar("select file_path from fj where zbid='" + id + "'");
    // The attachment is stored under the upload root, in a folder for the server's date, named by
    // the complaint id with the original extension.
    EXPECT_EQ(path, "D:\\QXRT_UPLOADS\\app\\" + day + "\\" + id + ".png");
    EXPECT_EQ(scalar("select file_name || '/' || zbname || '/' || zhbz from fj where zbid='" + id + "'"), "damaged.png/xxfk/1");
    QByteArray down;
    WebDbTool->GetFile(path, down);
    // The downloaded bytes equal the local file.
    EXPECT_EQ(down, fileBytes(pic));

    // The sender lists it unhandled, answers it with a picture of its own, and the list shows it handled.
    ResetSession();
    login("WK01");
    auto list = std::make_unique<TfrmTsList>();
    list->initialize();
    ASSERT_TRUE(list->rsData->Locate({"id"}, {id}));
    EXPECT_EQ(list->rsData->FieldByName(u"sfbf").AsString(), "否");
    EXPECT_EQ(list->rsData->FieldByName(u"dbm").AsString(), "JXS01");
    {
        ModalScript script([&](QDialog& d) {
            auto* reply = qobject_cast<TfrmTscl*>(&d);
            EXPECT_NE(reply, nullptr);
            if (!reply) return int(QDialog::Rejected);
            reply->FormShow();
            EXPECT_EQ(reply->edtWt->toPlainText(), "包装破损 'A'");
            reply->edtPgyj->setPlainText("同意补发");
            reply->edtsfbf->setChecked(true);
            reply->edtWlfs->setText("顺丰");
            reply->edtWldh->setText("SF900");
            reply->edtfile->setText(picture("answer.png", Qt::blue));
            reply->Button1Click();
            return reply->result();
        });
        MessageRecorder boxes;
        list->btnEditClick();
        EXPECT_EQ(boxes.texts(), QStringList{"保存成功"});
    }
    const QString hf = scalar("select id from xxfk where clid='" + id + "'");
    ASSERT_FALSE(hf.isEmpty());
    // The reply runs the other way (100 to 200), is marked as a reply, carries the checked box in
    // sfbf and keeps the shipment id.
    EXPECT_EQ(scalar("select did || '/' || did2 || '/' || sfhf || '/' || sfbf || '/' || sfjs || '/' || fhdid from xxfk where id='" +
                     hf + "'"),
              "100/200/1/1/0/41911");
    // The complaint and its reply both end with clbz 1.
    EXPECT_EQ(scalar("select group_concat(clbz) from xxfk where fhdid='41911'"), "1,1");
    EXPECT_EQ(scalar("select count(*) from fj where zbid='" + hf + "'"), "1");
    EXPECT_FALSE(list->rsData->Locate({"id"}, {id}));  // "未处理" no longer lists it

    // The complainant sees the reply read-only, without a save button, and the reply's pictures.
    ResetSession();
    login("JXS01");
    auto again = complaintForm("41911");
    EXPECT_FALSE(again->btnsave->isVisibleTo(again.get()));
    EXPECT_TRUE(again->edtWt->isReadOnly());
    // The reopened form shows the reply's opinion and checkbox, and links the reply through
    // ReplyId.
    EXPECT_EQ(again->edtPgyj->toPlainText(), "同意补发");
    EXPECT_TRUE(again->edtsfbf->isChecked());
    EXPECT_EQ(again->ReplyId, hf);
    EXPECT_TRUE(again->btnViewpic->isVisibleTo(again.get()));
}

TEST_F(Complaints, PictureOverTheLimitRefusesTheWholeBatch) {
    login("JXS01");
    auto f = complaintForm("41912");
    f->edtWt->setPlainText("过大");
    // The PNG data plus kMaxUploadBytes of padding puts the file over the limit.
    f->edtfile->setText(picture("big.png", Qt::green, TWebDbTool::kMaxUploadBytes));
    MessageRecorder boxes;
    Guarded([&] { f->btnsaveClick(); });
    // Exactly one message and no success, and neither the complaint nor any xxfk attachment is
    // stored.
    EXPECT_EQ(boxes.texts().size(), 1);
    EXPECT_FALSE(boxes.texts().contains("保存成功"));
    EXPECT_EQ(scalar("select count(*) from xxfk where fhdid='41912'"), "0");
    EXPECT_EQ(scalar("select count(*) from fj where zbname='xxfk'"), "0");
}

TEST_F(Complaints, ClosedComplaintWarnsAndStillOpens) {
    // An old complaint that is already handled, and its final reply (sfjs 1).
    exec("insert into xxfk (id, did, did2, fhdid, fhdbm, wt, sfhf, clbz) values ('41921', '200', '100', '41911', 'x', '旧', 0, 1)");
    exec("insert into xxfk (id, did, did2, fhdid, fhdbm, sfhf, sfjs, clbz, clid, pgyj) values ('41922', '100', '200', '41911', 'x', 1, 1, 1, "
         "'41921', '已处理')");
    exec("update fhd set shqrbz = 1 where id = '41911'");
    login("JXS01");
    auto p = std::make_unique<TfrmFhd_qr_List>();
    p->initialize();
    // The list switches to the filter at index 1 and queries again before the shipment is looked
    // up.
    p->edtqrbz->setCurrentIndex(1);
    p->QueryData();
    ASSERT_TRUE(p->rsData->Locate({"id"}, {QString("41911")}));
    bool opened = false;
    ModalScript script([&](QDialog& d) {
        auto* f = qobject_cast<TfrmTsEdit*>(&d);
        EXPECT_NE(f, nullptr);
        if (f) {
            f->FormShow();
            opened = true;
            EXPECT_EQ(f->SenderId, "100");
            EXPECT_EQ(f->edtWt->toPlainText(), "旧");
            EXPECT_FALSE(f->btnsave->isVisibleTo(f));
        }
        return int(QDialog::Rejected);
    });
    MessageRecorder boxes;
    p->RzToolButton1Click();
    // The message comes first, and the form still opens read-only with the old complaint.
    EXPECT_EQ(boxes.texts(), QStringList{"该投诉已经处理完毕"});
    EXPECT_TRUE(opened);
}

TEST_F(Complaints, ViewerArrowsStepThroughThePictures) {
    login("JXS01");
    const Qt::GlobalColor colours[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow};
    data::Query upload;
    QStringList local, server;
    for (int i = 0; i < 4; ++i) {
        local << picture(QString("p%1.png").arg(i), colours[i]);
        server << QString("D:\\QXRT_UPLOADS\\app\\t\\4193%1.png").arg(i);
        // The first picture belongs to 41930 and the other three to 41931. All four go up in one
        // batch.
        upload.SQL << TsPictureInsertSql(server.last(), local.last(), i == 0 ? "41930" : "41931");
    }
    WebDbTool->ExecSqlWithFiles(upload, local, server);
    struct Case {
        const char* owner;
        int count;
    };
    for (const Case c : {Case{"41930", 1}, Case{"41931", 3}}) {
        SCOPED_TRACE(c.owner);
        data::Query rows;
        // Sorting by path fixes the order the viewer steps through.
        rows.SQL = QStringList{PicturesSql(c.owner) + " order by file_path"};
        WebDbTool->OpenSql(rows);
        TfrmPics_viewer v;
        v.Pictures = &rows;
        v.FormShow();
        ASSERT_EQ(v.PicturePaths.size(), c.count);
        EXPECT_FALSE(v.btnPre->isEnabled());
        // The first picture disables the back arrow. The forward arrow is enabled only when there
        // is more than one picture, and stepping to the last picture disables it.
        EXPECT_EQ(v.btnNext->isEnabled(), c.count > 1);
        for (int i = 1; i < c.count; ++i) {
            v.btnNextClick();
            EXPECT_EQ(v.Index, i);
            EXPECT_TRUE(v.btnPre->isEnabled());
        }
        EXPECT_FALSE(v.btnNext->isEnabled());
        const QSize before = v.Image1->size();
        v.Button1Click();
        // Button1 scales the picture by 1.2 on each side, from 40 by 30 to 48 by 36.
        EXPECT_EQ(v.Image1->size(), QSize(48, 36));
        EXPECT_EQ(before, QSize(40, 30));
    }
    // No pictures: the information box, no viewer.
    MessageRecorder boxes;
    // Owner 41939 has no pictures, so only the information box appears.
    ShowComplaintPictures(nullptr, "41939");
    EXPECT_EQ(boxes.texts(), QStringList{"没有上传图片"});
}

}  // namespace
