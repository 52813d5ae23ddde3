// The product picker against centrald's demo products: product lines, the class tree with the instruments,
// class and code filters together, the pick, and loading once.
#include "forms/base/ufrmSelectCp.h"

#include "controls/RzEdit.h"
#include "tests/forms/base/ufrmSelectFixture.h"

#include <QTreeWidget>
#include <memory>

namespace {

using pickertest::Login;

class ProductPickerTest : public pickertest::PickerTest {
protected:
    static QTreeWidgetItem* node(TfrmSelectCp& p, const char* caption, const char* parent = nullptr)
    {
        for (QTreeWidgetItem* item :
             p.tvCls->findItems(QString::fromUtf8(caption), Qt::MatchExactly | Qt::MatchRecursive))
            if (!parent || (item->parent() && item->parent()->text(0) == QString::fromUtf8(parent)))
                return item;
        return nullptr;
    }
};

TEST_F(ProductPickerTest, ListsTheProductsOfTheCompanysLines) {
    struct Case {
        Login login;
        const char* lines;  // nullptr: the login's own
        const char* expected;
    } cases[] = {
        {Login::HeadOffice, nullptr, "A5001,B2001,C3001,K6001,KIT-B01,KIT-S01,S1001,S1002"},  // "0": all
        {Login::SubDealer, nullptr, "A5001,K6001,KIT-S01,S1001,S1002"},                       // "1,2"
        {Login::Dealer, "3", "B2001,C3001,KIT-B01"},
        {Login::Dealer, "", ""},            // no lines: nothing
        {Login::Dealer, "1) or (1=1", ""},  // not a list of numbers: nothing, and no broken SQL
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(pickertest::LoginName(c.login)) + " " + (c.lines ? c.lines : "own"));
        LoginAs(c.login);
        if (c.lines)
            DealerProductLines = QString::fromUtf8(c.lines);
        TfrmSelectCp p;
        p.FormShow();
        EXPECT_TRUE(p.rsData.Active());
        EXPECT_EQ(Column(p.rsData, "bm").join(u','), QString::fromLatin1(c.expected));
        if (c.lines)
            ForgetLogin();
    }
}

TEST_F(ProductPickerTest, ClassTreeInstrumentsAndFiltersTogether) {
    LoginAs(Login::HeadOffice);
    TfrmSelectCp p;
    p.FormShow();
    QTreeWidgetItem* root = p.tvCls->topLevelItem(0);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->text(0), QStringLiteral("产品分类"));
    ASSERT_EQ(root->childCount(), 3);  // 脊柱, 创伤 (order of the server), then the instruments last
    EXPECT_EQ(root->child(2)->text(0), QStringLiteral("器械产品"));
    EXPECT_EQ(node(p, "工具"), nullptr);  // a class of instruments only has no node of its own
    EXPECT_EQ(node(p, "脊柱")->childCount(), 3);
    EXPECT_TRUE(node(p, "创伤")->isExpanded());

    struct Case {
        const char* node;
        const char* parent;
        const char* code;
        const char* name;
        const char* expected;
    } cases[] = {
        {"器械产品", nullptr, "", "", "A5001,K6001"},  // instruments by product type
        {"创伤", nullptr, "", "", "B2001,C3001,KIT-B01"},  // a large class with all its small classes
        {"螺钉", "脊柱", "", "", "S1001"},             // a small class of its own large class only
        {"螺钉", "创伤", "", "", "C3001"},
        {"创伤", nullptr, "20", "", "B2001"},          // class and code together
        {"产品分类", nullptr, "100", "", "S1001,S1002"},
        {"脊柱", nullptr, "", "棒", "S1002"},
        {"产品分类", nullptr, "", "", "A5001,B2001,C3001,K6001,KIT-B01,KIT-S01,S1001,S1002"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.node) + "/" + c.code + "/" + c.name);
        p.edtBm->setText(QString::fromUtf8(c.code));
        p.edtMc->setText(QString::fromUtf8(c.name));
        p.tvCls->setCurrentItem(node(p, c.node, c.parent));
        EXPECT_EQ(Column(p.rsData, "bm").join(u','), QString::fromLatin1(c.expected));
    }
}

TEST_F(ProductPickerTest, PickLoadOnceAndReloadAfterClose) {
    LoginAs(Login::Dealer);
    TfrmSelectCp p;
    MessageRecorder boxes;
    p.FormShow();
    p.edtBm->setText(QStringLiteral("无此编码"));
    p.btnOkClick();
    EXPECT_EQ(boxes.single().text, QStringLiteral("请先选择产品"));
    EXPECT_NE(p.result(), QDialog::Accepted);

    p.edtBm->setText(QStringLiteral("B2001"));
    p.btnOkClick();
    EXPECT_EQ(p.result(), QDialog::Accepted);
    EXPECT_EQ(p.ResultBm, QStringLiteral("B2001"));
    EXPECT_EQ(p.ResultMc, QStringLiteral("锁定加压接骨板"));
    EXPECT_EQ(p.rsData.FieldByName(u"zczh").AsString(), QStringLiteral("国械注准20203130002"));

    const qsizetype before = Requests();
    p.FormShow();  // rows open: nothing is reloaded, the filter stays
    EXPECT_EQ(Requests(), before);
    EXPECT_EQ(p.edtBm->text(), QStringLiteral("B2001"));

    p.rsData.Close();
    p.edtBm->setText(QStringLiteral("C3"));  // a closed result is loaded again before filtering
    EXPECT_EQ(Column(p.rsData, "bm"), QStringList{"C3001"});
}

}  // namespace
