// Column dictionary and grid set-up.
#include "common/uColumnDict.h"

#include "app/session/Session.h"
#include "common/SqlText.h"

// Every column menu item reads this at click time, so installing it after the grids are built
// still takes effect for their items.
std::function<void(QAction*, ui::DBGrid*)> ColumnMenuHandler;

namespace {

// One userdict row; each flag is true only where its column holds "1" after trimming, so empty,
// null or any other text reads as false.
struct DictRow {
    QString fldname, fldtype, dsc;
    int width = 0, maxlength = 0;
    bool visible = false, needsum = false, addtomenu = false, readonly = false, editorButton = false, nullable = false;
};

// Reads the key's rows for the current DealerId, ordered by xh, on the shared query; on success
// and on an error alike the query is closed and its controls re-enabled, so the next user of
// SharedQuery finds it closed with controls on.
std::vector<DictRow> readDict(const QString& DictKey) {
    SharedQuery->DisableControls();
    std::vector<DictRow> rows;
    try {
        SharedQuery->Close();
        SharedQuery->SQL = QStringList{QStringLiteral("select * from userdict where dictkey=") + QuotedStr(DictKey) +
                                       QStringLiteral(" and RYID=") + QuotedStr(DealerId) + QStringLiteral(" order by xh ")};
        WebDbTool->OpenSql(*SharedQuery);
        auto is1 = [](const data::Field& f) { return f.AsString().trimmed() == QLatin1String("1"); };
        for (SharedQuery->First(); !SharedQuery->Eof(); SharedQuery->Next()) {
            DictRow r;
            r.fldname = SharedQuery->FieldByName(u"FLDNAME").AsString();
            r.fldtype = SharedQuery->FieldByName(u"FLDTYPE").AsString();
            r.dsc = SharedQuery->FieldByName(u"DSC").AsString();
            r.width = SharedQuery->FieldByName(u"WIDTH").AsInteger();
            r.maxlength = SharedQuery->FieldByName(u"MAXLENGTH").AsInteger();
            r.visible = is1(SharedQuery->FieldByName(u"VISIBLE"));
            r.needsum = is1(SharedQuery->FieldByName(u"NEEDSUM"));
            r.addtomenu = is1(SharedQuery->FieldByName(u"ADDTOMENU"));
            r.readonly = is1(SharedQuery->FieldByName(u"READONLY"));
            // Unlike the flags this is compared untrimmed, so only exactly "B" gives the ellipsis
            // button.
            r.editorButton = SharedQuery->FieldByName(u"EDITOR").AsString() == QLatin1String("B");
            r.nullable = is1(SharedQuery->FieldByName(u"NULLABLE"));
            rows.push_back(r);
        }
    } catch (...) {
        SharedQuery->Close();
        SharedQuery->EnableControls();
        throw;
    }
    SharedQuery->Close();
    SharedQuery->EnableControls();
    return rows;
}

// The item carries the field name rather than a column index, and the column is looked up at each
// click, so columns reordered or rebuilt since still match; a field no longer in the grid makes
// the click do nothing.
void addMenuItem(QMenu& Menu, ui::DBGrid& Grid, const DictRow& r) {
    QAction* item = Menu.addAction(r.dsc);
    item->setToolTip(r.fldname);  // the item's hint: the field it controls
    item->setData(r.fldname);
    item->setCheckable(true);
    item->setChecked(r.visible);
    QObject::connect(item, &QAction::triggered, &Grid, [item, grid = &Grid] {
        if (ColumnMenuHandler) {
            ColumnMenuHandler(item, grid);
            return;
        }
        const int c = grid->ColumnOfField(item->data().toString());
        if (c < 0) return;
        grid->Columns()[static_cast<size_t>(c)].Visible = item->isChecked();
        grid->ColumnsChanged();
    });
}

// Steps shared by both set-ups; `editor` adds what only editor grids get.
void buildColumns(const QString& DictKey, ui::DBGrid& Grid, QMenu* Menu, data::DataSet* editorTable) {
    // The key stays on the grid as its Hint, and GridLayoutSql writes the layout back under it.
    Grid.Hint = DictKey;
    // Read before anything is cleared, so a failing query leaves the grid's old columns and menu
    // in place.
    const std::vector<DictRow> rows = readDict(DictKey);
    Grid.SetFrozenCols(0);
    Grid.ClearColumns();
    if (Menu) Menu->clear();
    bool anySum = false;
    for (const DictRow& r : rows) {
        ui::GridColumn c;
        c.Title = r.dsc;
        c.TitleAlignment = Qt::AlignCenter;
        c.FieldName = r.fldname;
        c.Visible = r.visible;
        c.Width = r.width;
        // Case-insensitive here: "f" and "F" both give a right-aligned column shown as 0.00, while
        // AddFieldDef only knows the upper-case letters.
        const QString type = r.fldtype.left(1).toUpper();
        // Dates, floats and integers align right; strings, date-times and unknown types align
        // left.
        c.Alignment = (type == "D" || type == "F" || type == "I") ? Qt::AlignRight : Qt::AlignLeft;
        if (type == "F") c.DisplayFormat = QStringLiteral("0.00");
        else if (type == "D") c.DisplayFormat = QStringLiteral("YYYY-MM-DD");
        else if (type == "T") c.DisplayFormat = QStringLiteral("YYYY-MM-DD hh:mm:ss");
        if (editorTable) {
            c.ReadOnly = r.readonly;
            if (c.ReadOnly) c.Color = ui::InfoBackground();
            c.AutoDropDown = true;
            if (r.editorButton) c.Buttons = ui::ButtonStyle::Ellipsis;
        }
        if (r.needsum) {
            c.Footer.ValueType = ui::FooterKind::Sum;
            anySum = true;
        }
        Grid.Columns().push_back(c);
        if (r.addtomenu && Menu) addMenuItem(*Menu, Grid, r);
        // Field definitions follow the dictionary's order, the same as the columns, and a nullable
        // flag of anything but "1" makes the field required.
        if (editorTable) AddFieldDef(*editorTable, r.fldname, r.fldtype, r.maxlength, !r.nullable);
    }
    // With any summed column, the first visible column's footer becomes the caption text,
    // replacing its own footer even when that column was summed; with no visible column nothing
    // changes.
    if (anySum && !Grid.Columns().empty()) {
        for (auto& c : Grid.Columns())
            if (c.Visible) {
                c.Footer.ValueType = ui::FooterKind::StaticText;
                c.Footer.Value = QStringLiteral("合计");
                break;
            }
    }
    Grid.ColumnsChanged();
}

}  // namespace

