/*
 * Holds one form with its frame options and hands it at construction to the host, through which
 * Show runs it modally.
 */
#include "widgets/inwindowdialog.h"

#include <QObject>
#include <QWidget>

#include "widgets/inwindowdialoghost.h"

namespace gaugix {

InWindowDialog::InWindowDialog(InWindowDialogHost& manager, QWidget* form)
    : okText(QStringLiteral("OK")),
      cancelText(QObject::tr("Schließen")),
      manager_(manager),
      form_(form),
      designSize_(form->size()) {
    manager_.Adopt(*form_);
}

bool InWindowDialog::Show() {
    return manager_.Show(*this);
}

}  // namespace gaugix
