/*
 * Builds the login's SQL as plain strings. The dialog reads the request's reply by block number,
 * and blocks follow list order, so inserting or moving a line shifts every later block.
 */
#include "app/login/uLoginSql.h"

#include "common/SqlText.h"

QStringList LoginRequestSql(const QString& companyCode, const QString& operatorCode, const QString& passwordCipher)
{
    const QString C = QuotedStr(companyCode);
    const QString O = QuotedStr(operatorCode);
    const QString P = QuotedStr(passwordCipher);
    // Each parameter block reads the XTCS row with DID 0 and the given key.
    auto parameter = [](const char* key) {
        return QStringLiteral("SELECT * FROM XTCS WHERE DID = 0 AND BM=") + QuotedStr(QString::fromLatin1(key));
    };
    // Shared by blocks 2 and 3: block 2 matches only the operator code within the company, and
    // block 3 adds the password, so a wrong operator and a wrong password can be told apart.
    const QString operatorLine =
        QStringLiteral("SELECT * FROM CZY WHERE scbz=0 AND DID in (select id from dealer where scbz=0 AND BM=") + C
        + QStringLiteral(") AND BM=") + O;

    QStringList sql;
    sql << QStringLiteral("SELECT * FROM DEALER WHERE scbz=0 AND BM=") + C;
    sql << operatorLine;
    sql << operatorLine + QStringLiteral(" and MM=") + P;
    sql << QStringLiteral("SELECT * FROM DEALER WHERE id in (select did from dealer where scbz=0 AND BM=") + C
            + QStringLiteral(")");
    sql << parameter(kLoginParameterKeys[0]);
    sql << parameter(kLoginParameterKeys[1]);
    sql << QStringLiteral("SELECT dz FROM (SELECT dz FROM dealer_info WHERE DID = (select id from dealer where bm=")
            + C + QStringLiteral(") order by nd desc) WHERE rownum=1");
    // Keys from index 2 on fill blocks 8 to 15, after the address query of block 7.
    for (size_t i = 2; i < std::size(kLoginParameterKeys); ++i)
        sql << parameter(kLoginParameterKeys[i]);
    return sql;
}

QString DictCopySql(const QString& dealerId)
{
    const QString D = QuotedStr(dealerId);
    // The not-exists guard inserts only key and field pairs the company lacks, so running this on
    // every login adds nothing that is already there.
    return QStringLiteral("INSERT INTO USERDICT(RYID, DICTKEY, FLDNAME, FLDTYPE,DSC, XH,WIDTH, VISIBLE, NEEDSUM, "
                          "ADDTOMENU, READONLY, EDITOR, MAXLENGTH, NULLABLE)  SELECT ")
        + D
        + QStringLiteral(", DICTKEY, FLDNAME, FLDTYPE, DSC, XH, WIDTH, VISIBLE, NEEDSUM, ADDTOMENU, READONLY, EDITOR, "
                         "MAXLENGTH, NULLABLE ")
        + QStringLiteral(" FROM DICT WHERE 1=1 ")
        + QStringLiteral(" and not exists(SELECT RYID FROM USERDICT WHERE RYID=") + D
        + QStringLiteral("  AND USERDICT.DICTKEY=DICT.DICTKEY AND USERDICT.FLDNAME=DICT.FLDNAME)");
}
