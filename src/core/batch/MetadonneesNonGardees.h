#pragma once

#include <QList>
#include <QMutex>
#include <QPair>
#include <QString>
#include <QStringList>

// Why pictures were written without their source's metadata, gathered from the threads of a
// run (or from one save), for the message bar: the picture itself was written, so this is
// told, not asked.
class MetadonneesNonGardees {
public:
    // Safe from any thread; an empty reason is no reason. `source` names the picture of a run
    // whose reason it is.
    void ajoute(const QString& raison) { ajoute(QString(), raison); }
    void ajoute(const QString& source, const QString& raison);
    // Once a run ends: a picture made but never named as its output (its rename failed, or it
    // came after a failure) was not written at all, and its reason goes.
    void gardeSeulement(const QStringList& sourcesEcrites);

    // The message-bar text: `libelle`, then the first reason, with the count when there are
    // several. Empty when every picture kept its metadata.
    QString message(const QString& libelle) const;

private:
    mutable QMutex verrou_;
    QList<QPair<QString, QString>> raisons_; // source, reason
};