// The definition is added only once its type is settled, so the zero-length string error leaves
// the table's fields unchanged.
void AddFieldDef(data::DataSet& DataSet, const QString& Name, const QString& FldType, int Size, bool Required) {
    data::FieldDef def;
    def.name = Name;
    def.required = Required;
    // Only the upper-case letters are types here; a lower-case one makes a field of unknown type.
    const QString t = FldType.left(1);
    if (t == "S") {
        if (Size == 0) throw data::DataSetError((Name + QStringLiteral(":ftstring field cann't  be zero length")).toStdString());
        def.type = data::FieldType::String;
        def.size = Size;
    } else if (t == "D") {
        def.type = data::FieldType::Date;
    } else if (t == "T") {
        def.type = data::FieldType::DateTime;
    } else if (t == "I") {
        def.type = data::FieldType::Integer;
    } else if (t == "F") {
        def.type = data::FieldType::Float;
    } else {
        // A field of unknown type holds whatever is put into it; text is the closest we have.
        def.type = data::FieldType::Memo;
    }
    DataSet.AddField(def);
}

void SetupGridFromDict(const QString& DictKey, data::DataSet& DataSet, ui::DBGrid& Grid, QMenu& Menu) {
    // Columns and field definitions are added first; the table is created only afterwards, from
    // those definitions.
    buildColumns(DictKey, Grid, &Menu, &DataSet);
    DataSet.CreateDataSet();
}

void SetupGridColumns(const QString& DictKey, ui::DBGrid& Grid, QMenu* Menu) {
    if (DictKey.isEmpty()) return;
    buildColumns(DictKey, Grid, Menu, nullptr);
}

// Hidden columns get a statement too, with visible=0. The counter renumbers by view position:
// columns dragged to the order C, A, B get xh 0, 1 and 2, whatever their old xh was.
QStringList GridLayoutSql(const ui::DBGrid& Grid, const QString& dealerId) {
    QStringList sql;
    int i = 0;
    for (const ui::GridColumn& c : Grid.ColumnsInViewOrder()) {
        sql << QStringLiteral("update userdict set width=") + SqlNum(c.Width) + QStringLiteral(", xh=") + SqlNum(i) +
                   QStringLiteral(",visible=") + (c.Visible ? "1" : "0") + QStringLiteral(" where dictkey=") +
                   QuotedStr(Grid.Hint) + QStringLiteral(" and fldname=") + QuotedStr(c.FieldName) +
                   QStringLiteral(" and ryid=") + QuotedStr(dealerId);
        ++i;
    }
    return sql;
}

// Uses DealerId, the same value readDict filters RYID on; a grid without columns yields no
// statements, and nothing is executed.
void SaveGridLayout(ui::DBGrid& Grid) {
    SharedQuery->Close();
    SharedQuery->SQL.clear();
    SharedQuery->SQL = GridLayoutSql(Grid, DealerId);
    if (SharedQuery->SQL.isEmpty()) return;
    WebDbTool->ExecSql(*SharedQuery);
}
