/*
 * Reports a batch refusal as one box for one label, one joined message for several, nothing for
 * none.
 */
#include "AppliqueForme.h"

#include "core/batch/RefusLot.h"
#include "ui/services/Paroles.h"

#include <QStringList>
#include <QWidget>

void ditRefus(Paroles& paroles, const RefusLot& refus, QWidget& destination) {
    if (refus.libelles.size() == 1) {
        paroles.BoiteMessage(QStringLiteral("M"), refus.libelles.first(), 3);
    } else if (!refus.libelles.isEmpty()) {
        QStringList lignes;
        for (int n : refus.libelles)
            lignes.append(paroles.Libelle(n));
        // Several labels become one message, one line each.
        paroles.MessageSimple(lignes.join(u'\r'));
    }
    // Focus moves only when the refusal says the destination is at fault.
    if (refus.versDestination)
        destination.setFocus();
}
