/*
 * Builds the SQL texts that mark a sales note in xsd with an invoice, clear that mark and read it
 * back. It also decides whether a note is already taken by another invoice, and opens the
 * sales-invoice editor preset for a note. Every value goes into the texts through QuotedStr. The
 * texts are only built here; callers run them.
 */
#include "forms/base/uInvoiceMark.h"

#include "common/SqlText.h"
#include "forms/base/uFrameRegistry.h"

#include <QMetaObject>

QString NoteInvoiceMarkSql(const QString& NoteId, const QString& OperatorId, const QString& InvoiceNo,
                           const QDate& InvoiceDate, const QString& InvoiceId)
{
    // The date travels as an eight-digit yyyyMMdd literal that to_date reads back with the same
    // pattern, so no locale or time part enters kprq.
    return QStringLiteral("update xsd set  kprid=") + QuotedStr(OperatorId) + u',' + QStringLiteral("fphm=") +
           QuotedStr(InvoiceNo) + u',' + QStringLiteral("kprq=to_date(") +
           QuotedStr(InvoiceDate.toString(QStringLiteral("yyyyMMdd"))) + QStringLiteral(",'yyyyMMdd'),") +
           QStringLiteral("fpid=") + QuotedStr(InvoiceId) + QStringLiteral(" where id=") + QuotedStr(NoteId);
}

QString NoteInvoiceClearSql(const QString& NoteId, const QString& InvoiceId)
{
    return QStringLiteral("update xsd set fpid=null, fphm=null, kprq=null, kprid=null where id=") +
           QuotedStr(NoteId) + QStringLiteral(" and fpid=") + QuotedStr(InvoiceId);
}

QString NoteInvoiceStateSql(const QString& NoteId)
{
    return QStringLiteral("select id, fpid, fphm from xsd where id=") + QuotedStr(NoteId);
}

bool NoteInvoicedByOther(const QString& NoteFphm, const QString& NoteFpid, const QString& InvoiceId)
{
    if (NoteFphm.isEmpty()) return false;
    // With an empty InvoiceId (a new invoice), any note that has a number is refused. For an
    // existing invoice, only a note whose fpid differs is refused. For example, fphm "123", fpid
    // "A" and InvoiceId "A" give false.
    return InvoiceId.isEmpty() || NoteFpid != InvoiceId;
}

bool OpenNoteInvoiceEditor(const NoteInvoicePreset& Preset)
{
    // The preset is captured by value, so the lambda still holds it when the registry calls it
    // with the created editor. PresetSalesNote is called by name through Qt's meta-object system,
    // so the editor must declare it invokable with exactly these argument types. Otherwise
    // invokeMethod fails at run time and nothing is preset.
    return OpenDocumentEditor(QString::fromLatin1(kSalesInvoiceEditor), Preset.Kind, 0, QString(),
                              [Preset](QDialog& Editor) {
                                  QMetaObject::invokeMethod(
                                      &Editor, "PresetSalesNote", Q_ARG(int, Preset.Kind),
                                      Q_ARG(QString, Preset.CustomerId), Q_ARG(QString, Preset.CustomerName),
                                      Q_ARG(QString, Preset.NoteId), Q_ARG(QString, Preset.NoteNo),
                                      Q_ARG(double, Preset.Amount));
                              });
}
