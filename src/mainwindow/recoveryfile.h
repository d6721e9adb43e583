#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <cstdint>
#include <optional>
#include <string>

namespace gaugix {

// The format of a recovery copy of a changed project: a short header, then the project file's
// text exactly as a save writes it.
//
//   GAUGIX-RECOVERY 1
//   file <the project's file name, percent-encoded UTF-8; empty for an unnamed project>
//   path <the project's directory, the same way>
//   bytes <the body's length in bytes>
//   sha256 <the body's SHA-256, 64 lower-case hex digits>
//   <an empty line>
//   <body>
//
// Lines end in a single line feed. Reading checks the header, the length and the checksum, so
// that a copy cut short by a crash or changed since it was written is refused rather than
// loaded as a part of the project. Plain functions on data; any thread.
class RecoveryFile {
    Q_DECLARE_TR_FUNCTIONS(RecoveryFile)

  public:
    struct Contents {
        std::string fileName;
        std::string projectPath;
        std::string body;
    };

    enum class Fault {
        kNone,
        kUnreadable,
        kEmpty,
        kBadHeader,
        kTooLarge,
        kWrongSize,
        kWrongChecksum
    };

    // The header is never longer than this (two percent-encoded paths with room to spare).
    static constexpr qsizetype kMaxHeaderBytes = 64 * 1024;

    static QByteArray Compose(const Contents& contents);
    // Checks `data`; a body longer than `maxBodyBytes` (a project file's size cap) is refused.
    // On failure returns nothing and sets `fault`.
    static std::optional<Contents> Parse(const QByteArray& data, std::uint64_t maxBodyBytes,
                                         Fault& fault);
    // Reads and checks the file `path`; a file that cannot hold a body within `maxBodyBytes`
    // is refused before it is read.
    static std::optional<Contents> Read(const QString& path, std::uint64_t maxBodyBytes,
                                        Fault& fault);
    // Why a copy was refused, as the user reads it.
    static QString Describe(Fault fault);
};

}  // namespace gaugix
