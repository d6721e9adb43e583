/*
 * Writes and checks the recovery copy format. Compose builds a header of percent-encoded name and
 * path, body length and SHA-256 hex, followed by the body. Parse takes this apart again and
 * refuses anything that does not match field for field. Read caps the file size before reading and
 * passes the bytes to Parse. Each failure is reported as one Fault value, which Describe turns
 * into the sentence the user sees.
 */
#include "mainwindow/recoveryfile.h"

#include <QCryptographicHash>
#include <QFile>

#include <algorithm>

namespace gaugix {

namespace {

constexpr char kFirstLine[] = "GAUGIX-RECOVERY 1";

QByteArray Checksum(const char* data, qsizetype size) {
    // toHex yields 64 lower-case hex characters for SHA-256, which Parse compares byte for byte
    // with the header value.
    return QCryptographicHash::hash(QByteArrayView(data, size), QCryptographicHash::Sha256).toHex();
}

// The value of the header line `line` that must start with `key` and a blank.
std::optional<QByteArray> Value(const QByteArray& line, const char* key) {
    // The key must be followed by one blank: "file x" yields "x", "file " yields empty text, and
    // "filex" or a bare "file" yields nothing.
    const QByteArray prefix = QByteArray(key) + ' ';
    if (!line.startsWith(prefix)) return std::nullopt;
    return line.mid(prefix.size());
}

std::optional<std::uint64_t> Count(const QByteArray& text) {
    // At most 19 digits keeps the value below 10^19, inside the uint64 range of about 1.8 * 10^19,
    // so toULongLong cannot overflow; empty text, signs and blanks are refused.
    if (text.isEmpty() || text.size() > 19) return std::nullopt;
    if (!std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    return text.toULongLong();
}

}  // namespace

QByteArray RecoveryFile::Compose(const Contents& contents) {
    QByteArray out(kFirstLine);
    // Percent-encoding turns line feeds and blanks into escapes, so the name and path keep each
    // header line on one line and never form the empty line that ends the header.
    out += "\nfile " + QByteArray::fromStdString(contents.fileName).toPercentEncoding();
    out += "\npath " + QByteArray::fromStdString(contents.projectPath).toPercentEncoding();
    out += "\nbytes " + QByteArray::number(static_cast<qulonglong>(contents.body.size()));
    out +=
        "\nsha256 " + Checksum(contents.body.data(), static_cast<qsizetype>(contents.body.size()));
    out += "\n\n";
    out.append(contents.body.data(), static_cast<qsizetype>(contents.body.size()));
    return out;
}

std::optional<RecoveryFile::Contents> RecoveryFile::Parse(const QByteArray& data,
                                                          std::uint64_t maxBodyBytes,
                                                          Fault& fault) {
    fault = Fault::kNone;
    if (data.isEmpty()) {
        fault = Fault::kEmpty;
        return std::nullopt;
    }
    // Every refusal from here up to the size check reports a bad header.
    fault = Fault::kBadHeader;
    const qsizetype end = data.indexOf("\n\n");
    // The first pair of line feeds ends the header; header lines cannot contain one, so a pair
    // inside the body is never taken for it.
    if (end < 0 || end > kMaxHeaderBytes) return std::nullopt;
    const QList<QByteArray> lines = data.left(end).split('\n');
    // There must be exactly five lines in a fixed order; an extra, missing or reordered key is a
    // bad header.
    if (lines.size() != 5 || lines[0] != kFirstLine) return std::nullopt;
    const std::optional<QByteArray> file = Value(lines[1], "file");
    const std::optional<QByteArray> path = Value(lines[2], "path");
    const std::optional<QByteArray> bytes = Value(lines[3], "bytes");
    const std::optional<QByteArray> sum = Value(lines[4], "sha256");
    // Only the checksum's length is checked here; its digits are compared as a whole against the
    // body's hash below.
    if (!file || !path || !bytes || !sum || sum->size() != 64) return std::nullopt;
    const std::optional<std::uint64_t> size = Count(*bytes);
    if (!size) return std::nullopt;
    // The declared length is checked against the cap before the data, so a header claiming too
    // much gives kTooLarge rather than kWrongSize.
    if (*size > maxBodyBytes) {
        fault = Fault::kTooLarge;
        return std::nullopt;
    }
    const qsizetype bodyStart = end + 2;
    // bodyStart skips both line feeds: with the header ending at index 120 and "bytes 1000", the
    // data must be exactly 1122 bytes. A copy cut short or lengthened is kWrongSize.
    if (static_cast<std::uint64_t>(data.size() - bodyStart) != *size) {
        fault = Fault::kWrongSize;
        return std::nullopt;
    }
    // The hash covers only the body; the header is guarded by its exact format, not by the
    // checksum.
    if (Checksum(data.constData() + bodyStart, data.size() - bodyStart) != *sum) {
        fault = Fault::kWrongChecksum;
        return std::nullopt;
    }
    fault = Fault::kNone;
    return Contents{QByteArray::fromPercentEncoding(*file).toStdString(),
                    QByteArray::fromPercentEncoding(*path).toStdString(),
                    data.sliced(bodyStart).toStdString()};
}

std::optional<RecoveryFile::Contents> RecoveryFile::Read(const QString& path,
                                                         std::uint64_t maxBodyBytes, Fault& fault) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        fault = Fault::kUnreadable;
        return std::nullopt;
    }
    // The file's size is tested before reading, so an oversized file is refused without being
    // loaded; the bound leaves room for the largest header.
    if (static_cast<std::uint64_t>(file.size()) > maxBodyBytes + kMaxHeaderBytes) {
        fault = Fault::kTooLarge;
        return std::nullopt;
    }
    return Parse(file.readAll(), maxBodyBytes, fault);
}

QString RecoveryFile::Describe(Fault fault) {
    switch (fault) {
        case Fault::kNone:
            break;
        case Fault::kUnreadable:
            return tr("die Datei kann nicht gelesen werden");
        case Fault::kEmpty:
            return tr("die Datei ist leer");
        case Fault::kBadHeader:
            return tr("der Kopf der Datei ist ungültig");
        case Fault::kTooLarge:
            return tr("die Datei ist größer, als eine Projektdatei sein darf");
        case Fault::kWrongSize:
            return tr("die Datei ist unvollständig oder verlängert");
        case Fault::kWrongChecksum:
            return tr("die Prüfsumme stimmt nicht, die Datei wurde verändert");
    }
    // kNone yields an empty string.
    return {};
}

}  // namespace gaugix
