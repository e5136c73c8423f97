#include "Relie.h"

QObject* controleNomme(QObject* racine, const QString& nom) {
    if (racine->objectName() == nom)
        return racine;
    QObject* controle = racine->findChild<QObject*>(nom);
    if (!controle)
        qFatal("no control named %s in %s", qPrintable(nom), qPrintable(racine->objectName()));
    return controle;
}
