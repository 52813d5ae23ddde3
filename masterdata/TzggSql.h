// SQL of the notice list and its editor: table tzgg, one row per notice (title, text, publishing time, live
// or withdrawn). Values enter through QuotedStr.
#pragma once

#include "common/PublicSql.h"

#include <QString>
#include <QStringList>

// Every notice, newest (highest id) first, with sfyx "是" for live ones and "否" for withdrawn ones.
QString SelectNoticesSql();
QString SelectNoticeSql(const QString& Id);

struct NoticeRecord {
    int Mode = 0;  // 0 new, 1 edit
    QString Id;    // edit mode
    QString Title;
    QString Text;  // line breaks as the memo joins them
    bool Live = true;
};
// Insert ("新增通知公告") or update ("修改通知公告") with its log line; both store the live flag as given.
QStringList SaveNoticeSql(const NoticeRecord& r, const SysLogEntry& Log);
// The row removed for good, with its log line ("删除通知公告").
QStringList DeleteNoticeSql(const QString& Id, const SysLogEntry& Log);
