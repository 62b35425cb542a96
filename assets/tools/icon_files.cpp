// The program's icon as the desktops of Windows and macOS take it from the executable
// and the bundle: an ICO and an ICNS file around the same drawing as the windows' icon.
// Both formats allow PNG-compressed entries (ICO since Windows Vista, ICNS since
// macOS 10.7), so each entry is the PNG that draw_icon gives at its size.
#include <iterator>

#include <QtCore/QBuffer>
#include <QtCore/QtEndian>

#include "artwork.h"

namespace {

QByteArray png_bytes(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

void append_le16(QByteArray& out, quint16 value) {
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

void append_le32(QByteArray& out, quint32 value) {
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

void append_be32(QByteArray& out, quint32 value) {
    char bytes[4];
    qToBigEndian(value, bytes);
    out.append(bytes, 4);
}

}  // namespace

QByteArray draw_icon_ico() {
    // Explorer picks 16 and 32 for lists, 24 and 48 at other scales and views, 256 for
    // large tiles.
    const int sizes[] = {16, 24, 32, 48, 64, 256};
    const int count = int(std::size(sizes));
    QByteArray directory;
    append_le16(directory, 0);  // reserved
    append_le16(directory, 1);  // an icon, not a cursor
    append_le16(directory, quint16(count));
    QByteArray images;
    const int first_image = 6 + 16 * count;
    for (const int size : sizes) {
        const QByteArray png = png_bytes(draw_icon(size));
        // A width or height of 256 does not fit the byte and is written as 0.
        directory.append(char(size & 0xff));
        directory.append(char(size & 0xff));
        directory.append(char(0));   // no palette
        directory.append(char(0));   // reserved
        append_le16(directory, 1);   // colour planes
        append_le16(directory, 32);  // bits per pixel
        append_le32(directory, quint32(png.size()));
        append_le32(directory, quint32(first_image + images.size()));
        images += png;
    }
    return directory + images;
}

QByteArray draw_icon_icns() {
    // Each size under the type that names it, the Retina types (@2x of the size half as
    // large) beside the plain ones, so Finder and the Dock find an exact picture at
    // either scale.
    struct Entry {
        const char* type;
        int size;
    };
    const Entry entries[] = {
        {"icp4", 16},  {"icp5", 32},  {"ic11", 32},  {"icp6", 64},  {"ic12", 64},
        {"ic07", 128}, {"ic08", 256}, {"ic13", 256}, {"ic09", 512}, {"ic14", 512},
    };
    QByteArray body;
    for (const Entry& entry : entries) {
        const QByteArray png = png_bytes(draw_icon(entry.size));
        body.append(entry.type, 4);
        append_be32(body, quint32(8 + png.size()));  // the length counts its own header
        body += png;
    }
    QByteArray file("icns", 4);
    append_be32(file, quint32(8 + body.size()));
    return file + body;
}
