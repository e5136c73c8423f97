#include "MetadonneesNonGardees.h"

#include <QMutexLocker>

void MetadonneesNonGardees::ajoute(const QString& raison) {
    if (raison.isEmpty())
        return;
    const QMutexLocker garde(&verrou_);
    raisons_.append(raison);
}

QString MetadonneesNonGardees::message(const QString& libelle) const {
    const QMutexLocker garde(&verrou_);
    if (raisons_.isEmpty())
        return {};
    const QString compte = raisons_.size() > 1 ? QStringLiteral(" (%1)").arg(raisons_.size()) : QString();
    return libelle + compte + QStringLiteral(" : ") + raisons_.first();
}
