// The follow-ups of a shipment (goods-out kinds 1, 2 and 6): return to stock and its undo, sales
// confirmation and its undo, red reversal and its undo; and the edit and delete locks of a shipment.
// The rules are free functions over the freshly read header; FhdFollowUps runs them against the server and
// opens the receipt or sales-note editor through the editors the documents folder registers.
#pragma once

#include "platform/data/DataSet.h"
#include "platform/data/Query.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

// The goods-out header columns the rules read.
struct FhdState {
    QString Id, Bm, Did2, Fkdid, Fkdbm, Xsdid, Xsdbm;
    int Lx = 0, Yhbz = 0, Yhwcbz = 0, Xsqrbz = 0, Hzbz = 0, Tbk3 = 0;
    QString Fphm;
    QDateTime Rq, Xsqrsj;
};
FhdState FhdStateOf(const data::DataSet& Header);

// Who asks, and when.
struct FhdLogin {
    QDateTime ServerTime;
    bool OutWarehouse = false;
    bool UnderHeadOffice = false;  // an outside warehouse whose parent is the head office
    bool Admin = false;
    QString OperatorCode;
    QString PrivilegedOperator;  // may reverse a confirmation of an earlier month
    QString ExemptCustomer;      // may be confirmed on the month's last two days
};
// The session's login with the installation's settings.
FhdLogin CurrentFhdLogin();

// ---- edit and delete locks ------------------------------------------------------------------------------

// The header, its received or returned lines and the red documents naming it (three statements).
QStringList FhdLockReadSql(const QString& FhdId);
enum class FhdLockAction { Edit, Delete };
// Each reason followed by CR, in the order they are collected; empty: nothing locks the document.
// Outside warehouses may change a shipment on its own day only, other logins within the edit window.
QString FhdLockReasons(const FhdState& State, int ReceivedLines, int RedDocuments, const FhdLogin& Login,
                       FhdLockAction Action);

// ---- follow-up refusals ----------------------------------------------------------------------------------

struct FhdRefusal {
    enum Kind { None, Warning, Error } Box = None;
    QString Text;
    explicit operator bool() const { return Box != None; }
};
// The sales note a follow-up would remove.
struct SalesNoteState {
    int Fpsqzt = 0;
    int Tbk3 = 0;
    int RegisteredLines = 0;  // lines with surgery registrations (btsl > 0)
};

FhdRefusal ReturnRefusal(const FhdState& H, int ReceivedLines);
FhdRefusal UndoReturnRefusal(const FhdState& H, const QDateTime& ReturnDate, const FhdLogin& Login);
// Checked before anything is read.
FhdRefusal ConfirmMonthEndRefusal(const QString& CustomerId, const FhdLogin& Login);
FhdRefusal ConfirmRefusal(const FhdState& H, const QString& RedNumber, const FhdLogin& Login);
FhdRefusal UndoConfirmHeaderRefusal(const FhdState& H, const FhdLogin& Login);
FhdRefusal SalesNoteRefusal(const SalesNoteState& Note);
FhdRefusal ReverseMonthEndRefusal(const FhdLogin& Login);
FhdRefusal ReverseRefusal(const FhdState& H, const QString& RedNumber, const FhdLogin& Login);
FhdRefusal UndoReverseHeaderRefusal(const FhdState& H, const FhdLogin& Login);

// ---- follow-up statements --------------------------------------------------------------------------------

// The sales note with its invoice and sync marks and its registered lines (two statements).
QStringList SalesNoteStateSql(const QString& XsdId);
QStringList FhdUndoReturnSql(const QString& DealerId, const QString& FhdId, const QString& FkdId);
QString FhdConfirmWithoutNoteSql(const QString& FhdId);
QStringList FhdUndoConfirmSql(const QString& DealerId, const QString& FhdId, const QString& XsdId);
QString FhdReverseSql(const QString& FhdId);
// The red document's notes (an empty id names none), then itself.
QStringList FhdUndoReverseSql(const QString& FhdId, const QString& XsdId, const QString& FkdId);

// ---- the editors the follow-ups open ---------------------------------------------------------------------

// Opens a new sales note of the shipment, prepared and read-only where the shipment fixes it.
using SalesNoteFromShipment = std::function<void(const QString& FhdId)>;
// Opens a new return of the shipment (Lx 2 from a dealer, 3 from a hospital) with the picked lines.
using ReturnFromShipment = std::function<void(int Lx, const QString& FhdId, const QString& FhdBm, const QString& CounterId,
                                              const QString& CounterName, data::DataSet& PickedLines)>;
void RegisterShipmentFollowUpEditors(SalesNoteFromShipment SalesNote, ReturnFromShipment Return);

// Runs the follow-ups on one goods-out document. Toolbar is disabled while one runs and enabled again in
// every case; each operation ends with Requery, also when it was refused after the toolbar was disabled.
class FhdFollowUps {
public:
    QWidget* Toolbar = nullptr;
    std::function<void()> Requery;
    // Counter-party name of the row (khmc), for the return editor.
    QString CounterName;

    void Return(const QString& FhdId);
    void UndoReturn(const QString& FhdId);
    void Confirm(const QString& FhdId);
    void UndoConfirm(const QString& FhdId);
    void Reverse(const QString& FhdId);
    void UndoReverse(const QString& FhdId);

private:
    FhdState read(const QString& FhdId, const QStringList& More = {});
    data::Query rs_;
};
