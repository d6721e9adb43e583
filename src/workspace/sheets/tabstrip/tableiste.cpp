#include "tableiste.h"

#include <QEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>

#include <algorithm>

#include "colors.h"
#include "tab.h"
#include "tabarrow.h"
#include "tabdummy.h"

namespace gaugix {

TabLeiste::TabLeiste(QWidget* parent)
    : QWidget(parent),
      leftArrow_(new TabArrow(TabArrow::Direction::Left, this)),
      rightArrow_(new TabArrow(TabArrow::Direction::Right, this)),
      marker_(new TabDummy(this)),
      menu_(new QMenu(this)),
      renameField_(new QLineEdit(this)),
      parking_(new QWidget(this)) {
    parking_->hide();
    setAttribute(Qt::WA_OpaquePaintEvent);
    connect(leftArrow_, &TabArrow::clicked, this, &TabLeiste::PageLeft);
    connect(rightArrow_, &TabArrow::clicked, this, &TabLeiste::PageRight);
    connect(marker_, &TabDummy::clicked, this, &TabLeiste::StartMarkerClicked);

    newAction_ = menu_->addAction(QString(), this, &TabLeiste::NewTab);
    deleteAction_ = menu_->addAction(QString(), this, [this] { DeleteTab(MenuIndex()); });
    menu_->addSeparator();
    leftAction_ = menu_->addAction(QString(), this, [this] { MoveLeft(MenuIndex()); });
    rightAction_ = menu_->addAction(QString(), this, [this] { MoveRight(MenuIndex()); });
    menu_->addSeparator();
    renameAction_ = menu_->addAction(QString(), this, [this] { StartRename(MenuIndex()); });
    Retranslate();

    renameField_->hide();
    renameField_->installEventFilter(this);
    connect(renameField_, &QLineEdit::returnPressed, this, &TabLeiste::FinishRename);

    Tab* first = AddTab(tr("Blatt") + QStringLiteral(" 1"));
    first->SetSelected(true);
    Layout();
}

TabLeiste::~TabLeiste() = default;

void TabLeiste::Retranslate() {
    newAction_->setText(tr("Neues Blatt"));
    deleteAction_->setText(tr("Blatt Löschen"));
    leftAction_->setText(tr("Nach Links"));
    rightAction_->setText(tr("Nach Rechts"));
    renameAction_->setText(tr("Umbenennen"));
}

Tab* TabLeiste::AddTab(const QString& caption) {
    // Parked until a layout puts it on the page.
    auto* tab = new Tab(caption, parking_);
    tab->SetFillColor(stripColor_);
    connect(tab, &Tab::clicked, this, &TabLeiste::TabClicked);
    connect(tab, &Tab::menuRequested, this, &TabLeiste::MenuRequested);
    tabs_.push_back(tab);
    return tab;
}

Tab* TabLeiste::TabAt(int index) const {
    if (index < 0 || index >= Count()) return nullptr;
    return tabs_[static_cast<std::size_t>(index)];
}

QString TabLeiste::Caption(int index) const {
    const Tab* tab = TabAt(index);
    return tab != nullptr ? tab->Caption() : QString();
}

void TabLeiste::SetCaption(int index, const QString& caption) {
    Tab* tab = TabAt(index);
    if (tab == nullptr) return;
    tab->SetCaption(caption);
    Layout();
}

void TabLeiste::SetStripColor(Color color) {
    // Called at every sheet change: with thousands of tabs, only a real change visits them.
    if (color == stripColor_) return;
    stripColor_ = color;
    for (Tab* tab : tabs_)
        tab->SetFillColor(color);
}

void TabLeiste::SelectIndex(int index) {
    if (index == selected_ || index < 0 || index >= Count()) return;
    previous_ = selected_;
    // Painting waits for the event loop, so the old and new selection never show at once.
    if (Tab* old = TabAt(selected_)) old->SetSelected(false);
    selected_ = index;
    TabAt(index)->SetSelected(true);
    ScrollIntoView(index);
    Layout();
    emit selectionChanged(index);
}

void TabLeiste::NewTab() {
    AddTab(tr("Blatt") + QLatin1Char(' ') + QString::number(Count() + 1));
    emit tabAdded();
    Layout();
    emit stateChanged();
}

void TabLeiste::Reset() {
    CancelRename();
    while (Count() > 1) {
        Tab* tab = tabs_.back();
        tabs_.pop_back();
        std::erase(shown_, tab);
        tab->hide();
        tab->deleteLater();
    }
    selected_ = previous_ = firstVisible_ = 0;
    Tab* first = tabs_.front();
    first->SetSelected(true);
    first->SetCaption(tr("Blatt") + QStringLiteral(" 1"));
    Layout();
    emit stateChanged();
}

void TabLeiste::DeleteTab(int index) {
    if (Count() <= 1 || index < 0 || index >= Count()) return;
    if (index != selected_) {
        if (index < selected_) --selected_;
    } else if (index > 0) {
        SelectIndex(index - 1);
    } else {
        // The second tab becomes the first once the first is gone.
        SelectIndex(1);
        selected_ = 0;
    }
    Tab* tab = tabs_[static_cast<std::size_t>(index)];
    tabs_.erase(tabs_.begin() + index);
    std::erase(shown_, tab);
    if (tab == renameTab_) CancelRename();
    // Deleted later: the tab may be the sender of the event that led here.
    tab->hide();
    tab->deleteLater();
    previous_ = std::min(previous_, Count() - 1);
    firstVisible_ = std::min(firstVisible_, Count() - 1);
    Layout();
    emit tabDeleted(index);
    emit stateChanged();
}

void TabLeiste::MoveLeft(int index) {
    if (Count() < 2 || index <= 0 || index >= Count()) return;
    MoveRight(index - 1);
}

void TabLeiste::MoveRight(int index) {
    if (Count() < 2 || index < 0 || index >= Count() - 1) return;
    std::swap(tabs_[static_cast<std::size_t>(index)], tabs_[static_cast<std::size_t>(index + 1)]);
    if (selected_ == index) {
        selected_ = index + 1;
    } else if (selected_ == index + 1) {
        selected_ = index;
    }
    Layout();
    emit tabsExchanged(index, index + 1);
    emit stateChanged();
}

void TabLeiste::StartRename(int index) {
    Tab* tab = TabAt(index);
    if (tab == nullptr) return;
    renameTab_ = tab;
    renameField_->setGeometry(tab->geometry());
    renameField_->setText(tab->Caption());
    renameField_->selectAll();
    renameField_->show();
    renameField_->raise();
    renameField_->setFocus(Qt::OtherFocusReason);
}

void TabLeiste::FinishRename() {
    Tab* tab = renameTab_;
    renameTab_ = nullptr;  // before hiding: losing the focus comes back here
    if (tab == nullptr) return;
    tab->SetCaption(renameField_->text());  // an empty caption is accepted
    renameField_->hide();
    Layout();
}

void TabLeiste::CancelRename() {
    renameTab_ = nullptr;
    renameField_->hide();
}

bool TabLeiste::eventFilter(QObject* watched, QEvent* event) {
    if (watched == renameField_ && event->type() == QEvent::FocusOut) FinishRename();
    return QWidget::eventFilter(watched, event);
}

void TabLeiste::TabClicked(Tab* tab) {
    const auto it = std::find(tabs_.begin(), tabs_.end(), tab);
    if (it != tabs_.end()) SelectIndex(static_cast<int>(it - tabs_.begin()));
}

void TabLeiste::MenuRequested(Tab* tab, QPoint globalPosition) {
    if (!menuEnabled_) return;
    menuTab_ = tab;
    menu_->popup(globalPosition);
}

int TabLeiste::MenuIndex() const {
    const auto it = std::find(tabs_.begin(), tabs_.end(), menuTab_.data());
    return it != tabs_.end() ? static_cast<int>(it - tabs_.begin()) : -1;
}

void TabLeiste::PageRight() {
    if (lastVisible_ >= Count() - 1) return;
    firstVisible_ = lastVisible_ + 1;
    // Rather than a short last page, the last tabs flush with the right end.
    if (Fits(firstVisible_, Count() - 1)) firstVisible_ = FirstFitting(Count() - 1);
    Layout();
}

void TabLeiste::PageLeft() {
    if (firstVisible_ <= 0) return;
    firstVisible_ = FirstFitting(firstVisible_ - 1);
    Layout();
}

void TabLeiste::StartMarkerClicked() {
    if (firstVisible_ <= 0) return;
    const int target = firstVisible_ - 1;
    PageLeft();
    SelectIndex(target);
}

void TabLeiste::ScrollIntoView(int index) {
    if (index < firstVisible_) {
        firstVisible_ = index;
    } else if (index > lastVisible_) {
        firstVisible_ = FirstFitting(index);
    }
}

int TabLeiste::TabsLeft() const {
    return TabArrow::kWidth + Half() + 10;
}

bool TabLeiste::Fits(int from, int to) const {
    int x = TabsLeft();
    for (int i = from; i <= to; ++i)
        x += TabAt(i)->NormalWidth(height());
    return x <= width() - TabArrow::kWidth + kOverhang;
}

int TabLeiste::FirstFitting(int last) const {
    int first = last;
    while (first > 0 && Fits(first - 1, last))
        --first;
    return first;
}

void TabLeiste::PlaceTab(int index, int& x) {
    Tab* tab = TabAt(index);
    if (tab->parentWidget() != this) tab->setParent(this);
    const int width = tab->NormalWidth(height());
    // The selected tab reaches half the strip height further left, over its neighbour.
    if (tab->Selected()) {
        tab->setGeometry(x - Half(), 0, width + Half(), height());
    } else {
        tab->setGeometry(x, 0, width, height());
    }
    tab->show();
    x += width;
}

void TabLeiste::SetLayoutDeferred(bool deferred) {
    layoutDeferred_ = deferred;
    if (!deferred) Layout();
}

void TabLeiste::Layout() {
    if (layoutDeferred_) return;
    const int h = height();
    leftArrow_->setGeometry(0, 0, TabArrow::kWidth, h);
    rightArrow_->setGeometry(width() - TabArrow::kWidth, 0, TabArrow::kWidth, h);
    marker_->setGeometry(TabArrow::kWidth, 0, Half() + 10, h);
    firstVisible_ = std::clamp(firstVisible_, 0, Count() - 1);

    const int limit = rightArrow_->x() + kOverhang;
    int x = TabsLeft();
    lastVisible_ = Count() - 1;
    // Only the tabs on the page are visited, so that a strip of thousands of tabs lays out as
    // fast as one of ten; tabs start hidden, and those that leave the page are hidden here.
    std::vector<Tab*> shown;
    for (int i = firstVisible_; i < Count(); ++i) {
        PlaceTab(i, x);
        shown.push_back(TabAt(i));
        // The first tab reaching too far under the right arrow stays shown, covered in part;
        // the ones after it are hidden. A lone overlong first tab still counts as visible, so
        // the right arrow always pages on.
        if (x > limit) {
            lastVisible_ = std::max(firstVisible_, i - 1);
            break;
        }
    }
    for (Tab* tab : shown_) {
        if (std::find(shown.begin(), shown.end(), tab) == shown.end()) tab->setParent(parking_);
    }
    shown_ = std::move(shown);
    if (Tab* selected = TabAt(selected_); selected != nullptr && selected->parentWidget() == this)
        selected->raise();
    rightArrow_->raise();
    // An open rename field stays over its tab wherever the tab moved.
    if (renameTab_) {
        renameField_->setGeometry(renameTab_->geometry());
        renameField_->raise();
    }
    leftArrow_->SetActive(firstVisible_ > 0);
    rightArrow_->SetActive(lastVisible_ < Count() - 1);
    marker_->SetAtStart(firstVisible_ == 0);
}

void TabLeiste::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(kBackground));
    painter.setPen(ToQColor(kTopLine));
    painter.drawLine(0, 0, width() - 1, 0);
}

void TabLeiste::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Layout();
}

}  // namespace gaugix
