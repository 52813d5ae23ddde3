// Preview window and printing of prepared reports.
#include "platform/report/Preview.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

namespace report {

// fromPage and toPage are 1-based, and 0 means "from the first" or "to the last"; toPage is
// clipped to the page count. With 3 pages, from 2 to 9 prints indices 1 and 2.
void PrintTo(const PreparedReport& rep, QPrinter& printer, int fromPage, int toPage) {
    if (rep.Pages.empty()) return;
    const int first = fromPage > 0 ? fromPage - 1 : 0;
    const int last = toPage > 0 ? std::min(toPage, rep.PageCount()) - 1 : rep.PageCount() - 1;
    QPainter p;
    if (!p.begin(&printer)) return;
    // The printable area in device pixels, which the scale below maps report units onto.
    const QRectF area = printer.pageRect(QPrinter::DevicePixel);
    for (int i = first; i <= last; ++i) {
        // newPage goes only between pages, never before the first one.
        if (i > first) printer.newPage();
        const PreparedPage& pg = rep.Pages[static_cast<size_t>(i)];
        // The report page fills the printable width (or height, whichever is tighter).
        const double scale = std::min(area.width() / pg.Width, area.height() / pg.Height);
        rep.RenderPage(p, i, scale);
    }
    p.end();
}

bool PrintWithDialog(const PreparedReport& rep, QWidget* parent) {
    // This printer lives only for the call, so its settings are not kept; PreviewWindow keeps its
    // own printer so page-setup choices carry over to later prints.
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dlg(&printer, parent);
    // The max keeps the dialog's page range valid for a report with no pages.
    dlg.setMinMax(1, std::max(1, rep.PageCount()));
    if (dlg.exec() != QDialog::Accepted) return false;
    PrintTo(rep, printer, printer.fromPage(), printer.toPage());
    return true;
}

PreviewWindow::PreviewWindow(PreparedReport rep, QWidget* parent)
    : QDialog(parent), rep_(std::move(rep)), printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
    setWindowTitle(QStringLiteral("预览"));
    auto* bar = new QHBoxLayout;
    auto button = [&](const QString& text, auto slot) {
        auto* b = new QPushButton(text, this);
        connect(b, &QPushButton::clicked, this, slot);
        bar->addWidget(b);
        return b;
    };
    // Each zoom step multiplies or divides by 1.25; SetZoom applies the limits.
    button(QStringLiteral("放大"), [this] { SetZoom(zoom_ * 1.25); });
    button(QStringLiteral("缩小"), [this] { SetZoom(zoom_ / 1.25); });
    button(QStringLiteral("整页"), [this] { ZoomToFit(); });
    button(QStringLiteral("首页"), [this] { SetPage(0); });
    button(QStringLiteral("上页"), [this] { SetPage(page_ - 1); });
    button(QStringLiteral("下页"), [this] { SetPage(page_ + 1); });
    button(QStringLiteral("末页"), [this] { SetPage(rep_.PageCount() - 1); });
    button(QStringLiteral("打印"), [this] { Print(); });
    button(QStringLiteral("页面设置"), [this] { PageSetup(); });
    button(QStringLiteral("关闭"), [this] { close(); });
    status_ = new QLabel(this);
    bar->addWidget(status_);
    bar->addStretch();
    scroll_ = new QScrollArea(this);
    scroll_->setAlignment(Qt::AlignCenter);
    // setWidget hands the canvas to the scroll area, which then owns it.
    canvas_ = new QLabel;
    scroll_->setWidget(canvas_);
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(bar);
    lay->addWidget(scroll_);
    resize(900, 700);
    // refresh runs last because it needs status_ and canvas_ to exist.
    refresh();
}

PreviewWindow::~PreviewWindow() = default;

void PreviewWindow::SetPage(int page) {
    // Keeps page_ a valid index; with no pages it stays 0.
    page_ = std::clamp(page, 0, std::max(0, rep_.PageCount() - 1));
    refresh();
}

void PreviewWindow::SetZoom(double zoom) {
    // Clamped to 0.1–8; for example, ten zoom-in steps from 1 would give about 9.3 and stop at 8.
    zoom_ = std::clamp(zoom, 0.1, 8.0);
    refresh();
}

void PreviewWindow::ZoomToFit() {
    if (rep_.Pages.empty()) return;
    const PreparedPage& pg = rep_.Pages[static_cast<size_t>(page_)];
    const QSize vp = scroll_->viewport()->size();
    // Leaves 10 pixels of slack so that the whole current page fits inside the viewport.
    SetZoom(std::min((vp.width() - 10) / pg.Width, (vp.height() - 10) / pg.Height));
}

void PreviewWindow::Print() {
    QPrintDialog dlg(printer_.get(), this);
    dlg.setMinMax(1, std::max(1, rep_.PageCount()));
    if (dlg.exec() == QDialog::Accepted) PrintTo(rep_, *printer_, printer_->fromPage(), printer_->toPage());
}

void PreviewWindow::PageSetup() {
    QPageSetupDialog dlg(printer_.get(), this);
    dlg.exec();
}

void PreviewWindow::refresh() {
    // An empty report shows page 0 of 0 and draws nothing.
    status_->setText(QStringLiteral("第%1页/共%2页").arg(rep_.Pages.empty() ? 0 : page_ + 1).arg(rep_.PageCount()));
    if (rep_.Pages.empty()) return;
    const PreparedPage& pg = rep_.Pages[static_cast<size_t>(page_)];
    // The current page is drawn into a white pixmap at the zoom, at least 1×1 pixels, and the
    // label shows it.
    QPixmap pix(std::max(1, static_cast<int>(pg.Width * zoom_)), std::max(1, static_cast<int>(pg.Height * zoom_)));
    pix.fill(Qt::white);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    rep_.RenderPage(p, page_, zoom_);
    p.end();
    canvas_->setPixmap(pix);
    canvas_->resize(pix.size());
}

// The constructor takes the report by value, so the window works on its own copy while it runs
// modally.
void ShowPreview(const PreparedReport& rep, QWidget* parent) {
    PreviewWindow w(rep, parent);
    w.exec();
}

}  // namespace report
