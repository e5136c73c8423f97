#pragma once

#include "ContexteCommandes.h"
#include "core/batch/MetadonneesNonGardees.h"

// Tells on the message bar why saved pictures went without their metadata, if any did; the
// bar keeps its text otherwise.
inline void signaleMetadonnees(ContexteCommandes& contexte, const MetadonneesNonGardees& nonGardees) {
    if (const QString message = nonGardees.message(contexte.Libelle(482)); !message.isEmpty())
        contexte.afficheMessage(message);
}
