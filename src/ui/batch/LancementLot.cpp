/*
 * Runs a batch with as many workers as idealThreadCount. For each entry the fabrique writes one
 * output, hands every picture it loads to a DernierApercu that the dialog's ports read on the
 * window's thread, and sets any reason the source's metadata was lost. Afterwards the label names
 * the last entry's target, and only the sources actually written are reported.
 */
#include "LancementLot.h"

#include "ApercuImage.h"
#include "PortsLotDialogue.h"
#include "core/batch/MetadonneesNonGardees.h"
#include "ui/app/SignaleMetadonnees.h"
#include "ui/fichiers/PortsFenetre.h"

#include <QLabel>
#include <QThread>

LotImages::Bilan lanceLot(const FenetreLot& fenetre, const QList<LotImages::Entree>& entrees,
                          bool forceRemplacement, const bool& arret,
                          const FabriqueImage& fabrique) {
    // Sized to the preview's viewport at the start, so deposited pictures already fit it.
    DernierApercu dernier(fenetre.apercu.viewport()->size());
    PortsFenetre questions(fenetre.paroles, fenetre.occupation, fenetre.session, fenetre.remplace,
                           nullptr, entrees.size());
    PortsLotDialogue ports(fenetre.liste, fenetre.apercu, dernier, arret);
    MetadonneesNonGardees nonGardees;
    const auto charge = [&dernier](const QImage& image) { dernier.depose(image); };
    const LotImages::Bilan bilan = LotImages(questions, ports, QThread::idealThreadCount())
                                       .execute(entrees, forceRemplacement,
                                                [&](const QString& source, const QString& fichier) {
                                                    QString raison;
                                                    const QString echec =
                                                        fabrique(source, fichier, charge, &raison);
                                                    // Every source is recorded with the reason the
                                                    // fabrique set, whether it failed or not; the list
                                                    // is narrowed after the run.
                                                    nonGardees.ajoute(source, raison);
                                                    return echec;
                                                });
    // Guarded because last() needs a non-empty list.
    if (!entrees.isEmpty())
        fenetre.nom.setText(entrees.last().cible);
    // Drops failed sources so the report covers written pictures only.
    nonGardees.gardeSeulement(bilan.sourcesEcrites);
    signaleMetadonnees(fenetre.paroles, fenetre.occupation, nonGardees);
    return bilan;
}
