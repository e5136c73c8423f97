#pragma once

#include "ListeTriee.h"

#include <QString>

// A direct-access link is one line: the text under which it is listed, a tab, and its target,
// the full path of a picture file or of a folder (a folder's ends with "/"). A line without a
// tab is its own text and its own target.
namespace liens {

inline constexpr QChar kSeparateur = u'\t';
inline constexpr auto kFichier = "accesdirect.lumeo";

QString texte(const QString& ligne);
QString cible(const QString& ligne);
QString ligne(const QString& texte, const QString& cible);
// The line pointing at `chemin` instead, under the same text.
QString recible(const QString& ligne, const QString& chemin);

bool estDossier(const QString& cible);
// The folder a target opens: the target itself for a folder, else the part up to its last "/".
QString dossierDe(const QString& cible);

// The index of the first line whose target is `chemin`, both upper-cased by the locale's
// rules; -1 when there is none.
int ChercheCible(const ListeTriee& liste, const QString& chemin);

// The target "!" proposes: the shown picture, else the current folder ending with "/".
QString cibleProposee(const QString& imageAffichee, const QString& dossierCourant);

} // namespace liens
