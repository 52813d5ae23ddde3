// Every recordset persisted by real ADO loads, its binary and XML forms agree, and the ADTG writer
// reproduces a file that loads to the same fields and values.
#include "platform/text/Gbk.h"
#include "platform/wire/Recordset.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <vector>

namespace {

struct Loaded {
    std::vector<data::FieldDef> fields;
    std::vector<std::vector<data::Value>> rows;
};

// With ansiBytes, ANSI text is taken as its bytes: they come back unchanged through the GBK view of the dataset.
Loaded capture(const data::DataSet& ds, bool ansiBytes = false) {
    Loaded out;
    for (int f = 0; f < ds.FieldCount(); ++f) out.fields.push_back(ds.FieldDefAt(f));
    for (int r = 0; r < ds.RecordCount(); ++r) {
        std::vector<data::Value> row;
        for (int f = 0; f < ds.FieldCount(); ++f) {
            data::Value v = ds.ValueAt(r, f);
            if (ansiBytes && out.fields[size_t(f)].adoType == 0x81 && std::holds_alternative<QString>(v))
                v = text::toGbk(std::get<QString>(v));
            row.push_back(v);
        }
        out.rows.push_back(std::move(row));
    }
    return out;
}

QByteArray readFile(const QString& path) {
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    return f.readAll();
}

Loaded load(const QByteArray& bytes, bool ansiBytes = false) {
    data::DataSet ds;
    wire::LoadRecordset(bytes, ds);
    EXPECT_TRUE(ds.Active());
    return capture(ds, ansiBytes);
}

// The fixtures' ANSI strings were saved on a Korean machine (code page 949); the XML twin holds them as
// Unicode, so the XML side is put in those bytes for the comparison.
QByteArray toCp949(const QString& s) {
    iconv_t cd = iconv_open("CP949", "UTF-8");
    QByteArray in = s.toUtf8();
    QByteArray out(in.size() * 2 + 8, '\0');
    char* ip = in.data();
    char* op = out.data();
    size_t il = size_t(in.size()), ol = size_t(out.size());
    const size_t rc = iconv(cd, &ip, &il, &op, &ol);
    iconv_close(cd);
    EXPECT_NE(rc, size_t(-1)) << s.toStdString();
    out.truncate(out.size() - qsizetype(ol));
    return out;
}

void expectSameFields(const Loaded& a, const Loaded& b, bool sameWireType = true) {
    ASSERT_EQ(a.fields.size(), b.fields.size());
    for (size_t i = 0; i < a.fields.size(); ++i) {
        const auto &x = a.fields[i], &y = b.fields[i];
        SCOPED_TRACE(x.name.toStdString());
        EXPECT_EQ(x.name, y.name);
        EXPECT_EQ(int(x.type), int(y.type));
        EXPECT_EQ(x.size, y.size);
        EXPECT_EQ(x.precision, y.precision);
        EXPECT_EQ(x.scale, y.scale);
        EXPECT_EQ(x.required, y.required);
        if (sameWireType) {
            EXPECT_EQ(x.adoType, y.adoType);
        }
    }
}

std::string show(const data::Value& v) {
    if (data::isNull(v)) return "Null";
    if (auto b = std::get_if<QByteArray>(&v)) return "bytes " + b->toHex().toStdString();
    if (auto d = std::get_if<data::Decimal>(&v)) return "decimal " + d->toString().toStdString();
    if (auto s = std::get_if<QString>(&v)) return "text " + s->toStdString();
    if (auto t = std::get_if<QDateTime>(&v)) return "date-time " + t->toString(Qt::ISODateWithMs).toStdString();
    if (auto i = std::get_if<int64_t>(&v)) return "int " + std::to_string(*i);
    if (auto d = std::get_if<double>(&v)) return "double " + std::to_string(*d);
    return "value of kind " + std::to_string(v.index());
}

void expectSameRows(const Loaded& a, const Loaded& b) {
    ASSERT_EQ(a.rows.size(), b.rows.size());
    for (size_t r = 0; r < a.rows.size(); ++r)
        for (size_t f = 0; f < a.fields.size(); ++f)
            EXPECT_TRUE(a.rows[r][f] == b.rows[r][f])
                << "row " << r << " field " << a.fields[f].name.toStdString() << ": " << show(a.rows[r][f])
                << " vs " << show(b.rows[r][f]);
}

QStringList fixtures(const QString& suffix) {
    QStringList out;
    QDirIterator it(QStringLiteral(FIXTURES_DIR "/ado"), {"*" + suffix}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) out << it.next();
    out.sort();
    return out;
}

TEST(AdtgFixtures, BinaryAndXmlTwinsGiveTheSameFieldsAndValues) {
    const QStringList files = fixtures(".adtg");
    ASSERT_GE(files.size(), 60);
    for (const QString& path : files) {
        SCOPED_TRACE(path.toStdString());
        const Loaded adtg = load(readFile(path), true);
        Loaded xml = load(readFile(path.chopped(5) + ".xml"));
        for (auto& row : xml.rows)
            for (size_t f = 0; f < row.size(); ++f)
                if (xml.fields[f].adoType == 0x81 && std::holds_alternative<QString>(row[f]))
                    row[f] = toCp949(std::get<QString>(row[f]));
        expectSameFields(adtg, xml);
        for (size_t f = 0; f < adtg.fields.size(); ++f) {
            EXPECT_EQ(adtg.fields[f].maxLength, xml.fields[f].maxLength) << adtg.fields[f].name.toStdString();
            EXPECT_EQ(adtg.fields[f].columnFlags & 0xF0, xml.fields[f].columnFlags & 0xF0)
                << adtg.fields[f].name.toStdString();
        }
        expectSameRows(adtg, xml);
    }
}

TEST(AdtgFixtures, WriterReproducesEveryFixture) {
    for (const QString& suffix : {QStringLiteral(".adtg"), QStringLiteral(".xml")}) {
        for (const QString& path : fixtures(suffix)) {
            SCOPED_TRACE(path.toStdString());
            data::DataSet ds;
            wire::LoadRecordset(readFile(path), ds);
            const Loaded before = capture(ds);
            const Loaded after = load(wire::SaveRecordsetAdtg(ds));
            // Korean text of an XML twin does not fit GBK: the writer keeps it as UTF-16.
            expectSameFields(before, after, suffix == ".adtg");
            expectSameRows(before, after);
        }
    }
}

// One dataset loads every fixture in turn, each twice: reloads of the same shape take the kept fields back,
// the others make their own, and every load shows what a new dataset shows.
TEST(AdtgFixtures, OneDatasetReloadedWithEveryFixtureShowsWhatANewOneShows) {
    data::DataSet ds;
    for (const QString& path : fixtures(".adtg")) {
        SCOPED_TRACE(path.toStdString());
        const QByteArray bytes = readFile(path);
        const Loaded fresh = load(bytes);
        for (int time = 0; time < 2; ++time) {
            wire::LoadRecordset(bytes, ds);
            const Loaded again = capture(ds);
            expectSameFields(fresh, again);
            expectSameRows(fresh, again);
        }
    }
}

TEST(AdtgFixtures, PendingChangesShowTheCurrentRows) {
    // Row 2 is deleted, row 1 updated to Null, row 4 inserted with Null.
    const Loaded l = load(readFile(QStringLiteral(FIXTURES_DIR "/ado/exhaustive/flat_Numeric_null_states.adtg")));
    ASSERT_EQ(l.rows.size(), 3u);
    const int64_t ids[] = {1, 3, 4};
    for (size_t r = 0; r < 3; ++r) {
        EXPECT_EQ(std::get<int64_t>(l.rows[r][0]), ids[r]);
        EXPECT_TRUE(data::isNull(l.rows[r][1]));
    }
    const Loaded basic = load(readFile(QStringLiteral(FIXTURES_DIR "/ado/generated/types_basic.adtg")));
    ASSERT_EQ(basic.rows.size(), 2u);
    EXPECT_EQ(std::get<data::Decimal>(basic.rows[1][2]).toString(), "-7.8900");
    EXPECT_EQ(std::get<QDateTime>(basic.rows[0][4]), QDateTime(QDate(2001, 2, 3), QTime(4, 5, 6)));
}

}  // namespace
