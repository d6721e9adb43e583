/*
 * Edits a UrlPort's settings: URL, time-out, user and a masked password. LoadKind copies the
 * port's Config into the fields. Any field's editingFinished runs Apply, which reads all four
 * fields into a copy of the current Config and hands it to the port only if it differs from what
 * the port had.
 */
#include "monitor/urlportpage.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "ports/urlport.h"

namespace gaugix {

UrlPortPage::UrlPortPage(QWidget* parent)
    : PortPage(parent),
      url_(new QLineEdit(this)),
      timeout_(new QLineEdit(this)),
      user_(new QLineEdit(this)),
      password_(new QLineEdit(this)) {
    password_->setEchoMode(QLineEdit::Password);
    QLineEdit* fields[] = {url_, timeout_, user_, password_};
    for (std::size_t i = 0; i < std::size(fields); ++i) {
        captions_[i] = AddRow(fields[i]);
        connect(fields[i], &QLineEdit::editingFinished, this, &UrlPortPage::Apply);
    }
    UrlPortPage::Retranslate();
}

void UrlPortPage::Retranslate() {
    PortPage::Retranslate();
    SetHeading(tr("URL Anfrage (kein SSL)"));
    const char* captions[] = {QT_TR_NOOP("URL"), QT_TR_NOOP("Timeout"), QT_TR_NOOP("Benutzer"),
                              QT_TR_NOOP("Passwort")};
    for (std::size_t i = 0; i < std::size(captions); ++i)
        captions_[i]->setText(tr(captions[i]));
}

void UrlPortPage::LoadKind(DevicePort& port) {
    const auto* url = dynamic_cast<UrlPort*>(&port);
    if (url == nullptr) return;
    // The settings come back as a copy, so changing the fields never touches the port directly.
    const UrlPort::Config config = url->Settings();
    url_->setText(QString::fromStdString(config.url));
    timeout_->setText(QString::number(config.timeoutMs));
    user_->setText(QString::fromStdString(config.userName));
    password_->setText(QString::fromStdString(config.password));
}

void UrlPortPage::Apply() {
    auto* url = dynamic_cast<UrlPort*>(Port());
    if (Loading() || url == nullptr) return;
    BeginKindChange();
    UrlPort::Config config = url->Settings();
    const UrlPort::Config before = config;
    config.url = url_->text().toStdString();
    bool number = false;
    // The text is trimmed before parsing. "-250" becomes 250, and "9999999999" is capped at
    // INT_MAX before the cast to int.
    const qlonglong timeout = timeout_->text().trimmed().toLongLong(&number);
    if (number)
        config.timeoutMs = static_cast<int>(std::min<qlonglong>(std::llabs(timeout), INT_MAX));
    // The field is rewritten with the value kept: "abc" shows the previous time-out again, and "
    // 250 " shows "250".
    timeout_->setText(QString::number(config.timeoutMs));
    config.userName = user_->text().toStdString();
    config.password = password_->text().toStdString();
    // Only a real change goes to the port: its request thread takes the new settings over.
    if (config != before) url->SetSettings(std::move(config));
    EndChange();
}

}  // namespace gaugix
