/*
 * Draws one port's box and serves as the port's indicator. The constructor registers the box with
 * the port; after that ShowResult, ShowRetrying and Hide colour or hide the result bar and the
 * error line. Subclasses supply the title, detail line and picture text, and UpdateBox gathers
 * them with the filter range and the enabled state. Each change to the error text goes through
 * ShowError, which lays out the labels again, because the rows shrink while the error line is
 * visible. Clicks and Delete become signals for the interface page.
 */
#include "monitor/portbox.h"

#include <QKeyEvent>
#include <QPainter>

#include <algorithm>

namespace gaugix {

namespace {

// The kind picture sits at the left; the text labels start 8 pixels right of it, at x = 6 + 44 + 8
// = 58.
constexpr int kPictureLeft = 6;
constexpr int kPictureWidth = 44;
constexpr int kPictureHeight = 12;
constexpr int kTextLeft = kPictureLeft + kPictureWidth + 8;

// Sets the Window role that autoFillBackground paints; used both for the box and for the result
// bar.
void SetBackground(QWidget& widget, const QColor& color) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, color);
    widget.setPalette(palette);
}

}  // namespace

const QColor PortBox::kNormal{0xDE, 0xDE, 0xDE};
const QColor PortBox::kSelected{0xC4, 0xDE, 0xE1};
const QColor PortBox::kConnected{0x00, 0x80, 0x00};
const QColor PortBox::kFailed{0xFF, 0x00, 0x00};
const QColor PortBox::kRetrying{0xFF, 0xCC, 0x00};

PortBox::PortBox(DevicePort& port, Kind kind, QWidget* parent)
    : QWidget(parent),
      port_(port),
      kind_(kind),
      title_(new QLabel(this)),
      detail_(new QLabel(this)),
      filter_(new QLabel(this)),
      error_(new QLabel(this)),
      indicator_(new QWidget(this)) {
    // Fixed height, because LayoutLabels places its rows at absolute y positions inside kHeight.
    setFixedHeight(kHeight);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::ClickFocus);
    SetBackground(*this, kNormal);
    QFont bold = title_->font();
    bold.setBold(true);
    title_->setFont(bold);
    filter_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // UpdateBox overwrites this with the port's range or an empty string.
    filter_->setText(QStringLiteral("50 - 999"));
    QFont small = error_->font();
    small.setPixelSize(kErrorPixelSize);
    error_->setFont(small);
    QPalette red = error_->palette();
    red.setColor(QPalette::WindowText, kFailed);
    error_->setPalette(red);
    // The error line and the result bar start hidden, so LayoutLabels begins with the two-row
    // layout.
    error_->hide();
    indicator_->setAutoFillBackground(true);
    indicator_->hide();
    // From here on the port reports connect results through this box's PortIndicator methods.
    port_.SetIndicator(this);
}

// The interface page unhooks the indicator from the port; the port may already be gone when a
// box is freed late.
PortBox::~PortBox() = default;

void PortBox::Retranslate() {
    title_->setText(Title());
}

void PortBox::UpdateBox() {
    Retranslate();
    detail_->setText(Details());
    const ChannelFilter& f = port_.Filter;
    // An inactive filter empties the label rather than hiding it; an active one with bounds 10 and
    // 200 reads "10 - 200".
    filter_->setText(f.FilterActive.load()
                         ? QStringLiteral("%1 - %2").arg(f.Low.load()).arg(f.High.load())
                         : QString());
    const bool enabled = !port_.Disabled;
    for (QLabel* label : {title_, detail_, filter_})
        label->setEnabled(enabled);
    // Repaints the picture, whose ink colour depends on Disabled.
    update();
}

void PortBox::SetSelected(bool selected) {
    selected_ = selected;
    SetBackground(*this, selected ? kSelected : kNormal);
    // Focus lets keyPressEvent receive Delete; deselecting leaves the focus where it is.
    if (selected) setFocus(Qt::MouseFocusReason);
}

void PortBox::ShowResult(bool connected) {
    indicatorColor_ = connected ? kConnected : kFailed;
    SetBackground(*indicator_, indicatorColor_);
    indicator_->show();
    // The port keeps the reason of a failed connect until its next attempt.
    ShowError(connected ? QString() : QString::fromLocal8Bit(port_.LastError()));
}

void PortBox::ShowRetrying() {
    indicatorColor_ = kRetrying;
    SetBackground(*indicator_, indicatorColor_);
    indicator_->show();
    // Why the last attempt failed; nothing yet right after a loss.
    ShowError(QString::fromLocal8Bit(port_.LastError()));
}

void PortBox::Hide() {
    indicator_->hide();
    ShowError({});
}

void PortBox::ShowError(const QString& text) {
    // errorText_ keeps the full text for eliding; the tooltip goes on both the label and the box,
    // so hovering anywhere shows it uncut.
    errorText_ = text;
    error_->setVisible(!text.isEmpty());
    error_->setToolTip(text);
    setToolTip(text);
    LayoutLabels();
}

void PortBox::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    LayoutLabels();
    // The bar fills the rightmost kIndicatorWidth pixels over the full height.
    indicator_->setGeometry(width() - kIndicatorWidth, 0, kIndicatorWidth, kHeight);
}

void PortBox::LayoutLabels() {
    // Leaves room for the bar and a 4-pixel gap: a width of 300 gives 300 - 58 - 6 - 4 = 232. The
    // result is clamped at 0 for boxes narrower than 68.
    const int textWidth = std::max(0, width() - kTextLeft - kIndicatorWidth - 4);
    if (error_->isHidden()) {
        // Title and filter share one row; the filter label is right-aligned over the same space.
        title_->setGeometry(kTextLeft, 4, textWidth, 22);
        filter_->setGeometry(kTextLeft, 4, textWidth, 22);
        detail_->setGeometry(kTextLeft, 28, textWidth, 22);
        return;
    }
    // Three rows in the same height: the error line takes the room below the details.
    title_->setGeometry(kTextLeft, 1, textWidth, 18);
    filter_->setGeometry(kTextLeft, 1, textWidth, 18);
    detail_->setGeometry(kTextLeft, 19, textWidth, 18);
    error_->setGeometry(kTextLeft, 37, textWidth, 16);
    // Elided again on every layout, since the available width changes with each resize.
    error_->setText(error_->fontMetrics().elidedText(errorText_, Qt::ElideRight, textWidth));
}

void PortBox::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Half-pixel offsets put the one-pixel antialiased outline on pixel centres.
    const QRectF picture(kPictureLeft + 0.5, 8.5, kPictureWidth - 1, kPictureHeight - 1);
    const QColor ink = port_.Disabled ? QColor(0x9A, 0x9A, 0x9A) : QColor(0x30, 0x50, 0x80);
    painter.setPen(ink);
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(picture, 2, 2);
    QFont small = font();
    small.setPixelSize(9);
    small.setBold(true);
    painter.setFont(small);
    painter.drawText(picture, Qt::AlignCenter, PictureText());
}

void PortBox::mousePressEvent(QMouseEvent* event) {
    // Accepted so the press does not propagate to the parent.
    event->accept();
    emit clicked(this);
}

void PortBox::keyPressEvent(QKeyEvent* event) {
    // Delete acts only on a selected box; other keys, and Delete on an unselected box, go to
    // QWidget.
    if (event->key() == Qt::Key_Delete && selected_) {
        event->accept();
        emit deleteRequested(this);
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace gaugix
