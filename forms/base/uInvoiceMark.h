// The invoice mark of a sales note (xsd.kprid, fphm, kprq, fpid): written when a sales invoice is recorded
// for the note, cleared when that invoice is deleted or cancelled. Shared by the sales-note lists and the
// invoice pages; the sales-invoice editor is opened for a note through the document-editor registry.
#pragma once

#include <QDate>
#include <QString>

inline constexpr char kSalesInvoiceEditor[] = "TfrmXsFpEdit";

// "update xsd set  kprid=..., fphm=..., kprq=..., fpid=... where id=...": the note carries the invoice.
QString NoteInvoiceMarkSql(const QString& NoteId, const QString& OperatorId, const QString& InvoiceNo,
                           const QDate& InvoiceDate, const QString& InvoiceId);
// Clears the note's four invoice columns, but only while the note still carries InvoiceId, so removing an
// invoice never takes away another invoice's mark.
QString NoteInvoiceClearSql(const QString& NoteId, const QString& InvoiceId);
// fpid and fphm of a note.
QString NoteInvoiceStateSql(const QString& NoteId);
// A note is refused for a new invoice when it carries an invoice number of another invoice than InvoiceId
// (empty for a new invoice).
bool NoteInvoicedByOther(const QString& NoteFphm, const QString& NoteFpid, const QString& InvoiceId);

// What the opener of a new invoice for a sales note presets, in this order: the kind before the customer.
struct NoteInvoicePreset {
    int Kind = 1;  // 1 dealer, 2 hospital
    QString CustomerId;
    QString CustomerName;
    QString NoteId;
    QString NoteNo;
    double Amount = 0;
};
// Opens the sales-invoice editor for a new invoice of the note, modally; false when no editor is registered.
bool OpenNoteInvoiceEditor(const NoteInvoicePreset& Preset);
