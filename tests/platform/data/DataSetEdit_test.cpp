// Editing the dataset as an in-memory table: Append/Insert/Edit/Post/Cancel/Delete, their events and
// aborts, the required check, value conversions of the setters, and the notifications a grid follows.
#include "platform/data/DataSet.h"

#include "QtPrint.h"

#include <gtest/gtest.h>

using namespace data;

namespace {

// Three rows are seeded before any event hook is set, so their own Append/Post calls leave `log`
// empty and each test sees only its own events. The seeded rows have `id` 1 to 3 and `mc` "row1"
// to "row3", and leave `je`, `rq` and `sl` Null.
class Table : public ::testing::Test {
protected:
    void SetUp() override {
        add("id", FieldType::Integer, true);
        add("mc", FieldType::String);
        FieldDef je{"je", FieldType::Decimal};
        je.precision = 10;
        je.scale = 2;
        ds.AddField(je);
        add("rq", FieldType::Date);
        add("sl", FieldType::Float);
        ds.CreateDataSet();
        for (int i = 1; i <= 3; ++i) {
            ds.Append();
            ds.FieldByName(u"id").SetInteger(i);
            ds.FieldByName(u"mc").SetString(QString("row%1").arg(i));
            ds.Post();
        }
        // The hooks are set only after seeding, so every test starts from an empty log.
        ds.AfterInsert = [this](DataSet&) { log.push_back("AfterInsert"); };
        ds.BeforePost = [this](DataSet&) { log.push_back("BeforePost"); };
        ds.AfterPost = [this](DataSet&) { log.push_back("AfterPost"); };
        ds.AfterScroll = [this](DataSet&) { log.push_back("AfterScroll"); };
        ds.BeforeDelete = [this](DataSet&) { log.push_back("BeforeDelete"); };
        ds.AfterDelete = [this](DataSet&) { log.push_back("AfterDelete"); };
    }
    // Every field gets size 20. Only `id` passes `required`, which is what makes Post refuse a
    // Null `id` later.
    void add(const char* name, FieldType t, bool required = false) {
        FieldDef f{QString::fromLatin1(name), t};
        f.size = 20;
        f.required = required;
        ds.AddField(f);
    }
    // Reads column 0 as text in view order, so a Null `id` would show as "".
    std::vector<QString> ids() {
        std::vector<QString> out;
        for (int r = 0; r < ds.RecordCount(); ++r) out.push_back(ds.StringAt(r, 0));
        return out;
    }
    DataSet ds;
    std::vector<std::string> log;
};

}  // namespace

// Insert at RecNo 2 puts the new row before old row 2 and keeps the cursor at 2. AfterScroll comes
// right after AfterInsert because the new row becomes current.
TEST_F(Table, AppendAndInsertPlaceRowsAndFireEventsInOrder) {
    ds.SetRecNo(2);
    log.clear();
    ds.Insert();
    EXPECT_EQ(ds.State(), DataSetState::Insert);
    EXPECT_EQ(ds.RecNo(), 2);
    ds.FieldByName(u"id").SetInteger(9);
    ds.Post();
    EXPECT_EQ(log, (std::vector<std::string>{"AfterInsert", "AfterScroll", "BeforePost", "AfterPost"}));
    EXPECT_EQ(ids(), (std::vector<QString>{"1", "9", "2", "3"}));
    ds.Append();
    ds.FieldByName(u"id").SetInteger(10);
    ds.Post();
    EXPECT_EQ(ids(), (std::vector<QString>{"1", "9", "2", "3", "10"}));
    EXPECT_EQ(ds.RecNo(), 5);
    // The load order (sort cleared) keeps inserted rows where they were inserted.
    ds.SetSort("id DESC");
    // With the sort cleared, rows return to load order, where the inserted 9 stays second instead
    // of moving to the end.
    ds.SetSort("");
    EXPECT_EQ(ids(), (std::vector<QString>{"1", "9", "2", "3", "10"}));
}

TEST_F(Table, BeforePostAbortKeepsThePendingRow) {
    // Post passes the Abort on but leaves the row in Insert with its values kept, so the caller
    // can fix and retry, or Cancel.
    ds.BeforePost = [](DataSet&) { throw Abort{}; };
    ds.Append();
    ds.FieldByName(u"id").SetInteger(7);
    EXPECT_THROW(ds.Post(), Abort);
    EXPECT_EQ(ds.State(), DataSetState::Insert);
    EXPECT_EQ(ds.FieldByName(u"id").AsInteger(), 7);
    ds.Cancel();
    EXPECT_EQ(ds.State(), DataSetState::Browse);
    EXPECT_EQ(ids(), (std::vector<QString>{"1", "2", "3"}));
}

