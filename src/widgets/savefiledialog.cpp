#include "widgets/savefiledialog.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>

namespace gaugix {

namespace {

// The folder of the last file saved through AskSaveFile in this run.
QString& LastFolder() {
    static QString folder;
    return folder;
}

}  // namespace

QString SuffixOfFilter(const QString& filter) {
    static const QRegularExpression pattern(QStringLiteral("\\*\\.([A-Za-z0-9_]+)"));
    const QRegularExpressionMatch match = pattern.match(filter);
    return match.hasMatch() ? match.captured(1) : QString();
}

QString AskSaveFile(QWidget* parent, const SaveFileRequest& request) {
    const QString folder = !request.projectFolder.isEmpty() ? request.projectFolder : LastFolder();
    QFileDialog dialog(parent, request.title, folder, request.filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    const QString suffix = SuffixOfFilter(dialog.selectedNameFilter());
    dialog.setDefaultSuffix(suffix);
    QObject::connect(
        &dialog, &QFileDialog::filterSelected, &dialog,
        [&dialog](const QString& chosen) { dialog.setDefaultSuffix(SuffixOfFilter(chosen)); });
    // A name is no path: characters that separate folders or that file systems refuse go.
    QString name = request.suggestedName.trimmed();
    static const QRegularExpression refused(QStringLiteral("[/\\\\:*?\"<>|]"));
    name.replace(refused, QStringLiteral("_"));
    // A file named already ("rec.csv") keeps its suffix; a name ("Druck") gets the filter's;
    // no name proposes none.
    if (!name.isEmpty() && !suffix.isEmpty() && !name.endsWith('.' + suffix, Qt::CaseInsensitive)) {
        name += '.' + suffix;
    }
    if (!name.isEmpty()) dialog.selectFile(name);
    if (dialog.exec() != QDialog::Accepted) return {};
    const QString chosen = dialog.selectedFiles().value(0);
    if (!chosen.isEmpty()) LastFolder() = QFileInfo(chosen).absolutePath();
    return chosen;
}

}  // namespace gaugix
