// SQL of the login: the one request of fifteen SELECTs that checks company, operator and password and loads
// the session, and the dictionary copy of the login batch. Values go through QuotedStr.
#pragma once

#include <QString>
#include <QStringList>

// The system parameters of blocks 5, 6 and 8 to 15, in block order (block 7 is the address).
inline constexpr const char* kLoginParameterKeys[] = {
    "FILE_UPLOAD_PATH", "SHOW_ADV",     "ZXD_UPLOAD_PATH", "APP_CPTP_PATH",       "JCKCXHD_UPLOAD_PATH",
    "JXS_SHQRTS",       "JXS_SHQR_KSSJ", "APP_UPLOAD_PATH", "CAN_EXPORT_PDF_ZJBG", "ZZZL_KSXZSJ"};

// The fifteen lines, texts as typed (untrimmed); passwordCipher is the stored form of the typed password.
// Line 7 reads the address of the company's newest dealer_info row: rows are ordered before rownum cuts
// them, so the newest year wins rather than whichever row the database meets first.
QStringList LoginRequestSql(const QString& companyCode, const QString& operatorCode, const QString& passwordCipher);

// Copies into the company's column dictionary every default row whose key and field it does not have yet.
QString DictCopySql(const QString& dealerId);
