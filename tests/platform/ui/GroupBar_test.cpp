/*
 * Tests a side bar of named groups of clickable items. Groups and items keep the order they were
 * added in and are found by group name or by the exact item caption. Each group and item remembers
 * its own visibility apart from whether it is actually on screen, and a group forwards item clicks
 * to the bar only while it is enabled. Nested BeginUpdate and EndUpdate calls hold back
 * repainting. The Bar fixture builds two groups, the second with a hinted item and an item whose
 * caption ends in blanks.
 */
#include "platform/ui/GroupBar.h"

#include "tests/support/QtApp.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

struct Bar {
    // app is declared before bar, so the QApplication exists before the widget is constructed.
    QApplication* app = EnsureQtApp();
    ui::GroupBar bar;
    ui::GroupBarGroup* sys;
    ui::GroupBarGroup* stock;
    Bar()
    {
        sys = bar.AddGroup("group_sys", QStringLiteral("系统设置"));
        sys->AddItem(QStringLiteral("修改密码"));
        sys->AddItem(QStringLiteral("退出系统"));
        stock = bar.AddGroup("RzGroup4", QStringLiteral("库存管理"));
        stock->AddItem(QStringLiteral("发货单"), "0802");
        stock->AddItem(QStringLiteral("省市        "));
    }
};

}  // namespace

TEST(GroupBar, GroupsAndItemsKeepOrderNamesAndHints)
{
    Bar b;
    ASSERT_EQ(b.bar.GroupCount(), 2);
    EXPECT_EQ(b.bar.Group(1), b.stock);
    EXPECT_EQ(b.bar.FindGroup("RzGroup4"), b.stock);
    // FindGroup matches the name given as AddGroup's first argument, not the caption.
    EXPECT_EQ(b.bar.FindGroup(QStringLiteral("库存管理")), nullptr);  // groups are found by name
    EXPECT_EQ(b.stock->Item(0)->Hint, "0802");
    EXPECT_EQ(b.stock->Item(0)->Group(), b.stock);
    // Captions match whole, trailing blanks included.
    EXPECT_EQ(b.stock->FindItem(QStringLiteral("省市")), nullptr);
    EXPECT_EQ(b.stock->FindItem(QStringLiteral("省市        ")), b.stock->Item(1));
}

TEST(GroupBar, VisibilityIsKeptWhileTheBarIsOffScreenAndFollowsOnScreen)
{
    Bar b;
    // Visible() reports the stored setting, while isVisible is Qt's on-screen state and is false
    // for everything until show; after show, the two agree and later changes apply at once.
    b.stock->Item(0)->SetVisible(false);
    b.sys->SetVisible(false);
    EXPECT_FALSE(b.stock->Item(0)->Visible());
    EXPECT_TRUE(b.stock->Item(1)->Visible());
    EXPECT_FALSE(b.sys->Visible());
    b.bar.show();
    EXPECT_FALSE(b.stock->Item(0)->isVisible());
    EXPECT_TRUE(b.stock->Item(1)->isVisible());
    EXPECT_FALSE(b.sys->isVisible());
    b.sys->SetVisible(true);
    EXPECT_TRUE(b.sys->isVisible());
}

TEST(GroupBar, ClosedGroupsHideTheirItemsButKeepTheirVisibility)
{
    Bar b;
    b.bar.show();
    // Closing hides the items on screen but keeps their Visible setting, so opening stock shows
    // its items again while sys stays closed.
    b.bar.CloseAll();
    EXPECT_FALSE(b.sys->Opened());
    EXPECT_FALSE(b.sys->Item(0)->isVisible());
    EXPECT_TRUE(b.sys->Item(0)->Visible());
    b.stock->SetOpened(true);
    EXPECT_TRUE(b.stock->Item(0)->isVisible());
    EXPECT_FALSE(b.sys->Item(0)->isVisible());
}

TEST(GroupBar, ClicksReachTheBarOnlyFromEnabledGroups)
{
    Bar b;
    QSignalSpy spy(&b.bar, &ui::GroupBar::ItemClicked);
    b.stock->Item(0)->click();
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).value<ui::GroupBarGroup*>(), b.stock);
    EXPECT_EQ(spy.at(0).at(1).value<ui::GroupBarItem*>(), b.stock->Item(0));

    b.stock->SetEnabled(false);
    // A colour set while the group is disabled is kept, and clicks on it are dropped, so the spy
    // count stays 1.
    b.stock->SetColor(QColor(0xDA, 0xE9, 0xF8));
    b.stock->Item(0)->click();
    EXPECT_EQ(spy.count(), 1);
    EXPECT_FALSE(b.stock->Item(1)->isEnabled());
    EXPECT_EQ(b.stock->Color(), QColor(0xDA, 0xE9, 0xF8));
    // An item added to a disabled group is greyed as well.
    EXPECT_FALSE(b.stock->AddItem("x")->isEnabled());
    b.stock->SetEnabled(true);
    b.stock->Item(1)->click();
    EXPECT_EQ(spy.count(), 2);
}

TEST(GroupBar, RepaintIsHeldBackUntilTheOutermostEndUpdate)
{
    Bar b;
    // The calls nest: two BeginUpdate calls need two EndUpdate calls before updates come back, and
    // an EndUpdate with no matching BeginUpdate changes nothing.
    b.bar.BeginUpdate();
    b.bar.BeginUpdate();
    EXPECT_FALSE(b.bar.updatesEnabled());
    b.bar.EndUpdate();
    EXPECT_TRUE(b.bar.Updating());
    EXPECT_FALSE(b.bar.updatesEnabled());
    b.bar.EndUpdate();
    EXPECT_FALSE(b.bar.Updating());
    EXPECT_TRUE(b.bar.updatesEnabled());
    b.bar.EndUpdate();  // unmatched: no effect
    EXPECT_TRUE(b.bar.updatesEnabled());
}
