/*
 * Builds the review-sheet dialog from the SheetColumns table, in table order, inside a scroll
 * area. A bold heading goes before each column that starts a section. Each column gets an edit,
 * memo, radio group or check box according to its kind. ReadValues and WriteValues move the column
 * values between these controls and a SheetValues map by column name. Showing the dialog loads the
 * row for SheetId. Saving is refused until a load has succeeded. Closing always asks the user to
 * confirm. A filter on the whole application turns the mouse wheel into fixed steps of the sheet's
 * scroll bar.
 */
#include "masterdata/ufrmKh_infoEdit.h"

#include "app/session/Session.h"
#include "common/upublic.h"
#include "controls/RzEdit.h"
#include "controls/RzMemo.h"
#include "forms/base/uBaseForms.h"
#include "forms/base/uCodeTableSql.h"
#include "server/uWebDbTool.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QVBoxLayout>
#include <QWheelEvent>

using namespace Qt::StringLiterals;

namespace {

// Headings of the sheet's sections, by their first column.
const QHash<QString, QString>& SectionTitles()
{
    static const QHash<QString, QString> titles{
        {u"MC"_s, u"经销商基本信息"_s},
        {u"SQCPLX1"_s, u"申请信息"_s},
        {u"SWDJZH"_s, u"开票资料（备注：Orvane财务根据此信息为代理商开票，务必填写准确，此项为财务要求）"_s},
        {u"YWFZR"_s, u"经销商主要业务人员信息"_s},
        {u"RYXM1"_s, u"经销商董事监高人员信息"_s},
        {u"SQQY"_s, u"政策"_s},
        {u"GSJYNX"_s, u"候选经销商公司运营情况"_s},
        {u"YYND1"_s, u"经销商公司以往2年的年度总营业额"_s},
        {u"FGDQ"_s, u"经销商经营现状"_s},
        {u"JXKHCPXH"_s, u"产品经销历史情况"_s},
        {u"HZCPFE"_s, u"销售投入情况"_s},
        {u"QTBCSM"_s, u"其他补充说明"_s},
    };
    return titles;
}

// The change, in vertical scroll-bar units, made by each wheel event.
constexpr int kWheelStep = 10;

}  // namespace

TfrmKh_infoEdit::TfrmKh_infoEdit(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(u"评审表"_s);
    auto* layout = new QVBoxLayout(this);
    auto* toolbar = new QHBoxLayout;
    btnSaveAll = new QPushButton(u"保存资料"_s, this);
    btnExit = new QPushButton(u"退出"_s, this);
    toolbar->addWidget(btnSaveAll);
    toolbar->addWidget(btnExit);
    toolbar->addStretch();
    layout->addLayout(toolbar);
    connect(btnSaveAll, &QPushButton::clicked, this, [this] { Guarded([this] { btnSaveAllClick(); }); });
    connect(btnExit, &QPushButton::clicked, this, [this] { btnExitClick(); });

    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setWidgetResizable(true);
    auto* sheet = new QWidget(ScrollBox1);
    auto* form = new QFormLayout(sheet);
    // The order of SheetColumns is the order of the rows on the sheet, so a heading keyed by a
    // column lands just above that column.
    for (const SheetColumn& c : SheetColumns()) {
        const QString name = QString::fromLatin1(c.Column);
        const QString caption = QString::fromUtf8(c.Caption);
        if (SectionTitles().contains(name)) {
            auto* heading = new QLabel(SectionTitles().value(name), sheet);
            heading->setStyleSheet(u"font-weight: bold"_s);
            form->addRow(heading);
        }
        switch (c.Kind) {
        case SheetControl::Edit: {
            auto* e = new TRzEdit(sheet);
            // Edit, memo and check controls are named "edt" followed by the column name.
            e->setObjectName(u"edt"_s + name);
            editors_.insert(name, e);
            form->addRow(caption, e);
            break;
        }
        case SheetControl::Memo: {
            auto* m = new TRzMemo(sheet);
            m->setObjectName(u"edt"_s + name);
            editors_.insert(name, m);
            form->addRow(caption, m);
            break;
        }
        // For a radio column, editors_ holds the row widget and groups_ holds the button group.
        // ReadValues, WriteValues and Choice look the group up by the column name.
        case SheetControl::Radio: {
            auto* row = new QWidget(sheet);
            auto* h = new QHBoxLayout(row);
            h->setContentsMargins(0, 0, 0, 0);
            auto* group = new QButtonGroup(row);
            for (const char* choice : c.Choices) {
                auto* b = new QRadioButton(QString::fromUtf8(choice), row);
                group->addButton(b);
                h->addWidget(b);
            }
            h->addStretch();
            groups_.insert(name, group);
            editors_.insert(name, row);
            form->addRow(caption, row);
            break;
        }
        case SheetControl::Check: {
            // A check box uses its column's first choice as its caption. That caption is also the
            // value stored when the box is ticked.
            auto* b = new QCheckBox(QString::fromUtf8(c.Choices.front()), sheet);
            b->setObjectName(u"edt"_s + name);
            editors_.insert(name, b);
            form->addRow(caption, b);
            break;
        }
        }
    }
    ScrollBox1->setWidget(sheet);
    layout->addWidget(ScrollBox1, 1);
    resize(820, 640);
    // The filter sees events for every widget in the application and is removed again in the
    // destructor.
    qApp->installEventFilter(this);
}

