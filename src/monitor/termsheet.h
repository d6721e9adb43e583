#pragma once

#include <QLabel>
#include <QTableView>
#include <QWidget>

#include "monitor/characterview.h"
#include "monitor/commandlist.h"

namespace gaugix {

// The terminal page: the character grid of the chosen port on the left; on the right the
// commands framed on that port ("Empfangene Befehle", "verarbeitet") and the commands sent to
// it ("Gesendete Befehle"). The terminal monitor fills it in the supervision tick.
// User-interface thread only.
class TerminalSheet : public QWidget {
    Q_OBJECT
  public:
    explicit TerminalSheet(QWidget* parent = nullptr);

    void Retranslate();

    CharacterView& Box() const { return *box_; }
    CommandList& Received() const { return *received_; }
    CommandList& Sent() const { return *sent_; }
    QTableView* ReceivedView() const { return receivedView_; }
    QTableView* SentView() const { return sentView_; }

    // Adds a batch of entries to one list. A view that showed its newest row keeps showing
    // it; one the user scrolled back stays where it is.
    class ListBatch {
      public:
        ListBatch(CommandList& list, QTableView& view);
        ~ListBatch();
        ListBatch(const ListBatch&) = delete;
        ListBatch& operator=(const ListBatch&) = delete;

      private:
        CommandList& list_;
        QTableView& view_;
        bool atBottom_;
        int position_;
    };

    static constexpr int kListWidth = 320;

  private:
    CharacterView* box_;
    CommandList* received_;
    CommandList* sent_;
    QTableView* receivedView_;
    QTableView* sentView_;
};

}  // namespace gaugix
