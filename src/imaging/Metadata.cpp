#include "Metadata.h"

#include "FileBytes.h"
#include "MetadataScan.h"
#include "codecs/Isolated.h"

#include <QtEndian>

namespace imaging {
namespace {

// A block as the child process hands it back: the length of the reason, the reason in UTF-8,
// then the bytes.
QByteArray packed(const MetadataBlock& block) {
    const QByteArray reason = block.notCarried.toUtf8();
    QByteArray length(4, Qt::Uninitialized);
    qToLittleEndian<quint32>(quint32(reason.size()), length.data());
    return length + reason + block.bytes;
}

MetadataBlock unpacked(const QByteArray& bytes) {
    const qint64 length =
        bytes.size() < 4 ? -1 : qint64(qFromLittleEndian<quint32>(bytes.constData()));
    if (length < 0 || length > bytes.size() - 4)
        return {{}, QStringLiteral("its metadata cannot be read")};
    return {bytes.mid(4 + length), QString::fromUtf8(bytes.mid(4, length))};
}

} // namespace

bool holdsMetadata(FileType type) {
    return type == FileType::Jpeg || type == FileType::Png || type == FileType::Tiff;
}

MetadataBlock prepareMetadata(const MetadataCarry& carry, FileType type, QSize size,
                              std::chrono::milliseconds deadline) {
    if (carry.source.isEmpty() || !holdsMetadata(type))
        return {};
    const FileBytes source(carry.source);
    if (!source.ok())
        return {{}, QStringLiteral("its metadata cannot be read: %1").arg(source.error())};
    // Most pictures without metadata are told by their headers alone, and cost no process.
    if (!scanMetadata(source.view()).holdsAny)
        return {};
    const IsolatedResult result = runIsolated(
        [&] { return packed(metadataBlock(source.view(), type, size, carry.pixelsAsStored)); },
        deadline);
    if (!result.ok())
        return {{}, QStringLiteral("its metadata cannot be read: %1").arg(result.error)};
    return unpacked(result.bytes);
}

} // namespace imaging
