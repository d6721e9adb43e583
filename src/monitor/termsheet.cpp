/*
 * Builds the terminal page: the character view stretches on the left, and two fixed-width lists
 * sit stacked on the right. The upper list has two columns of received commands and the lower list
 * one column of sent commands, with heights in a 3:2 ratio. ListView gives both lists the same
 * read-only, unselectable table look. ListBatch wraps a batch of list changes between BeginBatch
 * and EndBatch, then either follows the newest row or returns to the scroll position the user
 * left.
 */
#include "monitor/termsheet.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QScrollBar>
#include <QVBoxLayout>

namespace gaugix {

namespace {

QTableView* ListView(CommandList* model, QWidget* parent) {
    auto* view = new QTableView(parent);
    view->setModel(model);
    view->verticalHeader()->hide();
    view->verticalHeader()->setDefaultSectionSize(20);
    view->setSelectionMode(QAbstractItemView::NoSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setWordWrap(false);
    view->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    return view;
}

}  // namespace

TerminalSheet::TerminalSheet(QWidget* parent)
    : QWidget(parent),
      box_(new CharacterView(this)),
      received_(new CommandList({QString(), QString()}, this)),
      sent_(new CommandList({QString()}, this)),
      receivedView_(ListView(received_, this)),
      sentView_(ListView(sent_, this)) {
    setAutoFillBackground(true);
    // The "verarbeitet" column takes the width of its content, and the command column, which
    // ListView set to stretch, fills the rest.
    receivedView_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(box_, 1);
    auto* lists = new QVBoxLayout;
    lists->addWidget(receivedView_, 3);
    lists->addWidget(sentView_, 2);
    layout->addLayout(lists);
    receivedView_->setFixedWidth(kListWidth);
    sentView_->setFixedWidth(kListWidth);
    Retranslate();
}

void TerminalSheet::Retranslate() {
    received_->SetHeaders({tr("Empfangene Befehle"), tr("verarbeitet")});
    sent_->SetHeaders({tr("Gesendete Befehle")});
}

// The scroll state is read before BeginBatch, while it still matches the rows on screen. With
// value 120 and maximum 120 the view counts as at the bottom and follows the new rows. With value
// 40 and maximum 120 it is set back to 40 afterwards.
TerminalSheet::ListBatch::ListBatch(CommandList& list, QTableView& view)
    : list_(list),
      view_(view),
      atBottom_(view.verticalScrollBar()->value() == view.verticalScrollBar()->maximum()),
      position_(view.verticalScrollBar()->value()) {
    list_.BeginBatch();
}

TerminalSheet::ListBatch::~ListBatch() {
    list_.EndBatch();
    if (atBottom_) {
        view_.scrollToBottom();
    } else {
        view_.verticalScrollBar()->setValue(position_);
    }
}

}  // namespace gaugix
