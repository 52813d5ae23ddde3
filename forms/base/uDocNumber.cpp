// Document numbers with their guard and one retry.
#include "forms/base/uDocNumber.h"

#include "common/upublic.h"
#include "server/uWebDbTool.h"

// The batch holds two statements. The first result gives seq and bm; a non-empty refusal for seq
// shows a warning and returns false. SelectResult(2) then moves Query to the second result to read
// the new id.
bool DrawDocNumber(TWebDbTool& Tool, data::Query& Query, const DocNumberRule& Rule, DrawnNumber& Drawn) {
    Query.Close();
    Query.SQL = QStringList{DocNumberSql(Rule), QStringLiteral("select did.nextval id from dual")};
    Tool.OpenSql(Query);
    const QString refusal = DocNumberRefusal(Query.FieldByName(u"seq").AsInteger());
    if (!refusal.isEmpty()) {
        ShowWarning(refusal);
        return false;
    }
    Drawn.Number = Query.FieldByName(u"bm").AsString();
    Tool.SelectResult(2, Query);
    Drawn.Id = Query.FieldByName(u"id").AsString();
    return true;
}

namespace {

// A cnt above zero means the drawn number is taken.
bool NumberTaken(TWebDbTool& Tool, data::Query& Query, const DocNumberRule& Rule, const DrawnNumber& Drawn) {
    Query.Close();
    Query.SQL = QStringList{DocNumberTakenSql(Rule, Drawn.Number, Drawn.Id)};
    Tool.OpenSql(Query);
    return Query.FieldByName(u"cnt").AsInteger() > 0;
}

}  // namespace

// When set, runs after each draw and before the statements are built, once per attempt.
std::function<void(const DrawnNumber&)> AfterDocNumberDrawn;

bool SaveNewDocument(TWebDbTool& Tool, data::Query& Query, const DocNumberRule& Rule,
                     const std::function<QStringList(const DrawnNumber&)>& Build, DrawnNumber& Drawn,
                     const std::function<void(data::Query&)>& Send) {
    for (int attempt = 0;; ++attempt) {
        if (!DrawDocNumber(Tool, Query, Rule, Drawn)) return false;
        if (AfterDocNumberDrawn) AfterDocNumberDrawn(Drawn);
        Query.Close();
        Query.SQL = Build(Drawn);
        // The guard statement goes after the built statements, in the same request.
        Query.SQL << DocNumberGuardSql(Rule, Drawn.Number, Drawn.Id);
        try {
            // Send, when given, replaces ExecSql as the way the batch is sent.
            if (Send)
                Send(Query);
            else
                Tool.ExecSql(Query);
            return true;
        } catch (const DbError&) {
            // A failure on the first attempt whose number is found taken loops to draw a fresh
            // number and id. Any other failure, or one on the second attempt, is rethrown.
            if (attempt > 0 || !NumberTaken(Tool, Query, Rule, Drawn)) throw;
        }
    }
}
