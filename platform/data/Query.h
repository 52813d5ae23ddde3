// Query and stored-procedure components: SQL text and parameters, and the dataset their result opens into
// (the ADO query and stored-procedure components' role). The server clients stream them to the server.
#pragma once

#include "platform/data/DataSet.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace data {

enum class ParamDirection { Input, Output, InputOutput, ReturnValue };

// One item of the Parameters collection. A QByteArray value is a blob parameter.
struct Parameter {
    QString Name;
    QString DataType = "ftUnknown";  // identifier as streamed: ftString, ftInteger, ftBlob, ...
    ParamDirection Direction = ParamDirection::Input;
    int Size = -1;
    int Precision = 0;
    int NumericScale = 0;
    QStringList Attributes;  // set members: paNullable, paSigned, paLong
    Value ParamValue;        // Null by default
};

class Query : public DataSet {
    Q_OBJECT
public:
    explicit Query(QObject* parent = nullptr) : DataSet(parent) {}

    QString Name = "qry";            // component name as streamed
    QStringList SQL;                 // one statement per line
    std::vector<Parameter> Parameters;

    virtual QString ClassName() const { return QStringLiteral("TADOQuery"); }
    // The procedure's name for a stored-procedure component; empty for a query.
    virtual QString ProcedureName() const { return {}; }
};

class StoredProc : public Query {
    Q_OBJECT
public:
    explicit StoredProc(QObject* parent = nullptr) : Query(parent) {}
    QString Procedure;
    QString ClassName() const override { return QStringLiteral("TADOStoredProc"); }
    QString ProcedureName() const override { return Procedure; }
};

}  // namespace data
