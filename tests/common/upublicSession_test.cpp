// The session's forms of the shared routines: the system log of the logged-in company and operator, the
// sequence value and the line check through the session's clients, file versions of the program folder.
#include "app/session/Session.h"
#include "common/ProgramFolder.h"
#include "common/upublic.h"
#include "platform/data/Query.h"
#include "tests/platform/os/OsTestSupport.h"
#include "tests/support/CentraldStarter.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/QtApp.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// AddSysLog appends one insert into xtrz per call after whatever SQL the query already holds, so
// the earlier update stays at index 0 and the two log rows land at 1 and 2; each column value
// comes from a session global set just above.
TEST(SessionRoutines, SysLogLineCarriesTheSessionAndDoublesQuotes)
{
    DealerId = "200";
    ClientIP = "10.1.2.3";
    AppVersion = "1.0.0.1";
    MacAddress = "0A1B2C3D4E5F";
    OperatorId = "4";
    data::Query q;
    q.SQL << "update fhd set zt=1 where id='1'";
    // The single quote in the operation text is doubled inside the literal, and the record key,
    // document code and table name fill dyid, dydjbm and bmc in that order.
    AddSysLog(q, "删除'单据", "77", "FHD-20260101001", "fhd");
    // Left out, the record key, document code and table name are written as empty literals rather
    // than NULL.
    AddSysLog(q, "系统登录");
    ASSERT_EQ(q.SQL.size(), 3);
    EXPECT_EQ(q.SQL[1], QStringLiteral("insert into xtrz (id, did, cz, ip, dyid, dydjbm, bmc, czsj, appversion, mac, "
                                       "extinfo, czyid) values(xid.nextval, '200','删除''单据','10.1.2.3','77',"
                                       "'FHD-20260101001','fhd',sysdate,'1.0.0.1','0A1B2C3D4E5F',"
                                       "'123456789012345678901234567','4')"));
    EXPECT_TRUE(q.SQL[2].contains(QStringLiteral("'系统登录','10.1.2.3','','','',sysdate")));
    ResetSession();
}

TEST(SessionRoutines, WithoutASessionTheServerRoutinesFailAsTheNetworkDoes)
{
    // Once the session is reset, both routines throw DbError, even for an empty table with no
    // fields.
    ResetSession();
    data::DataSet table;
    EXPECT_THROW(GetSeqValue("xid"), DbError);
    EXPECT_THROW(ValidateImportLines(table, true, true, true), DbError);
}

TEST(SessionRoutines, SequenceAndLineCheckThroughTheSessionClients)
{
    EnsureQtApp();
    QTemporaryDir diagnostics;
    // The working folder points at a temporary directory for this test and is set back to empty at
    // the end, so later tests do not use a deleted path.
    TWebDbTool::SetWorkingFolder(diagnostics.path());
    testsupport::CentraldInstance server;
    // The line named dx is pointed at the in-process server's port before ConnectServer, which
    // connects over it.
    SetNetworkLine("dx", QStringLiteral("127.0.0.1:%1").arg(server.port()), QString());
    ConnectServer();

    const QString first = GetSeqValue("xid");
    EXPECT_FALSE(first.isEmpty());
    // Each call yields a new value; read as integers, the second exceeds the first.
    EXPECT_GT(GetSeqValue("xid").toLongLong(), first.toLongLong());

    data::DataSet table;
    for (const char* name : {"cpbm", "cplb", "ph", "xlh", "sl"})
        table.AddField({QString::fromLatin1(name), data::FieldType::String, 100});
    table.CreateDataSet();
    table.Append();
    // Only the product code and quantity are set, and the code matches no product, so the check
    // fails on the first line.
    table.FieldByName(u"cpbm").SetString("NO-SUCH-PRODUCT");
    table.FieldByName(u"sl").SetString("1");
    table.Post();
    MessageRecorder boxes;
    EXPECT_FALSE(ValidateImportLines(table, true, false, true));
    // The message counts lines from 1 and ends with a carriage return.
    EXPECT_EQ(boxes.single().text, QStringLiteral("第1行，产品编码不正确！\r"));
    ResetSession();
    TWebDbTool::SetWorkingFolder(QString());
}

TEST(SessionRoutines, FileVersionOfAProgramFolderFile)
{
    QTemporaryDir dir;
    SetProgramFolder(dir.path());
    QFile f(dir.filePath("Nuvelt"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The version stamp sits between other bytes and is followed by a NUL, so it has to be found
    // inside the file rather than at its start.
    f.write("head" + stampOf("3.2.1.0") + QByteArray(1, '\0') + "tail");
    f.close();
    EXPECT_EQ(GetFileVersion("Nuvelt"), QStringLiteral("3.2.1.0"));
    // A bare name resolves against the program folder, a full path is used as given, and a missing
    // file reads as 0.0.0.0.
    EXPECT_EQ(GetFileVersion(dir.filePath("Nuvelt")), QStringLiteral("3.2.1.0"));
    EXPECT_EQ(GetFileVersion("absent"), QStringLiteral("0.0.0.0"));
    SetProgramFolder(QString());
}

}  // namespace