TfrmKh_infoEdit::~TfrmKh_infoEdit()
{
    qApp->removeEventFilter(this);
}

// For a radio column, this returns the group's button whose caption matches. For other columns, it
// returns the editor only if it is a button with that caption, so edit and memo columns give null.
QAbstractButton* TfrmKh_infoEdit::Choice(const QString& Column, const QString& Caption) const
{
    if (QButtonGroup* g = groups_.value(Column)) {
        for (QAbstractButton* b : g->buttons())
            if (b->text() == Caption)
                return b;
        return nullptr;
    }
    auto* b = qobject_cast<QAbstractButton*>(editors_.value(Column));
    return b && b->text() == Caption ? b : nullptr;
}

SheetValues TfrmKh_infoEdit::ReadValues() const
{
    SheetValues v;
    for (const SheetColumn& c : SheetColumns()) {
        const QString name = QString::fromLatin1(c.Column);
        QWidget* w = editors_.value(name);
        switch (c.Kind) {
        case SheetControl::Edit:
            // The casts depend on each column's Kind matching the control built for it in the
            // constructor.
            v[name] = static_cast<TRzEdit*>(w)->text();
            break;
        case SheetControl::Memo:
            v[name] = static_cast<TRzMemo*>(w)->toPlainText();
            break;
        case SheetControl::Radio: {
            QAbstractButton* b = groups_.value(name)->checkedButton();
            v[name] = b ? b->text() : QString();
            break;
        }
        case SheetControl::Check: {
            auto* b = static_cast<QCheckBox*>(w);
            v[name] = b->isChecked() ? b->text() : QString();
            break;
        }
        }
    }
    return v;
}

void TfrmKh_infoEdit::WriteValues(const SheetValues& Values)
{
    for (const SheetColumn& c : SheetColumns()) {
        const QString name = QString::fromLatin1(c.Column);
        // A column missing from Values comes back as an empty string, which clears its control.
        const QString v = Values.value(name);
        QWidget* w = editors_.value(name);
        switch (c.Kind) {
        case SheetControl::Edit:
            static_cast<TRzEdit*>(w)->setText(v);
            break;
        case SheetControl::Memo:
            static_cast<TRzMemo*>(w)->setPlainText(v);
            break;
        case SheetControl::Radio: {
            // A value that matches no button leaves the group without a ticked one.
            QButtonGroup* g = groups_.value(name);
            // In an exclusive group the ticked button cannot be unticked, so exclusivity is
            // switched off while every button is set.
            g->setExclusive(false);
            for (QAbstractButton* b : g->buttons())
                b->setChecked(b->text() == v);
            g->setExclusive(true);
            break;
        }
        case SheetControl::Check: {
            auto* b = static_cast<QCheckBox*>(w);
            b->setChecked(b->text() == v);
            break;
        }
        }
    }
}

