// The rules of a fee sheet without a server: row amounts and their rounding, the unit amount of a
// promotion service, the figures of the period and the draw of the automatic allocation.
#include "finance/FyjsSql.h"

#include <gtest/gtest.h>
#include <set>

using namespace Qt::StringLiterals;

// The test expects each amount rounded to cents with halves going to even, judged on the decimal
// value. For example 3 x 0.335 = 1.005 gives 1.00 while 3 x 0.345 = 1.035 gives 1.04, and 5 x
// 2.003 = 10.015 gives 10.02.
TEST(FyjsRules, RowAmountsRoundHalvesToEvenOnTheirDecimalValue)
{
    // The cases bear out kpje = sl x kpjg and je = sl x jg, each rounded, and ce = kpje - je. For
    // example 2 x 1680 = 3360 and 2 x 1280 = 2560, so ce is 800. A "是" row keeps both amounts but
    // has a ce of 0.
    struct Case {
        double sl, jg, kpjg;
        const char* sfzs;
        double kpje, je, ce;
    } cases[] = {
        {2, 1280, 1680, "否", 3360, 2560, 800},
        {3, 0.335, 0.345, "否", 1.04, 1.0, 0.04},     // 1.005 -> 1.00 and 1.035 -> 1.04 (halves to even)
        {1, 0.125, 0.135, "否", 0.14, 0.12, 0.02},    // 0.125 -> 0.12, 0.135 -> 0.14
        {5, 1.001, 2.003, "否", 10.02, 5.0, 5.02},    // 10.015 -> 10.02 (odd neighbour 1 -> 2), 5.005 -> 5.00
        {1, 1060.9, 1650, "否", 1650, 1060.9, 589.1},
        {2, 1280, 1680, "是", 3360, 2560, 0},         // a gift row has no difference
        {0, 1280, 1680, "否", 0, 0, 0},
        {1, 100, 0, "否", 0, 100, -100},              // no invoice price: the difference is negative
    };
    for (const Case& c : cases) {
        // The loop's expectations do not say which case failed, so the trace labels any failure
        // with that case's inputs.
        SCOPED_TRACE(testing::Message() << c.sl << " x " << c.jg << " / " << c.kpjg << " " << c.sfzs);
        // sfzs is a UTF-8 literal and is converted with fromUtf8, since the gift flag is Chinese
        // text.
        const FollowUpAmounts a = FollowUpRowRule(c.sl, c.jg, c.kpjg, QString::fromUtf8(c.sfzs));
        // EXPECT_DOUBLE_EQ allows a few units in the last place, so the rule's result only has to
        // be the double nearest the decimal value.
        EXPECT_DOUBLE_EQ(a.kpje, c.kpje);
        EXPECT_DOUBLE_EQ(a.je, c.je);
        EXPECT_DOUBLE_EQ(a.ce, c.ce);
    }
    // The double nearest 2.675 lies just below it, so rounding that binary value would give 2.67.
    // 2.68 shows FyjsR2 rounds the decimal and breaks the tie toward the even 8.
    EXPECT_DOUBLE_EQ(FyjsR2(2.675), 2.68);   // the decimal 2.675, not the binary fraction below it
    // This tie goes down because 6 is already even.
    EXPECT_DOUBLE_EQ(FyjsR2(2.665), 2.66);
    // Negative halves also go to the even neighbour: -0.125 becomes -0.12, not -0.13.
    EXPECT_DOUBLE_EQ(FyjsR2(-0.125), -0.12);
}

// FyjsUnitAmountFor gives 500 when qyid is "983" or when one dot-separated element of sjids is
// exactly "983", and 300 otherwise. "0.1983", "0.9830.12" and a qyid of "9830" show that a
// substring or prefix does not count, and empty inputs give 300.
TEST(FyjsRules, UnitAmountIs500OnlyForRegion983OrAPathElement983)
{
    struct Case {
        const char *qyid, *sjids;
        int unit;
    } cases[] = {
        {"983", "0", 500},        {"612", "0.983.9831", 500}, {"612", "0.611.983", 500}, {"612", "0.1983", 300},
        {"612", "0.9830.12", 300}, {"9830", "0", 300},        {"", "", 300},            {"612", "0.611.612", 300},
    };
    // The ids are ASCII digits, so fromLatin1 suffices. The streamed ids name the failing case.
    for (const Case& c : cases)
        EXPECT_EQ(FyjsUnitAmountFor(QString::fromLatin1(c.qyid), QString::fromLatin1(c.sjids)), c.unit) << c.qyid << " " << c.sjids;
}

