/*
 * Rebuilds a page's layout as one grid. The constructor records the page's direct child labels
 * before deleting the old layout. Label and Rename find captions among those recorded labels by
 * exact text, and Put places a caption with its control to the right of it. RadioGroupBox builds a
 * titled box of radio buttons numbered through a button group.
 */
#include "forms/base/uHeaderLayout.h"

#include <QButtonGroup>
#include <QHBoxLayout>

HeaderLayout::HeaderLayout(QWidget* Page)
    : page_(Page), base_(Page->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
    // Qt will not set a second layout on a widget that already has one, so the old layout is
    // deleted before the grid is made on the page. Deleting a layout leaves the widgets it managed
    // alive.
    delete Page->layout();
    grid_ = new QGridLayout(Page);
}

QLabel* HeaderLayout::Label(const QString& Caption) {
    for (QLabel* l : base_)
        if (l->text() == Caption) return l;
    // A caption not found among the recorded labels gives a fresh label on each call, so asking
    // twice for it makes two labels.
    return new QLabel(Caption, page_);
}

void HeaderLayout::Rename(const QString& From, const QString& To) {
    for (QLabel* l : base_)
        if (l->text() == From) l->setText(To);
}

void HeaderLayout::Put(int Row, int Col, QLabel* Caption, QWidget* Control, int ColSpan) {
    grid_->addWidget(Caption, Row, Col);
    // The control starts one column right of its caption: a caption at (0, 2) with ColSpan 2 sits
    // in column 2, and the control covers columns 3 and 4.
    grid_->addWidget(Control, Row, Col + 1, 1, ColSpan);
}

QGroupBox* RadioGroupBox(QWidget* Parent, const QString& Title, const QString& Name,
                         std::initializer_list<std::pair<QRadioButton**, QString>> Buttons) {
    auto* box = new QGroupBox(Title, Parent);
    box->setObjectName(Name);
    auto* row = new QHBoxLayout(box);
    auto* group = new QButtonGroup(box);
    int id = 0;
    for (const auto& [button, caption] : Buttons) {
        *button = new QRadioButton(caption, box);
        // The group is a child of the box, so it is destroyed with it. Ids follow the order of
        // Buttons.
        group->addButton(*button, id++);
        row->addWidget(*button);
    }
    return box;
}
