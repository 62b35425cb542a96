// The icon files the Windows executable and the macOS bundle carry (assets/icon.ico,
// assets/icon.icns): each container's header and directory are what the system's reader
// expects, every entry is a PNG of the size its directory states, and each is the
// program's icon, the very picture the windows show where one of that size is committed.
#include <gtest/gtest.h>

#include <QtCore/QByteArray>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QString>
#include <QtCore/QtEndian>
#include <QtGui/QColor>
#include <QtGui/QImage>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

namespace {

QByteArray read_asset(const char* name) {
    QFile file(QStringLiteral(QC_ASSETS_DIR "/") + QString::fromLatin1(name));
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << file.fileName().toStdString();
        return {};
    }
    return file.readAll();
}

quint16 le16(const QByteArray& bytes, qsizetype at) {
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

quint32 le32(const QByteArray& bytes, qsizetype at) {
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

quint32 be32(const QByteArray& bytes, qsizetype at) {
    return qFromBigEndian<quint32>(bytes.constData() + at);
}

struct Entry {
    int size;  // the width and height the container states
    QByteArray png;
};

// Checks an entry as the desktop would use it: a PNG of the stated size, and the
// program's icon. Where the windows' icon of that size is committed, it is that picture
// pixel for pixel; otherwise the four tiles show in their checker of blue and orange.
void expect_program_icon(const Entry& entry) {
    SCOPED_TRACE(entry.size);
    ASSERT_TRUE(entry.png.startsWith("\x89PNG\r\n\x1a\n")) << "not PNG data";
    const QImage image = QImage::fromData(entry.png, "PNG").convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(image.isNull()) << "the PNG does not decode";
    ASSERT_EQ(image.width(), entry.size);
    ASSERT_EQ(image.height(), entry.size);

    const char* committed = entry.size == 256  ? "icon.png"
                            : entry.size == 32 ? "icon_32.png"
                            : entry.size == 16 ? "icon_16.png"
                                               : nullptr;
    if (committed != nullptr) {
        const QImage window_icon = QImage(QStringLiteral(":/") + QString::fromLatin1(committed))
                                       .convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(image, window_icon) << "differs from " << committed;
        return;
    }
    const auto is_blue = [](QColor c) { return c.blue() > 150 && c.red() < 60; };
    const auto is_orange = [](QColor c) {
        return c.red() > 200 && c.green() > 100 && c.blue() < 80;
    };
    const int near = entry.size / 16;
    const int far = entry.size - 1 - entry.size / 16;
    EXPECT_TRUE(is_blue(image.pixelColor(near, near)));
    EXPECT_TRUE(is_orange(image.pixelColor(far, near)));
    EXPECT_TRUE(is_orange(image.pixelColor(near, far)));
    EXPECT_TRUE(is_blue(image.pixelColor(far, far)));
}

// ICO: a six-byte header (reserved 0, type 1 for an icon, the count), then one
// sixteen-byte record per image (width and height, where 0 means 256; no palette;
// planes; bits per pixel; the data's length and offset), all little-endian.
std::vector<Entry> ico_entries(const QByteArray& file) {
    std::vector<Entry> entries;
    EXPECT_GE(file.size(), 6);
    if (file.size() < 6) {
        return entries;
    }
    EXPECT_EQ(le16(file, 0), 0);
    EXPECT_EQ(le16(file, 2), 1);
    const int count = le16(file, 4);
    const qsizetype directory_end = 6 + 16 * qsizetype(count);
    EXPECT_LE(directory_end, file.size());
    if (directory_end > file.size()) {
        return entries;
    }
    std::vector<std::pair<qsizetype, qsizetype>> spans;  // each image's bytes
    for (int i = 0; i < count; ++i) {
        const qsizetype record = 6 + 16 * i;
        SCOPED_TRACE(i);
        const int width = quint8(file[record]) == 0 ? 256 : quint8(file[record]);
        const int height = quint8(file[record + 1]) == 0 ? 256 : quint8(file[record + 1]);
        EXPECT_EQ(width, height);
        EXPECT_EQ(file[record + 2], 0) << "palette colours";
        EXPECT_EQ(file[record + 3], 0) << "reserved";
        EXPECT_EQ(le16(file, record + 4), 1) << "colour planes";
        EXPECT_EQ(le16(file, record + 6), 32) << "bits per pixel";
        const qsizetype length = le32(file, record + 8);
        const qsizetype offset = le32(file, record + 12);
        EXPECT_GE(offset, directory_end);
        EXPECT_LE(offset + length, file.size());
        if (offset < directory_end || offset + length > file.size()) {
            return entries;
        }
        entries.push_back({width, file.mid(offset, length)});
        spans.emplace_back(offset, offset + length);
    }
    std::sort(spans.begin(), spans.end());
    for (std::size_t i = 1; i < spans.size(); ++i) {
        EXPECT_LE(spans[i - 1].second, spans[i].first) << "two images share bytes";
    }
    return entries;
}

// ICNS: "icns" and the file's length, then entries of a four-character type, a length
// that counts the entry's own eight-byte header, and the data; all big-endian. The type
// names the picture's size in pixels.
int icns_type_size(const QByteArray& type) {
    struct Type {
        const char* name;
        int size;
    };
    static const Type types[] = {
        {"icp4", 16},  {"icp5", 32},  {"ic11", 32},  {"icp6", 64},  {"ic12", 64},   {"ic07", 128},
        {"ic08", 256}, {"ic13", 256}, {"ic09", 512}, {"ic14", 512}, {"ic10", 1024},
    };
    for (const Type& t : types) {
        if (type == t.name) {
            return t.size;
        }
    }
    return 0;
}

std::vector<Entry> icns_entries(const QByteArray& file, std::set<QByteArray>& types) {
    std::vector<Entry> entries;
    EXPECT_GE(file.size(), 8);
    if (file.size() < 8) {
        return entries;
    }
    EXPECT_EQ(file.left(4), "icns");
    EXPECT_EQ(be32(file, 4), file.size()) << "the header's length";
    qsizetype at = 8;
    while (at + 8 <= file.size()) {
        const QByteArray type = file.mid(at, 4);
        const quint32 length = be32(file, at + 4);
        SCOPED_TRACE(type.toStdString());
        EXPECT_TRUE(types.insert(type).second) << "type given twice";
        const int size = icns_type_size(type);
        EXPECT_NE(size, 0) << "a type no PNG picture is stored under";
        EXPECT_GT(length, 8u);
        EXPECT_LE(at + qsizetype(length), file.size());
        if (length <= 8 || at + qsizetype(length) > file.size()) {
            return entries;
        }
        entries.push_back({size, file.mid(at + 8, length - 8)});
        at += length;
    }
    EXPECT_EQ(at, file.size()) << "bytes after the last entry";
    return entries;
}

std::set<int> sizes_of(const std::vector<Entry>& entries) {
    std::set<int> sizes;
    for (const Entry& entry : entries) {
        sizes.insert(entry.size);
    }
    return sizes;
}

TEST(IconFiles, WindowsIconHoldsTheProgramsIconAtTheSizesExplorerUses) {
    const std::vector<Entry> entries = ico_entries(read_asset("icon.ico"));
    const std::set<int> sizes = sizes_of(entries);
    EXPECT_EQ(sizes.size(), entries.size()) << "a size given twice";
    for (const int size : {16, 24, 32, 48, 256}) {
        EXPECT_TRUE(sizes.count(size)) << size;
    }
    for (const Entry& entry : entries) {
        expect_program_icon(entry);
    }
}

TEST(IconFiles, MacIconHoldsTheProgramsIconAtEveryScaleFinderUses) {
    std::set<QByteArray> types;
    const std::vector<Entry> entries = icns_entries(read_asset("icon.icns"), types);
    // 16 to 512 points at one scale, and each of 16 to 256 at twice the pixels.
    for (const char* type :
         {"icp4", "icp5", "ic07", "ic08", "ic09", "ic11", "ic12", "ic13", "ic14"}) {
        EXPECT_TRUE(types.count(type)) << type;
    }
    for (const Entry& entry : entries) {
        expect_program_icon(entry);
    }
}

TEST(IconFiles, WindowsResourceScriptNamesTheIconFileBesideIt) {
    // IDI_ICON1 ICON "<file>": the resource compiler looks for the file beside the script.
    const QString script = QString::fromLatin1(read_asset("icon.rc"));
    const QRegularExpression icon(
        QString::fromLatin1("^\\s*IDI_ICON1\\s+ICON\\s+\"([^\"]+)\"\\s*$"),
        QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = icon.match(script);
    ASSERT_TRUE(match.hasMatch()) << script.toStdString();
    EXPECT_EQ(match.captured(1), QStringLiteral("icon.ico")) << "the file tested above";
}

}  // namespace
