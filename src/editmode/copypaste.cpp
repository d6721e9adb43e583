/*
 * Copy writes a fresh identifier to the clipboard and remembers the instrument through a QPointer.
 * Paste reads the identifier back and duplicates the instrument only when it matches the last copy
 * and that instrument still lies on a sheet. Duplicate makes the new instrument through the file
 * set of the source's section and copies its values.
 */
#include "editmode/copypaste.h"

#include <QByteArray>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QRandomGenerator>
#include <QtEndian>

#include <memory>

#include "project/projectfile.h"
#include "sheets/sheetlist.h"

namespace gaugix {

CopyPaste::CopyPaste(SheetList& sheets, const ProjectFile& fileLoad)
    : sheets_(sheets), fileLoad_(fileLoad), nextId_(QRandomGenerator::system()->generate()) {}

QString CopyPaste::Format() {
    return QStringLiteral("application/x-qt-windows-mime;value=\"CF_GXELEMENT\"");
}

void CopyPaste::Copy(GXElement& element) {
    copiedId_ = nextId_++;
    copied_ = &element;
    QByteArray stream(kDataSize, '\0');
    // Written little-endian, so the bytes do not depend on the host: 0x01020304 is stored as 04 03
    // 02 01.
    qToLittleEndian(copiedId_, stream.data());
    auto data = std::make_unique<QMimeData>();
    data->setData(Format(), stream);
    // The clipboard takes ownership of the mime data, hence the release.
    QGuiApplication::clipboard()->setMimeData(data.release());
}

GXElement* CopyPaste::Paste() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (data == nullptr || !data->hasFormat(Format())) return nullptr;
    const QByteArray stream = data->data(Format());
    // Shorter data is rejected before the 4 bytes are read.
    if (stream.size() < kDataSize) return nullptr;
    const auto id = qFromLittleEndian<std::uint32_t>(stream.constData());
    // copied_ becomes null when the instrument is deleted. IndexOfElement is negative when it lies
    // on no sheet.
    if (id != copiedId_ || !copied_ || sheets_.IndexOfElement(copied_) < 0) return nullptr;
    return Duplicate(*copied_);
}

GXElement* CopyPaste::Duplicate(const GXElement& source) const {
    const FLSet* set = fileLoad_.FindSet(source.FileSection());
    if (set == nullptr) return nullptr;
    // The kind's provider creates the instrument on the current sheet, as loading does.
    auto* copy = dynamic_cast<GXElement*>(set->Provide());
    if (copy == nullptr) return nullptr;
    set->ValueCopy(*copy, source);
    // The value copy also took the source's position, so the copy is moved to (0, 0) afterwards.
    copy->SetPositionX(0);
    copy->SetPositionY(0);
    return copy;
}

}  // namespace gaugix
