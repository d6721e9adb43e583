#include "editmode/editmenus.h"

namespace gaugix {

EditMenus::EditMenus(QWidget* parent) : QObject(parent) {
    instrument = new QMenu(parent);
    instrument->setObjectName(QStringLiteral("instrumentMenu"));
    toFront = instrument->addAction(QString());
    toBack = instrument->addAction(QString());
    instrument->addSeparator();
    copy = instrument->addAction(QString());
    paste = instrument->addAction(QString());
    instrument->addSeparator();
    remove = instrument->addAction(QString());

    sheet = new QMenu(parent);
    sheet->setObjectName(QStringLiteral("sheetMenu"));
    sheetPaste = sheet->addAction(QString());
    Retranslate();
}

void EditMenus::Retranslate() {
    toFront->setText(tr("Nach Vorne"));
    toBack->setText(tr("Nach Hinten"));
    copy->setText(tr("Kopieren"));
    paste->setText(tr("Einfügen"));
    remove->setText(tr("Löschen"));
    sheetPaste->setText(tr("Einfügen"));
}

}  // namespace gaugix
