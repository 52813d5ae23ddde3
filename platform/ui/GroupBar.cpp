/*
 * Builds the navigation bar out of Qt widgets. GroupBar is a scroll area whose content column
 * holds GroupBarGroup widgets above a closing stretch; each group is a tool-button heading over a
 * body widget that stacks its GroupBarItem buttons. An item's click reaches its group, which emits
 * ItemClicked only while the group is enabled and the item's own visibility flag is set, and the
 * bar then re-emits it together with the group. Visibility, enabled and opened states live in
 * fields beside the widget state, so they read back as set.
 */
#include "platform/ui/GroupBar.h"

#include <QVBoxLayout>

namespace ui {

// The item starts as a child of the group; AddItem moves it into the group's body, while group_
// keeps pointing at the group.
GroupBarItem::GroupBarItem(const QString& caption, GroupBarGroup* group) : QPushButton(caption, group), group_(group)
{
    setFlat(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setCursor(Qt::PointingHandCursor);
    setStyleSheet(QStringLiteral("QPushButton { text-align: left; padding: 4px 4px 4px 22px; border: none;"
                                 " background: transparent; }"
                                 "QPushButton:hover { color: #0050b0; }"
                                 "QPushButton:disabled { color: #9a9a9a; }"));
}

void GroupBarItem::SetVisible(bool visible)
{
    // The flag is stored before the widget is hidden, so Visible() reports the requested state
    // even while a hidden ancestor keeps the button off screen.
    visible_ = visible;
    setVisible(visible);
}

GroupBarGroup::GroupBarGroup(const QString& name, const QString& caption, QWidget* parent)
    : QWidget(parent), Name(name), header_(new QToolButton(this)), body_(new QWidget(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 2);
    layout->setSpacing(0);
    header_->setText(caption);
    header_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    header_->setArrowType(Qt::DownArrow);
    header_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    header_->setStyleSheet(QStringLiteral("QToolButton { font-weight: bold; text-align: left; padding: 5px;"
                                          " border: 1px solid #9db9d8; background: #c7dbf2; }"));
    layout->addWidget(header_);
    bodyLayout_ = new QVBoxLayout(body_);
    bodyLayout_->setContentsMargins(0, 2, 0, 2);
    bodyLayout_->setSpacing(0);
    body_->setAutoFillBackground(true);
    layout->addWidget(body_);
    // The heading is a toggle: each click flips the opened state, starting from open.
    connect(header_, &QToolButton::clicked, this, [this] { SetOpened(!opened_); });
}

QString GroupBarGroup::Caption() const
{
    return header_->text();
}

void GroupBarGroup::SetCaption(const QString& caption)
{
    header_->setText(caption);
}

GroupBarItem* GroupBarGroup::AddItem(const QString& caption, const QString& hint)
{
    auto* item = new GroupBarItem(caption, this);
    // Moving the item into body_ puts it under the heading, so closing the group hides it with the
    // body.
    item->setParent(body_);
    item->Hint = hint;
    // A new item takes the group's current state, so items added after SetEnabled(false) are
    // greyed as well.
    item->setEnabled(enabled_);
    bodyLayout_->addWidget(item);
    items_.push_back(item);
    connect(item, &QPushButton::clicked, this, [this, item] {
        // Checked again at click time, so a hidden item or a disabled group emits nothing.
        if (enabled_ && item->Visible())
            emit ItemClicked(item);
    });
    return item;
}

GroupBarItem* GroupBarGroup::FindItem(const QString& caption) const
{
    for (GroupBarItem* item : items_)
        if (item->Caption() == caption)
            return item;
    return nullptr;
}

void GroupBarGroup::SetVisible(bool visible)
{
    visible_ = visible;
    setVisible(visible);
}

void GroupBarGroup::SetEnabled(bool enabled)
{
    // Only the items are greyed; the heading stays active, so a disabled group can still be opened
    // and closed.
    enabled_ = enabled;
    for (GroupBarItem* item : items_)
        item->setEnabled(enabled);
}

void GroupBarGroup::SetColor(const QColor& color)
{
    color_ = color;
    QPalette p = body_->palette();
    p.setColor(QPalette::Window, color);
    // The colour shows because the body fills its background from its palette's Window role.
    body_->setPalette(p);
}

void GroupBarGroup::SetOpened(bool opened)
{
    opened_ = opened;
    body_->setVisible(opened);
    // Down arrow for open, right arrow for closed, matching the constructor's open start.
    header_->setArrowType(opened ? Qt::DownArrow : Qt::RightArrow);
}

GroupBar::GroupBar(QWidget* parent) : QScrollArea(parent), content_(new QWidget)
{
    layout_ = new QVBoxLayout(content_);
    layout_->setContentsMargins(2, 2, 2, 2);
    layout_->setSpacing(2);
    layout_->addStretch(1);
    // content_ was created without a parent; the scroll area takes it over here.
    setWidget(content_);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

GroupBarGroup* GroupBar::AddGroup(const QString& name, const QString& caption)
{
    auto* group = new GroupBarGroup(name, caption, content_);
    // The stretch is the last entry, so count() - 1 is its index; with two groups count() is 3 and
    // the new group goes to index 2, keeping all groups packed at the top.
    layout_->insertWidget(layout_->count() - 1, group);  // before the closing stretch
    groups_.push_back(group);
    connect(group, &GroupBarGroup::ItemClicked, this, [this, group](GroupBarItem* item) { emit ItemClicked(group, item); });
    return group;
}

GroupBarGroup* GroupBar::FindGroup(const QString& name) const
{
    for (GroupBarGroup* group : groups_)
        if (group->Name == name)
            return group;
    return nullptr;
}

void GroupBar::CloseAll()
{
    for (GroupBarGroup* group : groups_)
        group->SetOpened(false);
}

void GroupBar::BeginUpdate()
{
    // Only the outermost call turns updates off; Begin, Begin, End leaves the depth at 1 and
    // repainting still held.
    if (updateDepth_++ == 0)
        setUpdatesEnabled(false);
}

void GroupBar::EndUpdate()
{
    // An unmatched EndUpdate at depth 0 changes nothing and leaves updates as they are.
    if (updateDepth_ > 0 && --updateDepth_ == 0)
        setUpdatesEnabled(true);
}

}  // namespace ui
