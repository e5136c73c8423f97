#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <atomic>

// The content of a reference file, kept as the digest of each of its blocks so that the
// reference is read once however many candidates it is held against, and a candidate that
// differs early is left after its first different block. The digest (BLAKE2b, 256 bits) is
// collision-resistant: equal digests stand for equal bytes.
class ContenuReference {
public:
    explicit ContenuReference(const QString& chemin) : chemin_(chemin) {}

    // True when the file `chemin` holds exactly the reference's bytes. The reference is read on
    // the first call; false whenever either file cannot be read whole, or when `arret` is set
    // meanwhile (checked at each block, so that a search stops within a large file).
    bool identique(const QString& chemin, const std::atomic<bool>& arret);

    static constexpr qint64 kBloc = 256 * 1024;

private:
    QString chemin_;
    bool lue_ = false;
    bool lisible_ = false;
    qint64 taille_ = 0;
    QList<QByteArray> empreintes_;
};
