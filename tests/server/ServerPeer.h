// Shared pieces of the server-client tests: replies as the central server writes them, the request as it
// decodes it, and a working folder whose diagnostic files can be listed.
#pragma once

#include "platform/data/DataSet.h"
#include "platform/text/Gbk.h"
#include "platform/wire/Recordset.h"
#include "platform/wire/ReplyPacket.h"
#include "platform/wire/RequestPacket.h"
#include "platform/wire/ZlibEnvelope.h"
#include "server/uWebDbTool.h"
#include "tests/support/HttpPeer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace servertest {

inline QString u8(const char* s) { return QString::fromUtf8(s); }
inline QByteArray gbk(const char* s) { return text::toGbk(QString::fromUtf8(s)); }

// One ADTG recordset of one string column "v" holding one row.
inline QByteArray Block(const QString& value) {
    data::DataSet ds;
    ds.AddField({QStringLiteral("v"), data::FieldType::String, 20});
    ds.CreateDataSet();
    ds.Append();
    ds.FieldByName(u"v").SetString(value);
    ds.Post();
    return wire::SaveRecordsetAdtg(ds);
}

inline QByteArray Reply(const char* messageUtf8, const std::vector<QByteArray>& blocks = {}) {
    return wire::CompressEnvelope(wire::WriteReply(gbk(messageUtf8), blocks));
}

inline wire::DecodedRequest Decode(const testsupport::PeerRequest& r) {
    return wire::UnpackRequest(wire::DecompressEnvelope(r.body));
}

inline QString FirstValue(data::DataSet& ds) { return ds.Active() ? ds.FieldByName(u"v").AsString() : "<closed>"; }

// Working folder, recorded boxes and upgrade hints of one test; restores the hooks afterwards.
class ClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        TWebDbTool::SetWorkingFolder(dir.path());
        savedBox = TWebDbTool::ErrorBoxHook;
        savedHint = TWebDbTool::UpgradeHintHook;
        TWebDbTool::ErrorBoxHook = [this](const QString& t) { boxes.push_back(t); };
        TWebDbTool::UpgradeHintHook = [this] { ++upgradeHints; };
    }
    void TearDown() override {
        TWebDbTool::ErrorBoxHook = savedBox;
        TWebDbTool::UpgradeHintHook = savedHint;
        TWebDbTool::SetWorkingFolder({});
    }

    QStringList Files(const QString& pattern) const { return QDir(dir.path()).entryList({pattern}, QDir::Files); }
    QByteArray Only(const QString& pattern) const {
        const QStringList names = Files(pattern);
        EXPECT_EQ(names.size(), 1) << pattern.toStdString() << ": " << names.join(',').toStdString();
        if (names.size() != 1) return {};
        QFile f(QDir(dir.path()).filePath(names.front()));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
    }
    void ClearFiles() const {  // the diagnostic files only
        for (const QString& n : Files("*.txt")) QDir(dir.path()).remove(n);
    }

    QTemporaryDir dir;
    testsupport::HttpPeer peer;
    QStringList boxes;
    int upgradeHints = 0;
    std::function<void(const QString&)> savedBox;
    std::function<void()> savedHint;
};

}  // namespace servertest