void TfrmKh_infoEdit::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Only shows caused by the application, such as show() or exec(), reload the sheet. Shows sent
    // by the window system, such as a restore from minimised, do not.
    if (!e->spontaneous())
        Guarded([this] { LoadSheet(); });
}

void TfrmKh_infoEdit::LoadSheet()
{
    // Only Mode 1 allows saving. In any other mode the sheet is only displayed.
    btnSaveAll->setEnabled(Mode == 1);
    // Reset before the query, so that a failed or empty load leaves saving blocked.
    loaded_ = false;
    data::Query q;
    q.SQL = QStringList{SheetLoadSql(SheetId)};
    WebDbTool->OpenSql(q);
    if (!q.Active() || q.RecordCount() == 0) {
        ShowError(u" 没有找到要修改的记录 "_s);
        return;
    }
    SheetValues v;
    for (const SheetColumn& c : SheetColumns()) {
        const QString name = QString::fromLatin1(c.Column);
        // Columns the query does not return stay out of v, so WriteValues blanks them.
        if (auto f = q.FindField(name))
            v[name] = f->AsString();
    }
    WriteValues(v);
    loaded_ = true;
}

void TfrmKh_infoEdit::btnSaveAllClick()
{
    // A sheet that was not found is not saved into nothing.
    if (!loaded_) {
        ShowError(u" 没有找到要修改的记录 "_s);
        return;
    }
    data::Query q;
    q.SQL = QStringList{SheetSaveSql(ReadValues(), SheetId)};
    // The log entry is added to the same query, so it is sent in the same ExecSql call as the
    // save.
    AddSysLog(q, SessionLogEntry(u"录入评审表"_s, SheetId, QString()));
    // When SaveBatch returns false, no success message is shown.
    if (!SaveBatch(btnSaveAll, [&q] { WebDbTool->ExecSql(q); }))
        return;
    ShowInfo(u"保存成功"_s);
}

bool TfrmKh_infoEdit::askClose()
{
    return AskYesNo(u"请先点“保存”后再退出，是否确认？"_s);
}

void TfrmKh_infoEdit::btnExitClick()
{
    reject();
}

void TfrmKh_infoEdit::reject()
{
    // While closing_ is set, a nested call passes without asking again. Esc and the exit button
    // both lead here, so both need confirmation.
    if (closing_ || !askClose())
        return;
    closing_ = true;
    QDialog::reject();
    closing_ = false;
}

void TfrmKh_infoEdit::closeEvent(QCloseEvent* e)
{
    // The title-bar close also confirms. The base reject is called so that the dialog ends with
    // the Rejected result.
    if (closing_ || askClose()) {
        e->accept();
        closing_ = true;
        QDialog::reject();
        closing_ = false;
    } else {
        e->ignore();
    }
}

bool TfrmKh_infoEdit::eventFilter(QObject* watched, QEvent* event)
{
    // Every other event type goes to the base class unchanged.
    if (event->type() != QEvent::Wheel)
        return QDialog::eventFilter(watched, event);
    auto* wheel = static_cast<QWheelEvent*>(event);
    // A wheel event passed up to the parents reaches the filter once per receiver: it moves the sheet once.
    const std::pair<const QEvent*, quint64> key{event, wheel->timestamp()};
    // The key is the event's address and its timestamp. The same wheel event seen again as it
    // propagates to a parent is let through without moving the bar a second time.
    if (key == lastWheel_)
        return false;
    lastWheel_ = key;
    QScrollBar* bar = ScrollBox1->verticalScrollBar();
    // Wheeling away from the user (y > 0) moves up 10 units; any other delta moves down 10.
    bar->setValue(bar->value() + (wheel->angleDelta().y() > 0 ? -kWheelStep : kWheelStep));
    // Inside the sheet the step above is the whole move.
    auto* w = qobject_cast<QWidget*>(watched);
    // The event is consumed over widgets inside the sheet, so a memo or other inner control does
    // not scroll itself as well. Elsewhere it carries on to its receiver.
    return w && ScrollBox1->isAncestorOf(w);
}
