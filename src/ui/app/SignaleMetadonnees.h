#pragma once

#include "core/batch/MetadonneesNonGardees.h"
#include "ui/services/Occupation.h"
#include "ui/services/Paroles.h"

// Tells on the message bar why saved pictures went without their metadata, if any did; the
// bar keeps its text otherwise.
inline void signaleMetadonnees(Paroles& paroles, Occupation& occupation,
                               const MetadonneesNonGardees& nonGardees) {
    if (const QString message = nonGardees.message(paroles.Libelle(482)); !message.isEmpty())
        occupation.afficheMessage(message);
}