// PeriodFee takes p percent of the fee and rounds to cents, halves to even. For example 1000.05 x
// 10 / 100 = 100.005 gives 100.00, and 100.015 gives 100.02.
TEST(FyjsRules, FeeBalanceControlCountsAndPromotionNeed)
{
    EXPECT_DOUBLE_EQ(PeriodFee(1648.6, 10), 164.86);
    EXPECT_DOUBLE_EQ(PeriodFee(1000.05, 10), 100.0);   // 100.005 -> 100.00
    EXPECT_DOUBLE_EQ(PeriodFee(1000.15, 10), 100.02);  // 100.015 -> 100.02
    // PeriodBalance adds the first two values and subtracts the third: 200 + 164.86 - 1010 =
    // -645.14.
    EXPECT_DOUBLE_EQ(PeriodBalance(200, 164.86, 1010), -645.14);
    EXPECT_DOUBLE_EQ(PeriodBalance(0.1, 0.2, 0), 0.3);
    // ControlCount is p percent of the first value, rounded to a whole number with halves to even:
    // 25 x 10 / 100 = 2.5 gives 2, and 35 x 10 / 100 = 3.5 gives 4.
    EXPECT_EQ(ControlCount(1000, 30), 300);
    EXPECT_EQ(ControlCount(25, 10), 2);   // 2.5 -> 2
    EXPECT_EQ(ControlCount(35, 10), 4);   // 3.5 -> 4
    // Amount is fee x p / 100 rounded up to a whole number, and Rows is Amount divided by unit,
    // rounded up. For example 1000.01 x 30 / 100 = 300.003 gives 301, and 301 / 300 needs 2 rows;
    // 5000 gives 1500 / 300 = 5 rows. A zero fee or zero p needs no rows.
    struct Case {
        double fee, p;
        int unit;
        long long amount, rows;
    } cases[] = {
        {1000, 30, 500, 300, 1},
        {1000, 30, 300, 300, 1},
        {1000.01, 30, 300, 301, 2},  // 300.003 rounds up to 301, which needs two services
        {5000, 30, 300, 1500, 5},
        {0, 30, 500, 0, 0},
        {1000, 0, 500, 0, 0},
    };
    for (const Case& c : cases) {
        const PromotionNeed n = PromotionNeedFor(c.fee, c.p, c.unit);
        EXPECT_EQ(n.Amount, c.amount) << c.fee;
        EXPECT_EQ(n.Rows, c.rows) << c.fee;
    }
}

