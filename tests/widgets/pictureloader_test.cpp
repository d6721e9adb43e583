// The picture loader: the formats it reads, the reasons it gives for files it cannot read,
// pictures too large to decode, and names stored relative to the project.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cstdint>
#include <string>

#include "widgets/pictureloader.h"

namespace gaugix {
namespace {

// Bitwise reflected CRC-32, the checksum every PNG chunk carries. The mask 0u - (crc & 1u) is all
// ones when the low bit is set and zero otherwise, so the polynomial is applied without a branch.
std::uint32_t Crc32(const QByteArray& data) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char byte : data) {
        crc ^= static_cast<std::uint8_t>(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// Four bytes in network order, the form PNG uses for lengths, sizes and checksums.
QByteArray BigEndian(std::uint32_t value) {
    QByteArray bytes(4, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

// The length counts only the data, while the checksum covers the four-letter type plus the data.
QByteArray Chunk(const char* kind, const QByteArray& data) {
    const QByteArray body = QByteArray(kind) + data;
    return BigEndian(static_cast<std::uint32_t>(data.size())) + body + BigEndian(Crc32(body));
}

// A PNG written chunk by chunk that declares `width` x `height` RGBA pixels but carries only
// the first two rows: a few hundred bytes that would decode to gigabytes.
QByteArray DeclaredPng(std::uint32_t width, std::uint32_t height) {
    QByteArray header = BigEndian(width) + BigEndian(height);
    header += QByteArray("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, no interlace
    // Each RGBA row is one filter byte plus 4 bytes per pixel. Two rows of a 60000-wide picture
    // are 2 * 240001 = 480002 zero bytes, which compress to very little.
    const QByteArray rows(2 * (1 + 4 * static_cast<qsizetype>(width)), '\0');
    const QByteArray zlibStream = qCompress(rows, 9).mid(4);  // without Qt's length prefix
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + Chunk("IHDR", header) + Chunk("IDAT", zlibStream) +
           Chunk("IEND", {});
}

// Peak resident size of the process so far, in kilobytes on Linux. It never falls, so a difference
// shows only a new peak.
long PeakKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Fixture with a temporary directory removed after each test. Write stores raw bytes and Save
// encodes a solid picture, both returning the full path.
class PictureLoaderTest : public ::testing::Test {
  protected:
    std::string Write(const QString& name, const QByteArray& bytes) const {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return dir.filePath(name).toStdString();
    }
    std::string Save(const QString& name, QSize size, const char* format) const {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(QColor(20, 160, 60));
        EXPECT_TRUE(picture.save(dir.filePath(name), format));
        return dir.filePath(name).toStdString();
    }
    QTemporaryDir dir;
};

TEST_F(PictureLoaderTest, ReadsTheCommonFormatsAndSvgWhereInstalled) {
    const QStringList formats = PictureLoader::Formats();
    for (const char* format : {"png", "bmp", "jpg", "jpeg"})
        EXPECT_TRUE(formats.contains(format)) << format;
    const struct {
        const char* name;
        const char* format;
        QSize size;
    } cases[] = {
        {"bild.png", "PNG", {40, 30}},
        {"bild.bmp", "BMP", {17, 5}},
        {"bild.jpg", "JPG", {64, 48}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The project path is empty because Save returns absolute paths.
        const LoadedPicture loaded = PictureLoader::Load(Save(c.name, c.size, c.format), "");
        EXPECT_TRUE(loaded.Loaded());
        EXPECT_EQ(loaded.image.size(), c.size);
        EXPECT_TRUE(loaded.problem.isEmpty());
        EXPECT_TRUE(loaded.ProblemText().isEmpty());
    }
    // SVG comes with Qt's SVG image plugin, where it is installed.
    if (!formats.contains("svg")) return;
    // A 30 x 20 SVG must load at its declared size.
    const std::string svg = Write("bild.svg",
                                  "<svg xmlns='http://www.w3.org/2000/svg' width='30' height='20'>"
                                  "<rect width='30' height='20' fill='red'/></svg>");
    const LoadedPicture loaded = PictureLoader::Load(svg, "");
    EXPECT_EQ(loaded.image.size(), QSize(30, 20));
}

// Every failure leaves the picture empty and names the file and the reason.
TEST_F(PictureLoaderTest, UnreadableFilesGiveAnEmptyPictureAndTheReason) {
    // A complete PNG read back as bytes, so that its first half can be written as a cut file.
    QByteArray png;
    {
        QImage picture(50, 50, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        picture.save(dir.filePath("ganz.png"));
        QFile whole(dir.filePath("ganz.png"));
        whole.open(QIODevice::ReadOnly);
        png = whole.readAll();
    }
    // A directory named like a picture must be reported as unreadable, not as missing.
    ASSERT_TRUE(QDir(dir.path()).mkdir("ordner.png"));
    // Text and an empty file both fail format detection. A PNG cut in half is recognised, but its
    // pixel data is reported as damaged.
    const struct {
        const char* what;
        std::string file;
        QString reason;
    } cases[] = {
        {"missing", dir.filePath("fehlt.png").toStdString(), "Datei nicht gefunden"},
        {"a directory", dir.filePath("ordner.png").toStdString(), "Datei nicht lesbar"},
        {"text named .png", Write("notiz.png", "no picture in here"), "kein lesbares Bildformat"},
        {"empty file", Write("leer.png", {}), "kein lesbares Bildformat"},
        {"cut in the middle", Write("halb.png", png.left(png.size() / 2)), "Bilddaten beschädigt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const LoadedPicture loaded = PictureLoader::Load(c.file, "");
        EXPECT_FALSE(loaded.Loaded());
        EXPECT_TRUE(loaded.image.isNull());
        EXPECT_EQ(loaded.problem, c.reason);
        // ProblemText quotes the name given to Load, followed by the reason.
        EXPECT_EQ(loaded.ProblemText(),
                  QString("Bilddatei „%1“: %2").arg(QString::fromStdString(c.file), c.reason));
    }
    // An empty name with a project path is no picture and no failure: Loaded is false while
    // problem stays empty.
    const LoadedPicture none = PictureLoader::Load("", dir.path().toStdString() + "/");
    EXPECT_FALSE(none.Loaded());
    EXPECT_TRUE(none.problem.isEmpty()) << "no name is no problem";
}

// Tiny files declaring huge pictures are refused from their header: the process takes no
// memory for their pixels and goes on.
TEST_F(PictureLoaderTest, DecompressionBombsAreRefusedBeforeDecoding) {
    const struct {
        std::uint32_t width;
        std::uint32_t height;
    } cases[] = {{60000, 60000}, {9000, 9000}, {70000, 1000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        const QByteArray bomb = DeclaredPng(c.width, c.height);
        // The file stays below 64 KiB, so the refusal can only come from the declared dimensions.
        ASSERT_LT(bomb.size(), 64 * 1024);
        const std::string file = Write("bombe.png", bomb);
        const long before = PeakKilobytes();
        const LoadedPicture loaded = PictureLoader::Load(file, "");
        EXPECT_FALSE(loaded.Loaded());
        EXPECT_EQ(loaded.problem,
                  QString("Bild zu groß (%1 × %2 Pixel)").arg(c.width).arg(c.height));
        // Growth must stay below 65536 kilobytes. Decoding even 9000 x 9000 at 4 bytes per pixel
        // would take about 324 MB.
        EXPECT_LT(PeakKilobytes() - before, 64 * 1024) << "kilobytes taken while refusing";
    }
    // The refusal is the picture's own: a sane picture loads right after.
    const LoadedPicture sane = PictureLoader::Load(Save("klein.png", {8, 8}, "PNG"), "");
    EXPECT_TRUE(sane.Loaded());
}

// A relative name is the project directory's, whatever the working directory is; only a
// name found nowhere else is taken from the working directory.
TEST_F(PictureLoaderTest, RelativeNamesAreTakenFromTheProjectDirectory) {
    // The working directory moves to another temporary directory, so project-relative and
    // working-directory names differ.
    QTemporaryDir elsewhere;
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(elsewhere.path()));
    ASSERT_TRUE(QDir(dir.path()).mkdir("bilder"));
    Save("lampe.png", {12, 10}, "PNG");
    Save("bilder/klein.png", {6, 5}, "PNG");
    {
        QImage picture(3, 3, QImage::Format_RGB32);
        picture.fill(Qt::red);
        picture.save(QDir(elsewhere.path()).filePath("hier.png"));
    }
    // The project path ends in a slash, and the expected paths are built by appending to it.
    const std::string project = dir.path().toStdString() + "/";
    const std::string absolute = dir.filePath("lampe.png").toStdString();
    // An absolute name ignores the project path, and a backslash counts as a separator. A name
    // found nowhere reports the project-based path it tried. Without a project, a bare name is
    // looked up only in the working directory, which lacks lampe.png.
    const struct {
        const char* what;
        std::string name;
        std::string projectPath;
        QSize loaded;
        std::string opened;
    } cases[] = {
        {"bare name, project elsewhere", "lampe.png", project, {12, 10}, absolute},
        {"name below the project",
         "bilder/klein.png",
         project,
         {6, 5},
         project + "bilder/klein.png"},
        {"written with backslashes",
         "bilder\\klein.png",
         project,
         {6, 5},
         project + "bilder/klein.png"},
        {"absolute name", absolute, "/nirgends/", {12, 10}, absolute},
        {"bare name, no project", "lampe.png", "", {0, 0}, "lampe.png"},
        {"only in the working directory", "hier.png", project, {3, 3}, "hier.png"},
        {"nowhere", "fehlt.png", project, {0, 0}, project + "fehlt.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const LoadedPicture loaded = PictureLoader::Load(c.name, c.projectPath);
        EXPECT_EQ(loaded.image.size(), c.loaded);
        // fileName is the path opened or tried, and stays relative when the working directory
        // supplied it.
        EXPECT_EQ(loaded.fileName.toStdString(), c.opened);
    }
    // Restores the working directory, so later tests start where they expect.
    QDir::setCurrent(previous);
}

}  // namespace
}  // namespace gaugix
