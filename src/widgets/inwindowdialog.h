#pragma once

#include <QSize>
#include <QString>

class QWidget;

namespace gaugix {

class InWindowDialogHost;

// Design name: EmbeddedModalFormItem.
// One form shown in the dialog frame, with the frame's options for it. The form is handed
// over at construction: it then belongs to the manager (it is destroyed with it) and is hidden
// until Show. Its size at construction is the size it is shown in.
class InWindowDialog {
  public:
    InWindowDialog(InWindowDialogHost& manager, QWidget* form);
    InWindowDialog(const InWindowDialog&) = delete;
    InWindowDialog& operator=(const InWindowDialog&) = delete;

    // Shows the form modally in the frame; true when the user confirmed with OK, false for
    // every other way of closing.
    bool Show();

    QWidget& Form() const { return *form_; }
    QSize DesignSize() const { return designSize_; }

    bool showOk = true;
    bool showCancel = false;
    bool showCaption = true;
    QString okText;      // "OK" unless set
    QString cancelText;  // "Schließen" unless set
    QString caption;
    // false: the window behind is shown faded; true: darkened.
    bool darkBackdrop = false;

  private:
    InWindowDialogHost& manager_;
    QWidget* form_;
    QSize designSize_;
};

}  // namespace gaugix