// At p 5 the draw can reach the first nine of ten candidates, at p 10 only the last four, and at p
// 0 only the first three. A lone candidate is served at p 5 or 0 but not at 6, and an empty list
// gives nullopt.
TEST(FyjsRules, DrawCandidateKeepsToItsSideOfTheTrackBar)
{
    // The candidates are 1 to 10, so a drawn value is its own position plus one.
    const std::vector<int> ten{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    struct Case {
        int p;
        std::set<int> reachable;
    } cases[] = {
        {5, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {10, {7, 8, 9, 10}},
        {0, {1, 2, 3}},
    };
    for (const Case& c : cases) {
        std::set<int> seen;
        // Every value the source can give, so the whole range of the draw is walked.
        for (int r = 0; r < 20; ++r) {
            int bound = 0;
            // The source is told the bound it must draw below. Capturing that bound lets the test
            // require it to be positive, since r % 0 would not be defined.
            const auto v = DrawCandidate(ten, c.p, [&](int b) {
                bound = b;
                // For any bound up to 20, r from 0 to 19 makes r % b take every value from 0 to b
                // - 1.
                return r % b;
            });
            ASSERT_TRUE(v.has_value());
            seen.insert(*v);
            EXPECT_GT(bound, 0);
        }
        EXPECT_EQ(seen, c.reachable) << "p " << c.p;
    }
    // A source that always answers 0 takes the first option the draw offers.
    const auto zero = [](int) { return 0; };
    EXPECT_EQ(DrawCandidate({40}, 5, zero), std::optional<int>(40));
    EXPECT_EQ(DrawCandidate({40}, 0, zero), std::optional<int>(40));
    EXPECT_EQ(DrawCandidate({40}, 6, zero), std::nullopt);   // a single candidate cannot serve right of the centre
    EXPECT_EQ(DrawCandidate({}, 5, zero), std::nullopt);
    // ClockSeededRandom fits wherever the test lambdas did. Fifty draws at p 8 must all give 5 or
    // more, so a real source keeps to the same side as the walked range.
    const RandomSource clock = ClockSeededRandom();
    for (int i = 0; i < 50; ++i) {
        const auto v = DrawCandidate(ten, 8, clock);
        ASSERT_TRUE(v.has_value());
        EXPECT_GE(*v, 5);
    }
}

// ImportCountChecks cuts 250 rows into checks of 100, 100 and 50. Each ProductSql joins one select
// per row with " union all ", so the separators plus one equal the rows, and each HospitalSql
// holds one count per row.
TEST(FyjsImportBatching, ChecksOf100RowsAndUploadsOf100Lines)
{
    std::vector<ImportCheckRow> rows;
    // i + 2 numbers the rows from sheet row 2, so FirstRow reports 2, 102 and 202 for the three
    // checks.
    for (int i = 0; i < 250; ++i)
        rows.push_back({i + 2, u"S1001"_s, u"浙大附属第二医院"_s});
    const auto checks = ImportCountChecks(rows, FollowUpHospitalCount);
    ASSERT_EQ(checks.size(), 3u);
    const int sizes[] = {100, 100, 50};
    const int first[] = {2, 102, 202};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(checks[i].ProductSql.count(u" union all "_s) + 1, sizes[i]);
        EXPECT_EQ(checks[i].HospitalSql.count(u"select count(*) cnt from yy where scbz=0 and mc='浙大附属第二医院'"_s), sizes[i]);
        EXPECT_EQ(checks[i].FirstRow, first[i]);
    }
    QStringList lines;
    for (int i = 0; i < 250; ++i)
        lines << u"insert %1"_s.arg(i);
    struct Case {
        bool overwrite;
        std::vector<int> rows;
    } cases[] = {{false, {100, 100, 50}}, {true, {99, 100, 51}}};
    for (const Case& c : cases) {
        // An overwrite puts one delete ahead of the 250 inserts.
        const QStringList all = c.overwrite ? QStringList{u"delete"_s} + lines : lines;
        // UploadBatches cuts the list into batches of 100 lines. With a leading delete, that
        // delete takes the first slot, leaving 99 inserts there, then 100, and 51 in the last
        // batch.
        const auto batches = UploadBatches(all);
        ASSERT_EQ(batches.size(), c.rows.size());
        for (size_t i = 0; i < batches.size(); ++i)
            EXPECT_EQ(batches[i].filter(u"insert"_s).size(), c.rows[i]) << c.overwrite << " " << i;
        if (c.overwrite) {
            // The delete heads the first batch, so it runs before any insert of the same import.
            EXPECT_EQ(batches[0].front(), u"delete"_s);
        }
    }
}

TEST(FyjsSheetState, TransitionsAndTheirMessages)
{
    using A = SheetAction;
    struct Case {
        A action;
        int shzt;
        bool allowed;
        const char* refusal;
        int mode;
    } cases[] = {
        {A::Submit, 0, true, "", 1},         {A::Submit, -1, true, "", 1},
        {A::Submit, 1, false, "已经送审", 1}, {A::Submit, 2, false, "已经审核", 1},
        {A::Delete, 0, true, "", 1},         {A::Delete, -1, true, "", 1},
        {A::Delete, 1, false, "已经送审，不能删除", 1}, {A::Delete, 2, false, "已经审核，不能删除", 1},
        {A::Undo, 2, true, "", 1},           {A::Undo, 1, false, "还没有审核", 1},
        {A::Undo, 0, false, "还没有审核", 1}, {A::Undo, -1, false, "还没有审核", 1},
        {A::Return, 0, true, "", 1},         {A::Return, 1, true, "", 1},
        {A::Return, -1, true, "", 1},        {A::Return, 2, false, "先撤消审核", 1},
        {A::ReviewPass, 0, true, "", 1},     {A::ReviewFail, 2, true, "", 1},
        {A::Edit, 0, true, "", 1},           {A::Edit, -1, true, "", 1},
        {A::Edit, 1, true, "已经送审，不能修改", 2}, {A::Edit, 2, true, "已经审核，不能修改", 2},
        {A::BackOfficeEdit, 1, true, "", 1}, {A::BackOfficeEdit, 2, true, "已经审核，不能修改", 2},
    };
    for (const Case& c : cases) {
        const StateStep s = SheetStateStep(c.action, c.shzt, u"9602"_s, u"1"_s, u"管理员"_s, u"审核通过"_s);
        SCOPED_TRACE(testing::Message() << int(c.action) << " at " << c.shzt);
        EXPECT_EQ(s.Allowed, c.allowed);
        EXPECT_EQ(s.Refusal, QString::fromUtf8(c.refusal));
        EXPECT_EQ(s.ViewMode, c.mode);
    }
    EXPECT_EQ(SheetStateStep(A::ReviewFail, 1, u"9'1"_s, u"1"_s, u"管'理员"_s, u"退回"_s).Sql,
              u"update fyjs set shrq=sysdate, shrid='1', shr='管''理员', shzt = -1 ,shyj='退回' where id='9''1'"_s);
    EXPECT_EQ(SheetStateStep(A::Undo, 2, u"9602"_s).Sql, u"update fyjs set shzt=1, shyj=null  where id='9602'"_s);
    EXPECT_EQ(SheetNumberRefusal(99), QString());
    EXPECT_FALSE(SheetNumberRefusal(100).isEmpty());
}