TEST_F(Table, PostRefusesNullInRequiredField) {
    ds.Append();
    ds.FieldByName(u"mc").SetString("x");
    try {
        ds.Post();
        FAIL() << "posted a Null id";
    } catch (const DataSetError& e) {
        // The message names the missing field.
        EXPECT_STREQ(e.what(), "Field 'id' must have a value");
    }
    EXPECT_EQ(ds.State(), DataSetState::Insert);
    ds.FieldByName(u"id").SetInteger(4);
    ds.Post();
    EXPECT_EQ(ds.RecordCount(), 4);
}

// Values typed as text (`je` "1.5", `rq` a date) are reverted to Null as well as the cleared `mc`.
TEST_F(Table, CancelOfEditRestoresEveryField) {
    ds.SetRecNo(2);
    ds.Edit();
    ds.FieldByName(u"id").SetInteger(20);
    ds.FieldByName(u"mc").Clear();
    ds.FieldByName(u"je").SetString("1.5");
    ds.FieldByName(u"rq").SetString("2024-05-06");
    ds.Cancel();
    EXPECT_EQ(ds.FieldByName(u"id").AsInteger(), 2);
    EXPECT_EQ(ds.FieldByName(u"mc").AsString(), "row2");
    EXPECT_TRUE(ds.FieldByName(u"je").IsNull());
    EXPECT_TRUE(ds.FieldByName(u"rq").IsNull());
    // An edit that is posted stays, and a second edit of the same text can be cancelled too.
    ds.Edit();
    ds.FieldByName(u"mc").SetString("new");
    ds.Post();
    // Each Edit takes a fresh copy to cancel back to: here the posted "new", not the loaded
    // "row2".
    ds.Edit();
    ds.FieldByName(u"mc").SetString("newer");
    ds.Cancel();
    EXPECT_EQ(ds.FieldByName(u"mc").AsString(), "new");
}

TEST_F(Table, SettersConvertToTheFieldType) {
    ds.Edit();
    struct Case {
        const char* field;
        Value in;
        const char* shown;
    } cases[] = {
        {"id", QString("42"), "42"},       {"id", QString(""), ""},          {"je", QString("2.345"), "2.35"},
        {"je", Value(1.005), "1.01"},      {"je", Value(int64_t{3}), "3.00"}, {"rq", QString("2024/5/6"), "2024-05-06"},
        {"sl", QString("0.1"), "0.1"},     {"mc", Value(int64_t{5}), "5"},   {"mc", Value(Decimal{10, 1}), "1.0"},
    };
    // "2.345" becomes "2.35" at scale 2. The double 1.005, held in binary just under 1.005, is
    // still expected to show "1.01". An empty text makes an integer empty, not 0.
    for (const auto& c : cases) {
        ds.FieldByName(QString::fromLatin1(c.field)).SetValue(c.in);
        EXPECT_EQ(ds.FieldByName(QString::fromLatin1(c.field)).AsString(), c.shown) << c.field << " " << c.shown;
    }
    // `mc` is left out because "abc" is a valid text. For each other field, the error text must
    // contain the field's name.
    for (const char* f : {"id", "je", "rq", "sl"}) {
        try {
            ds.FieldByName(QString::fromLatin1(f)).SetString("abc");
            ADD_FAILURE() << f << " took abc";
        } catch (const DataSetError& e) {
            EXPECT_NE(std::string(e.what()).find(f), std::string::npos) << e.what();
        }
    }
    // Drops every converted value from the row.
    ds.Cancel();
}

// In Browse, setters and Post throw; a dataset never opened refuses Append.
TEST_F(Table, SettersNeedEditOrInsertState) {
    EXPECT_THROW(ds.FieldByName(u"id").SetInteger(5), DataSetError);
    EXPECT_THROW(ds.Post(), DataSetError);
    DataSet closed;
    EXPECT_THROW(closed.Append(), DataSetError);
}

TEST_F(Table, NavigationPostsThePendingEdit) {
    ds.First();
    ds.Edit();
    ds.FieldByName(u"mc").SetString("changed");
    log.clear();
    // Moving away posts the pending edit first, so BeforePost and AfterPost come before
    // AfterScroll.
    ds.Next();
    EXPECT_EQ(ds.State(), DataSetState::Browse);
    EXPECT_EQ(ds.StringAt(0, 1), "changed");
    EXPECT_EQ(log, (std::vector<std::string>{"BeforePost", "AfterPost", "AfterScroll"}));
}

