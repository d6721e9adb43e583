#pragma once

#include <QLabel>
#include <QWidget>

#include "ports/deviceport.h"

namespace gaugix {

// One port's panel in the column of the interface page: the kind's picture and title, a line
// with the port's main settings, the filter range at the right and a 6-pixel result bar along
// the right edge (green after a successful connect, red after a failed one, yellow while a lost
// port is being retried, hidden otherwise).
// With the red bar a third, small red line tells why the port could not be opened, in the
// system's words (the port's LastError; the whole text is also the box's tooltip).
// Selected boxes take a light blue background and the keyboard focus; Delete on a selected box
// asks for its removal. The kinds differ only in picture, title and detail line.
//
// User-interface thread only. The box does not own its port; it is the port's indicator and
// lives exactly as long as the port is listed (the interface page creates and frees it).
class PortBox : public QWidget, public PortIndicator {
    Q_OBJECT
  public:
    enum class Kind { Com = 1, Udp = 2, Url = 3, Tcp = 4, Mqtt = 5, Replay = 6 };

    PortBox(DevicePort& port, Kind kind, QWidget* parent);
    ~PortBox() override;

    DevicePort& Port() const { return port_; }
    Kind PortKind() const { return kind_; }

    // Detail and filter labels from the port's settings; greyed while the port is disabled.
    void UpdateBox();
    // Title again after a language switch.
    void Retranslate();
    void SetSelected(bool selected);
    bool Selected() const { return selected_; }

    // PortIndicator
    void ShowResult(bool connected) override;
    void Hide() override;
    void ShowRetrying() override;
    bool IndicatorShown() const { return !indicator_->isHidden(); }
    QColor IndicatorColor() const { return indicatorColor_; }

    QLabel* TitleLabel() const { return title_; }
    QLabel* DetailLabel() const { return detail_; }
    QLabel* FilterLabel() const { return filter_; }
    // The reason of the last failed connect; hidden with the result bar.
    QLabel* ErrorLabel() const { return error_; }

    static constexpr int kHeight = 55;
    static constexpr int kIndicatorWidth = 6;
    static constexpr int kErrorPixelSize = 10;
    static const QColor kNormal, kSelected, kConnected, kFailed, kRetrying;

  signals:
    void clicked(PortBox* box);
    void deleteRequested(PortBox* box);

  protected:
    virtual QString Title() const = 0;
    virtual QString Details() const = 0;
    virtual QString PictureText() const = 0;

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void LayoutLabels();
    void ShowError(const QString& text);

    DevicePort& port_;
    Kind kind_;
    bool selected_ = false;
    QLabel* title_;
    QLabel* detail_;
    QLabel* filter_;
    QLabel* error_;
    QString errorText_;  // error_ shows it cut to the box's width
    QWidget* indicator_;
    QColor indicatorColor_;
};

}  // namespace gaugix
