#pragma once

#include <QMutex>
#include <QString>
#include <QStringList>

// Why pictures were written without their source's metadata, gathered from the threads of a
// run (or from one save), for the message bar: the picture itself was written, so this is
// told, not asked.
class MetadonneesNonGardees {
public:
    // Safe from any thread; an empty reason is no reason.
    void ajoute(const QString& raison);

    // The message-bar text: `libelle`, then the first reason, with the count when there are
    // several. Empty when every picture kept its metadata.
    QString message(const QString& libelle) const;

private:
    mutable QMutex verrou_;
    QStringList raisons_;
};