// An aborted delete keeps all three rows. After deleting RecNo 2 the cursor lands on the next row
// (id 3); deleting the last row lands on the new last one.
TEST_F(Table, DeleteWithAbortAndEvents) {
    ds.SetRecNo(2);
    ds.BeforeDelete = [](DataSet&) { throw Abort{}; };
    EXPECT_THROW(ds.Delete(), Abort);
    EXPECT_EQ(ds.RecordCount(), 3);
    ds.BeforeDelete = [this](DataSet&) { log.push_back("BeforeDelete"); };
    log.clear();
    ds.Delete();
    EXPECT_EQ(log, (std::vector<std::string>{"BeforeDelete", "AfterDelete", "AfterScroll"}));
    EXPECT_EQ(ids(), (std::vector<QString>{"1", "3"}));
    EXPECT_EQ(ds.FieldByName(u"id").AsInteger(), 3);
    ds.Last();
    ds.Delete();
    EXPECT_EQ(ds.FieldByName(u"id").AsInteger(), 1);
    ds.Delete();
    EXPECT_TRUE(ds.IsEmpty());
    EXPECT_TRUE(ds.FieldByName(u"id").IsNull());
    // On an empty table, fields read as Null and Delete throws.
    EXPECT_THROW(ds.Delete(), DataSetError);
    // Edit on an empty table starts a new row.
    ds.Edit();
    EXPECT_EQ(ds.State(), DataSetState::Insert);
    ds.Cancel();
    EXPECT_TRUE(ds.IsEmpty());
}

// Signal rows are zero-based while RecNo is one-based: the appended fourth row is reported as 3,
// and after its delete the cursor is reported at 2.
TEST_F(Table, NotificationsForAGrid) {
    std::vector<std::string> seen;
    QObject::connect(&ds, &DataSet::reset, [&] { seen.push_back("reset"); });
    QObject::connect(&ds, &DataSet::rowInserted, [&](int r) { seen.push_back("inserted " + std::to_string(r)); });
    QObject::connect(&ds, &DataSet::rowRemoved, [&](int r) { seen.push_back("removed " + std::to_string(r)); });
    QObject::connect(&ds, &DataSet::rowChanged, [&](int r) { seen.push_back("changed " + std::to_string(r)); });
    QObject::connect(&ds, &DataSet::stateChanged, [&] { seen.push_back("state"); });
    QObject::connect(&ds, &DataSet::cursorMoved, [&](int r) { seen.push_back("cursor " + std::to_string(r)); });
    ds.First();
    ds.Append();
    ds.FieldByName(u"id").SetInteger(4);
    ds.Post();
    ds.Delete();
    EXPECT_EQ(seen, (std::vector<std::string>{"cursor 0", "inserted 3", "state", "cursor 3", "changed 3", "state",
                                              "changed 3", "removed 3", "cursor 2"}));
    seen.clear();
    // Disables nest. The first Enable still leaves the dataset disabled and emits nothing. The
    // last Enable sends one state, reset and cursor in place of the per-row signals.
    ds.DisableControls();
    ds.DisableControls();
    ds.First();
    ds.Edit();
    ds.FieldByName(u"id").SetInteger(8);
    ds.Post();
    ds.EnableControls();
    EXPECT_TRUE(seen.empty());
    EXPECT_TRUE(ds.ControlsDisabled());
    ds.EnableControls();
    EXPECT_FALSE(ds.ControlsDisabled());
    EXPECT_EQ(seen, (std::vector<std::string>{"state", "reset", "cursor 0"}));
}

TEST_F(Table, EmptyTableKeepsFieldsAndStaysOpen) {
    // The dataset stays open with its five fields and accepts new rows at once.
    ds.EmptyTable();
    EXPECT_TRUE(ds.Active());
    EXPECT_EQ(ds.RecordCount(), 0);
    EXPECT_EQ(ds.FieldCount(), 5);
    ds.Append();
    ds.FieldByName(u"id").SetInteger(1);
    ds.Post();
    EXPECT_EQ(ids(), (std::vector<QString>{"1"}));
}

TEST_F(Table, LeavingAnUntouchedNewRowDropsIt) {
    // An appended row that is never changed is cancelled when the cursor moves; the same goes for
    // an untouched Edit.
    ds.Append();
    log.clear();
    ds.First();
    EXPECT_EQ(ds.RecordCount(), 3);
    EXPECT_EQ(ds.State(), DataSetState::Browse);
    EXPECT_EQ(log, (std::vector<std::string>{"AfterScroll", "AfterScroll"}));  // the cancel's and the move's
    ds.Edit();
    ds.Next();
    EXPECT_EQ(ds.State(), DataSetState::Browse);
    EXPECT_EQ(ids(), (std::vector<QString>{"1", "2", "3"}));
}
