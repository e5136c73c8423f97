/*
 * The palette is null until the windows are linked. Launching without a launcher returns a reason
 * instead of starting anything.
 */
#include "SessionFenetre.h"

#include "Fenetres.h"

TParamsI* SessionFenetre::palette() {
    return fenetres_ ? fenetres_->paramsI : nullptr;
}

QString SessionFenetre::lanceProgramme(const QString& programme, const QStringList& arguments) {
    if (!env_.lanceProgramme)
        return QStringLiteral("aucun moyen de lancer un programme");
    return env_.lanceProgramme(programme, arguments);
}
