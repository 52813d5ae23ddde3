// Saving a new document under a drawn number: number and id drawn in one request, the save batch sent with
// the number guard after it, and one more draw when another save took the number meanwhile.
#pragma once

#include "forms/base/uVouchSql.h"

#include <QString>
#include <QStringList>
#include <functional>

class TWebDbTool;
namespace data {
class Query;
}

struct DrawnNumber {
    QString Number;
    QString Id;
};

// Draws number and id ("did" sequence) for Rule. False, after the refusal was shown, when the day's
// sequence is used up. Raises the server client's DbError.
bool DrawDocNumber(TWebDbTool& Tool, data::Query& Query, const DocNumberRule& Rule, DrawnNumber& Drawn);

// Called after every draw of SaveNewDocument, before its batch is sent: where a test lets another client
// save in between. Empty in the program.
extern std::function<void(const DrawnNumber&)> AfterDocNumberDrawn;

// Draws, sends Build(drawn) + the guard as one ExecSql; when the batch fails and the number turns out to be
// held by another document, draws again and sends once more. Drawn holds what was saved. False when a
// draw was refused; a failure of the last try is raised (the server client's DbError).
// Send replaces the plain ExecSql of the batch (a save that uploads files with it).
bool SaveNewDocument(TWebDbTool& Tool, data::Query& Query, const DocNumberRule& Rule,
                     const std::function<QStringList(const DrawnNumber&)>& Build, DrawnNumber& Drawn,
                     const std::function<void(data::Query&)>& Send = {});
