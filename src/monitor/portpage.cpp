/*
 * Builds the shared part of each port settings page and writes its own controls (enabled,
 * reconnect, channel filter) straight into the attached port. Load attaches a port and fills the
 * controls with loading_ set, so the signals they fire write nothing back, then lets the kind fill
 * its rows through LoadKind. Each handler returns while loading or when no port is attached,
 * writes one field and ends with EndChange, which emits changed. Kind pages add rows with AddRow
 * and bracket their own writes with BeginKindChange and EndChange. The panel's fixed height
 * follows the filter state plus any extra height a kind sets.
 */
#include "monitor/portpage.h"

#include <QHBoxLayout>
#include <QLineEdit>

namespace gaugix {

namespace {

// A read-only, unfocusable box of the same 70-pixel width as low_ and high_, so both range rows
// line up.
QLineEdit* FixedBound(const QString& text, QWidget* parent) {
    auto* edit = new QLineEdit(text, parent);
    edit->setReadOnly(true);
    edit->setFocusPolicy(Qt::NoFocus);
    edit->setFixedWidth(70);
    return edit;
}

}  // namespace

PortPage::PortPage(QWidget* parent)
    : QWidget(parent),
      panel_(new QWidget(this)),
      heading_(new QLabel(panel_)),
      enabled_(new QCheckBox(panel_)),
      fieldsArea_(new QWidget(panel_)),
      fields_(new QGridLayout(fieldsArea_)),
      reconnect_(new QCheckBox(panel_)),
      filterArea_(new QWidget(panel_)),
      filterTitle_(new QLabel(filterArea_)),
      filter_(new QCheckBox(filterArea_)),
      rangeRows_(new QWidget(filterArea_)),
      range1_(new QLabel(rangeRows_)),
      range2_(new QLabel(rangeRows_)),
      to1_(new QLabel(rangeRows_)),
      to2_(new QLabel(rangeRows_)),
      low_(new RangeEdit(rangeRows_)),
      high_(new RangeEdit(rangeRows_)),
      sideArea_(new QWidget(this)),
      side_(new QVBoxLayout(sideArea_)) {
    // The panel and the side area sit top-aligned at the left; the stretch takes the spare width
    // at the right.
    auto* page = new QHBoxLayout(this);
    page->setContentsMargins(8, 8, 8, 8);
    page->addWidget(panel_, 0, Qt::AlignTop);
    page->addWidget(sideArea_, 0, Qt::AlignTop);
    page->addStretch(1);
    // Starts at the height without range rows; ShowFilter resizes the panel whenever the filter is
    // toggled.
    panel_->setFixedSize(kPanelWidth, kPanelWithoutFilter);
    panel_->setAutoFillBackground(true);
    sideArea_->setFixedWidth(240);
    side_->setContentsMargins(0, 0, 0, 0);

    auto* column = new QVBoxLayout(panel_);
    auto* head = new QHBoxLayout;
    QFont bold = heading_->font();
    bold.setBold(true);
    heading_->setFont(bold);
    head->addWidget(heading_);
    head->addStretch(1);
    head->addWidget(enabled_);
    column->addLayout(head);
    column->addWidget(fieldsArea_);
    column->addWidget(reconnect_, 0, Qt::AlignLeft);
    column->addWidget(filterArea_);
    column->addStretch(1);
    fields_->setContentsMargins(0, 0, 0, 0);
    // Column 1 holds the controls and takes the spare width; the captions keep their size.
    fields_->setColumnStretch(1, 1);

    auto* filter = new QVBoxLayout(filterArea_);
    filter->setContentsMargins(0, 6, 0, 0);
    auto* filterHead = new QHBoxLayout;
    filterHead->addWidget(filterTitle_);
    filterHead->addWidget(filter_);
    filterHead->addStretch(1);
    filter->addLayout(filterHead);
    filter->addWidget(rangeRows_);
    auto* rows = new QGridLayout(rangeRows_);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->addWidget(range1_, 0, 0);
    rows->addWidget(FixedBound(QStringLiteral("#0"), rangeRows_), 0, 1);
    rows->addWidget(to1_, 0, 2);
    rows->addWidget(FixedBound(QStringLiteral("#49"), rangeRows_), 0, 3);
    rows->addWidget(range2_, 1, 0);
    rows->addWidget(low_, 1, 1);
    rows->addWidget(to2_, 1, 2);
    rows->addWidget(high_, 1, 3);
    rows->setColumnStretch(4, 1);
    low_->setFixedWidth(70);
    high_->setFixedWidth(70);
    // Hidden until the filter is active; Load and FilterChanged show the rows through ShowFilter.
    rangeRows_->hide();

    connect(enabled_, &QCheckBox::toggled, this, &PortPage::EnabledChanged);
    connect(reconnect_, &QCheckBox::toggled, this, &PortPage::ReconnectChanged);
    connect(filter_, &QCheckBox::toggled, this, &PortPage::FilterChanged);
    // One handler serves both bounds; the flag tells BoundChanged which atomic to store into.
    connect(low_, &RangeEdit::boundChanged, this, [this](int bound) { BoundChanged(true, bound); });
    connect(high_, &RangeEdit::boundChanged, this,
            [this](int bound) { BoundChanged(false, bound); });
    // Called by name because only the base texts exist during this constructor; each kind page
    // sets its own texts in its own constructor.
    PortPage::Retranslate();
}

void PortPage::Retranslate() {
    enabled_->setText(tr("aktiviert"));
    reconnect_->setText(tr("Automatisch neu verbinden"));
    reconnect_->setToolTip(
        tr("Eine verlorene Verbindung wird wieder aufgebaut, sobald das Gerät wieder da ist."));
    filterTitle_->setText(tr("Kanalfilter"));
    filter_->setText(tr("aktiv"));
    range1_->setText(tr("Bereich 1"));
    range2_->setText(tr("Bereich 2"));
    to1_->setText(tr("bis"));
    to2_->setText(tr("bis"));
}

QLabel* PortPage::AddRow(QWidget* control) {
    // Each call puts its caption and control on the row below the previous ones, in the order of
    // the AddRow calls.
    const int row = fields_->rowCount();
    auto* caption = new QLabel(fieldsArea_);
    fields_->addWidget(caption, row, 0);
    fields_->addWidget(control, row, 1);
    return caption;
}

void PortPage::Load(DevicePort& port) {
    // port_ is set first so LoadKind can read Port(); loading_ makes every handler return while
    // setChecked and SetBound fire their signals.
    port_ = &port;
    loading_ = true;
    enabled_->setChecked(!port.Disabled);
    // Kinds that cannot reconnect hide the box, but it still mirrors AutoReconnect.
    reconnect_->setVisible(port.CanReconnect());
    reconnect_->setChecked(port.AutoReconnect);
    filter_->setChecked(port.Filter.FilterActive.load());
    low_->SetBound(port.Filter.Low.load());
    high_->SetBound(port.Filter.High.load());
    LoadKind(port);
    loading_ = false;
    // Applied here because the handlers returned early during loading, and setChecked with an
    // unchanged value emits nothing.
    ShowEnabled(!port.Disabled);
    ShowFilter(port.Filter.FilterActive.load());
}

void PortPage::Detach() {
    port_ = nullptr;
}

void PortPage::BeginKindChange() {
    // Does nothing when no port is attached or the port has no indicator.
    if (port_ != nullptr && port_->Indicator() != nullptr) port_->Indicator()->Hide();
}

void PortPage::EndChange() {
    if (port_ != nullptr) emit changed(*port_);
}

void PortPage::EnabledChanged(bool checked) {
    if (loading_ || port_ == nullptr) return;
    port_->Disabled = !checked;
    ShowEnabled(checked);
    EndChange();
}

void PortPage::ReconnectChanged(bool checked) {
    if (loading_ || port_ == nullptr) return;
    port_->AutoReconnect = checked;
    EndChange();
}

void PortPage::SetExtraHeight(int pixels) {
    extraHeight_ = pixels;
    // Recomputes the panel height with the new extra while keeping the range rows' current
    // visibility.
    ShowFilter(!rangeRows_->isHidden());
}

void PortPage::FilterChanged(bool checked) {
    if (loading_ || port_ == nullptr) return;
    port_->Filter.FilterActive.store(checked);
    ShowFilter(checked);
    EndChange();
}

void PortPage::BoundChanged(bool low, int bound) {
    if (loading_ || port_ == nullptr) return;
    (low ? port_->Filter.Low : port_->Filter.High).store(bound);
    EndChange();
}

void PortPage::ShowEnabled(bool enabled) {
    // Everything except the enabled box itself is greyed, so a disabled port can be switched back
    // on.
    for (QWidget* part : {static_cast<QWidget*>(heading_), fieldsArea_,
                          static_cast<QWidget*>(reconnect_), filterArea_, sideArea_})
        part->setEnabled(enabled);
}

void PortPage::ShowFilter(bool active) {
    rangeRows_->setVisible(active);
    // With the MQTT page's extra 98 pixels, the height is 344 + 98 = 442 with the filter and 270 +
    // 98 = 368 without it.
    panel_->setFixedHeight(PanelHeight(active));
}

}  // namespace gaugix
