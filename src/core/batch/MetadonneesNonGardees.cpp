/*
 * Collects (source, reason) pairs under a mutex from worker threads, drops those whose picture
 * never took its name, and builds one message-bar line from what is left.
 */
#include "MetadonneesNonGardees.h"

#include <QMutexLocker>
#include <QSet>

void MetadonneesNonGardees::ajoute(const QString& source, const QString& raison) {
    if (raison.isEmpty())
        return;
    const QMutexLocker garde(&verrou_);
    raisons_.append({source, raison});
}

void MetadonneesNonGardees::gardeSeulement(const QStringList& sourcesEcrites) {
    const QSet<QString> ecrites(sourcesEcrites.begin(), sourcesEcrites.end());
    const QMutexLocker garde(&verrou_);
    raisons_.removeIf([&](const QPair<QString, QString>& r) { return !ecrites.contains(r.first); });
}

QString MetadonneesNonGardees::message(const QString& libelle) const {
    const QMutexLocker garde(&verrou_);
    if (raisons_.isEmpty())
        return {};
    // With three reasons the text is libelle + " (3) : " + the first reason; a single reason shows
    // no count.
    const QString compte = raisons_.size() > 1 ? QStringLiteral(" (%1)").arg(raisons_.size()) : QString();
    return libelle + compte + QStringLiteral(" : ") + raisons_.first().second;
}
