/*
 * Merges the first two directories of a classic TIFF file into one, the metadata directory at the
 * start and the picture's directory linked after it. Both are read by tag, the picture's entries
 * win on shared tags, and the joined directory is appended at the file's end and made its first.
 * Numbers keeps the file and its byte order for every read and write.
 */
#include "TiffJoin.h"

#include <QtEndian>

#include <map>

namespace imaging {
namespace {

// Reads and writes the file's numbers in its own byte order.
struct Numbers {
    QIODevice& file;
    bool little;

    QByteArray read(qint64 at, qint64 size) const {
        return file.seek(at) ? file.read(size) : QByteArray();
    }
    // Any size other than 2 is read as 4 bytes; the caller must have read enough bytes.
    quint32 number(const QByteArray& bytes, qsizetype at, int size) const {
        if (size == 2)
            return little ? qFromLittleEndian<quint16>(bytes.constData() + at)
                          : qFromBigEndian<quint16>(bytes.constData() + at);
        return little ? qFromLittleEndian<quint32>(bytes.constData() + at)
                      : qFromBigEndian<quint32>(bytes.constData() + at);
    }
    QByteArray bytes(quint32 value, int size) const {
        QByteArray out(size, Qt::Uninitialized);
        if (size == 2 && little)
            qToLittleEndian<quint16>(quint16(value), out.data());
        else if (size == 2)
            qToBigEndian<quint16>(quint16(value), out.data());
        else if (little)
            qToLittleEndian<quint32>(value, out.data());
        else
            qToBigEndian<quint32>(value, out.data());
        return out;
    }
};

// The 12-byte entries of the directory at `at`, by tag, and the next directory's offset.
bool readDirectory(const Numbers& n, quint32 at, std::map<quint16, QByteArray>& entries,
                   quint32& next) {
    const QByteArray count = n.read(at, 2);
    if (count.size() != 2)
        return false;
    // Each entry is 12 bytes, so 15 entries make a 180-byte table, read together with the 4-byte
    // next offset after it.
    const qint64 size = qint64(n.number(count, 0, 2)) * 12;
    const QByteArray table = n.read(qint64(at) + 2, size + 4);
    if (table.size() != size + 4)
        return false;
    for (qint64 i = 0; i < size; i += 12)
        entries[quint16(n.number(table, i, 2))] = table.mid(i, 12);
    next = n.number(table, size, 4);
    return true;
}

} // namespace

QString joinFirstDirectories(QIODevice& file) {
    const QByteArray header = file.seek(0) ? file.read(8) : QByteArray();
    if (header.size() != 8)
        return file.errorString();
    // "II" means little-endian; anything else is taken as big-endian.
    const Numbers n{file, header.startsWith("II")};
    std::map<quint16, QByteArray> entries;
    quint32 second = 0, after = 0;
    // A metadata directory with no next directory leaves no picture to join.
    if (!readDirectory(n, n.number(header, 4, 4), entries, second) || second == 0)
        return QStringLiteral("the metadata directory cannot be read back");
    std::map<quint16, QByteArray> picture;
    if (!readDirectory(n, second, picture, after))
        return QStringLiteral("the picture's directory cannot be read back");
    for (auto& [tag, entry] : picture)
        entries[tag] = entry;

    QByteArray directory = n.bytes(quint32(entries.size()), 2);
    for (const auto& [tag, entry] : entries)
        directory += entry;
    directory += n.bytes(0, 4);
    // A directory starts on a word boundary.
    qint64 at = file.size();
    if (at % 2 != 0 && !(file.seek(at) && file.write("\0", 1) == 1))
        return file.errorString();
    // For a 1001-byte file, a pad byte is written and the directory goes at 1002.
    at += at % 2;
    if (at > 0xFFFFFFFFLL - directory.size())
        return QStringLiteral("the file is too large for TIFF");
    if (!file.seek(at) || file.write(directory) != directory.size())
        return file.errorString();
    // The old directories stay in the file, so entries pointing at their values remain valid.
    if (!file.seek(4) || file.write(n.bytes(quint32(at), 4)) != 4)
        return file.errorString();
    return {};
}

} // namespace imaging
