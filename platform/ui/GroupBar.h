// The collapsible group bar of the main window's navigation: a column of groups, each a heading that opens
// and closes a list of items. Groups and items carry their own visibility (independent of whether the bar
// is on screen), groups a colour and an enabled state; repainting can be held back while many change.
#pragma once

#include <QColor>
#include <QScrollArea>
#include <QString>
#include <QPushButton>
#include <QToolButton>
#include <vector>

class QVBoxLayout;

namespace ui {

class GroupBarGroup;

class GroupBarItem : public QPushButton {
    Q_OBJECT
public:
    GroupBarItem(const QString& caption, GroupBarGroup* group);

    QString Caption() const { return text(); }
    void SetCaption(const QString& caption) { setText(caption); }
    // The design hint of the item (a rights code such as "0707"); not shown.
    QString Hint;

    // The item's own visibility: true also while the bar itself is not on screen.
    bool Visible() const { return visible_; }
    void SetVisible(bool visible);

    GroupBarGroup* Group() const { return group_; }

private:
    GroupBarGroup* group_;
    bool visible_ = true;
};

class GroupBarGroup : public QWidget {
    Q_OBJECT
public:
    GroupBarGroup(const QString& name, const QString& caption, QWidget* parent = nullptr);

    QString Name;
    QString Caption() const;
    void SetCaption(const QString& caption);

    GroupBarItem* AddItem(const QString& caption, const QString& hint = QString());
    int ItemCount() const { return static_cast<int>(items_.size()); }
    GroupBarItem* Item(int index) const { return items_.at(static_cast<size_t>(index)); }
    const std::vector<GroupBarItem*>& Items() const { return items_; }
    // The first item whose caption equals Caption exactly (blanks count); nullptr when none.
    GroupBarItem* FindItem(const QString& caption) const;

    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    // A disabled group still shows its items, greyed; they do not react to clicks.
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Background of the group's items area.
    QColor Color() const { return color_; }
    void SetColor(const QColor& color);

    // Open: the items show under the heading; closed: only the heading.
    bool Opened() const { return opened_; }
    void SetOpened(bool opened);

signals:
    void ItemClicked(GroupBarItem* item);

private:
    QToolButton* header_;
    QWidget* body_;
    QVBoxLayout* bodyLayout_;
    std::vector<GroupBarItem*> items_;
    QColor color_;
    bool visible_ = true;
    bool enabled_ = true;
    bool opened_ = true;
};

class GroupBar : public QScrollArea {
    Q_OBJECT
public:
    explicit GroupBar(QWidget* parent = nullptr);

    GroupBarGroup* AddGroup(const QString& name, const QString& caption);
    int GroupCount() const { return static_cast<int>(groups_.size()); }
    GroupBarGroup* Group(int index) const { return groups_.at(static_cast<size_t>(index)); }
    const std::vector<GroupBarGroup*>& Groups() const { return groups_; }
    // By group name (not caption); nullptr when none.
    GroupBarGroup* FindGroup(const QString& name) const;

    // Closes every group.
    void CloseAll();

    // Holds repainting back until the matching EndUpdate; calls nest.
    void BeginUpdate();
    void EndUpdate();
    bool Updating() const { return updateDepth_ > 0; }

signals:
    void ItemClicked(ui::GroupBarGroup* group, ui::GroupBarItem* item);

private:
    QWidget* content_;
    QVBoxLayout* layout_;
    std::vector<GroupBarGroup*> groups_;
    int updateDepth_ = 0;
};

}  // namespace ui
