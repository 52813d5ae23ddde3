// Packing lists: the picture preparation, the server path, the upload and its replacement, the back
// office's state filter, the ERP list's exact filters and the packing-list report.
#include "tests/documents/ufrmFhdEditFixture.h"

#include "common/uGridPrint.h"
#include "documents/ZxdSql.h"
#include "documents/uZxdReport.h"
#include "documents/ufrmJxsZxdList.h"
#include "documents/ufrmZxdCxList.h"
#include "documents/ufrmZxdList.h"
#include "forms/base/uPicture.h"
#include "server/uWebDbTool.h"
#include "tests/support/PdfText.h"

#include <QBuffer>
#include <QComboBox>
#include <QImageReader>

namespace {

// Writes a solid image in the format given, whatever the extension, so a .jpg name can hold PNG
// content; the path is returned for inline use.
QString WritePicture(const QString& path, QSize size, const char* format) {
    QImage img(size, QImage::Format_RGB32);
    img.fill(Qt::darkCyan);
    EXPECT_TRUE(img.save(path, format));
    return path;
}

// The longer side is scaled to the target, up or down, with the other side rounded; halves go to
// the even neighbour: 2000x1001 gives 500.5 and so 500, 2000x1003 gives 501.5 and so 502, and 3x2
// gives 666.7 and so 667.
TEST(PackingPicture, LongestSideBecomesExactly1000) {
    struct Case {
        QSize in, out;
    };
    for (const Case& c : {Case{{4000, 3000}, {1000, 750}}, Case{{600, 800}, {750, 1000}}, Case{{500, 500}, {1000, 1000}},
                          Case{{3, 2}, {1000, 667}}, Case{{2000, 1001}, {1000, 500}}, Case{{2000, 1003}, {1000, 502}}})
        EXPECT_EQ(PreparedPictureSize(c.in, 1000), c.out) << c.in.width() << "x" << c.in.height();
}

TEST(PackingPicture, AnyPictureIsReadByContentAndWrittenAsJpeg) {
    QTemporaryDir dir;
    struct Case {
        const char* name;
        const char* format;
    };
    // b.jpg holds PNG content, so the format is read from the bytes, not from the name; 400x300
    // comes out as 1000x750.
    for (const Case& c : {Case{"a.png", "PNG"}, Case{"b.jpg", "PNG"}, Case{"c.jpg", "JPEG"}}) {
        SCOPED_TRACE(c.name);
        const QString src = WritePicture(dir.filePath(c.name), {400, 300}, c.format);
        const QString out = PrepareJpegFile(src, dir.filePath("tmp.jpg"), 1000, 50);
        QImageReader reader(out);
        reader.setDecideFormatFromContent(true);
        EXPECT_EQ(reader.format(), "jpeg");
        EXPECT_EQ(reader.size(), QSize(1000, 750));
    }
    QFile junk(dir.filePath("junk.jpg"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("no picture");
    junk.close();
    // A file with no picture content throws PictureError.
    EXPECT_THROW(PrepareJpegFile(junk.fileName(), dir.filePath("tmp2.jpg"), 1000, 50), PictureError);
    // The failed preparation leaves no output file behind.
    EXPECT_FALSE(QFile::exists(dir.filePath("tmp2.jpg")));
}

TEST(PackingPicture, ServerPathByDealerYearAndMonth) {
    // The path is folder\dealer\year\month\number plus the picked file's suffix; the month has no
    // leading zero, and a folder's trailing backslash is not doubled.
    EXPECT_EQ(ZxdPicturePath("folder", "D001", QDate(2024, 5, 20), "ZX1", "/home/u/a.jpg"), "folder\\D001\\2024\\5\\ZX1.jpg");
    EXPECT_EQ(ZxdPicturePath("D:\\up\\zxd\\", "D001", QDate(2024, 11, 2), "ZX'2", "b.png"), "D:\\up\\zxd\\D001\\2024\\11\\ZX'2.png");
    // The SQL keeps only the local file's name and doubles single quotes in it and in the server
    // path.
    EXPECT_TRUE(ZxdUploadSql("p'x", "/a/o'k.jpg", "1").contains("wjlj='p''x', bdwjm='o''k.jpg' where id='1'"));
}

class PackingLists : public FhdEditFixture {};

TEST_F(PackingLists, UploadStoresThePreparedPictureAndAReuploadReplacesIt) {
    login("JXS01");
    TfrmZxdList p;
    p.initialize();
    // Null dates drop the date range, so the seeded list 41101 is found whatever its date.
    p.edtRq1->SetDate(QDate());
    p.edtRq2->SetDate(QDate());
    p.QueryData();
    ASSERT_TRUE(p.rsData->Locate({"id"}, {QString("41101")}));
    EXPECT_EQ(p.rsData->FieldByName(u"zt").AsString(), "未完成");
    const QDate rq = p.rsData->FieldByName(u"rq").AsDate();
    // The expected folder is built from the list row's date, since the path goes by dealer, year
    // and month.
    const QString folder = "D:\\QXRT_UPLOADS\\zxd\\JXS01\\" + QString::number(rq.year()) + "\\" + QString::number(rq.month()) + "\\";
    struct Case {
        const char* file;
        QSize size, stored;
    };
    // Both pictures are written as PNG; the first is scaled down to 1000x500 and the second up to
    // 500x1000.
    for (const Case& c : {Case{"a.jpg", {2000, 1000}, {1000, 500}}, Case{"b.png", {300, 600}, {500, 1000}}}) {
        SCOPED_TRACE(c.file);
        const QString picked = WritePicture(tmp.filePath(c.file), c.size, "PNG");
        // Replaces the open-file dialog: it checks the filter offered and returns the picked file.
        FileDialogs().OpenFile = [&](const QString& filter) {
            EXPECT_EQ(filter, "JPG文件|*.jpg;*.jpeg,*.png");
            return picked;
        };
        ASSERT_TRUE(p.rsData->Locate({"id"}, {QString("41101")}));
        MessageRecorder boxes;
        p.BtnUpClick();
        EXPECT_EQ(boxes.texts(), QStringList{"上传成功"});
        // The stored name takes the picked file's suffix, so the re-upload points wjlj to a .png
        // path.
        const QString path = folder + "ZX-41101." + QFileInfo(c.file).suffix();
        EXPECT_EQ(scalar("select scwjbz || '/' || wjlj || '/' || bdwjm || '/' || (scrq is not null) from zxd where id='41101'"),
                  "1/" + path + "/" + c.file + "/1");
        QByteArray down;
        // The file fetched back is JPEG at the prepared size, even when it is stored under a .png
        // name.
        WebDbTool->GetFile(path, down);
        QBuffer buf(&down);
        QImageReader reader(&buf);
        EXPECT_EQ(reader.format(), "jpeg");
        EXPECT_EQ(reader.size(), c.stored);
    }
    ASSERT_TRUE(p.rsData->Locate({"id"}, {QString("41101")}));
    EXPECT_EQ(p.rsData->FieldByName(u"zt").AsString(), "已完成");
    // A cancelled dialog changes nothing.
    FileDialogs().OpenFile = [](const QString&) { return QString(); };
    MessageRecorder boxes;
    p.BtnUpClick();
    EXPECT_TRUE(boxes.texts().isEmpty());
}

TEST_F(PackingLists, BackOfficeStateFilter) {
    exec("update zxd set scwjbz = 1 where id = '41103'");
    // A null scwjbz must count as not uploaded, like 0.
    exec("update zxd set scwjbz = null where id = '41102'");  // never uploaded, as 0 is
    login("0");
    TfrmJxsZxdList p;
    p.initialize();
    p.edtRq1->SetDate(QDate());
    p.edtRq2->SetDate(QDate());
    // Selects the state by combo index, queries again and keeps only the ids containing 411, so
    // other rows in the data do not disturb the check.
    auto ids = [&](int state) {
        p.edtzt->setCurrentIndex(state);
        p.QueryData();
        QStringList out;
        for (p.rsData->First(); !p.rsData->Eof(); p.rsData->Next()) out << p.rsData->FieldByName(u"id").AsString();
        return out.filter("411");
    };
    // Index 0 lists only uploaded lists, 1 the rest including the null one, and 2 all of them.
    EXPECT_EQ(ids(0), QStringList{"41103"});
    EXPECT_EQ(ids(1), (QStringList{"41101", "41102", "41104"}));
    EXPECT_EQ(ids(2), (QStringList{"41101", "41102", "41103", "41104"}));
    ASSERT_TRUE(p.rsData->Locate({"id"}, {QString("41101")}));
    EXPECT_EQ(p.rsData->FieldByName(u"dmc").AsString(), "杭州医疗器械有限公司");
}

TEST_F(PackingLists, ErpListFiltersExactlyAndPrintsThePackingList) {
    login("JXS01");
    TfrmZxdCxList p;
    p.initialize();
    EXPECT_EQ(p.rsData->RecordCount(), 2);
    // A prefix of the order number finds nothing: the filter matches the whole number only.
    p.edtddbm->setText("DD-JXS01-010");
    p.QueryData();
    EXPECT_EQ(p.rsData->RecordCount(), 0);
    p.edtddbm->setText("DD-JXS01-0101");
    p.QueryData();
    ASSERT_EQ(p.rsData->RecordCount(), 1);
    std::optional<report::PreparedReport> printed;
    bool preview = false;
    // Captures the prepared report and the preview flag in place of output; the old output is put
    // back right after the click so later printing is unaffected.
    const ReportOutput old = SetReportOutput([&](const report::PreparedReport& rep, bool Preview) {
        printed = rep;
        preview = Preview;
    });
    p.PrintPreviewClick();
    SetReportOutput(old);
    ASSERT_TRUE(printed.has_value());
    EXPECT_TRUE(preview);
    const QString text = printed->Texts(0).join(u'|');
    for (const QString& s : {QString("装箱汇总单"), QString("Orvane医疗科技有限公司"), QString("装箱单号:"), QString("ZX-41101"),
                             QString("订单编号:"), QString("DD-JXS01-0101"), QString("收货地址:"), QString("杭州市滨江区江南大道88号"),
                             QString("椎弓根螺钉"), QString("6.5x45"), QString("总计"), QString("备注:易碎品轻放"), QString("物流:顺丰速运"),
                             QString("客户确认盖章"), QString("（汇总单大于1页请盖骑缝章）"), QString("确认日期")})
        EXPECT_TRUE(text.contains(s)) << s.toStdString();
    // The sum 10 has to be a text object of its own, not just part of one.
    EXPECT_TRUE(printed->Texts(0).contains("10"));  // the quantity sum of 4 and 6
    // The company's mark sits in the page header, above the first label.
    int marks = 0;
    // Page 0 carries a single picture, the packing-list mark, and it ends above y 74, in the
    // header.
    for (const report::PreparedObject& o : printed->Pages[0].Objects) {
        if (o.Picture.isNull()) continue;
        ++marks;
        EXPECT_EQ(o.Picture, PackingListMark());
        EXPECT_LT(o.Rect.bottom(), 74);
    }
    EXPECT_EQ(marks, 1);
    const QString pdf = tmp.filePath("zxd.pdf");
    ASSERT_TRUE(printed->WritePdf(pdf));
    // The same texts have to be found in the written PDF's text, and it has to hold exactly one
    // image.
    const QString pdfText = testsupport::PdfText(pdf);
    for (const char* s : {"装箱汇总单", "Orvane医疗科技有限公司", "装箱单号:", "订单编号:", "经销商:", "杭州医疗器械有限公司", "收货人:",
                          "王经理", "收货地址:", "杭州市滨江区江南大道", "序号", "产品编码", "规格型号", "发货类型", "椎弓根螺钉", "正常",
                          "总计", "备注:易碎品轻放", "物流:顺丰速运", "确认日期", "盖章后的汇总单邮寄至我公司财务部"})
        EXPECT_TRUE(pdfText.contains(QString::fromUtf8(s))) << s << "\n" << pdfText.toStdString();
    EXPECT_EQ(testsupport::PdfImageCount(pdf), 1);
}

}  // namespace
