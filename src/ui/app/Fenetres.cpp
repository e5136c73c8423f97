#include "Fenetres.h"

#include "TMain.h"
#include "TfrmSplash.h"
#include "core/shell/TableLibelles.h"
#include "ui/acces/CommandesDossiers.h"
#include "ui/picture/CommandesEdition.h"
#include "ui/picture/TParamsI.h"
#include "ui/shell/TLangue.h"
#include "ui/shell/TOptions.h"

#include <QApplication>
#include <QDialog>

namespace {

QDialog* fenetre(const char* nom, const QString& titre, QWidget* parent) {
    auto* d = new QDialog(parent);
    d->setObjectName(QString::fromLatin1(nom));
    d->setWindowTitle(titre);
    d->hide();
    return d;
}

} // namespace

void Fenetres::creeApresPrincipale(TMain* principale) {
    main = principale;
    principale->setFenetres(this);
    options = new TOptions(
        *principale, principale->indicateur(), principale->session(), *principale,
        [principale](const QString& depart) {
            return principale->commandesDossiers().montreChoix(depart);
        },
        main);
    ecrPapierPeint = fenetre("TEcrPappeint", QStringLiteral("Papier peint"), main);
    resize = fenetre("TfResize", QStringLiteral("Redimensionner"), main);
    paramsI = new TParamsI(main);
    QObject::connect(paramsI, &TParamsI::activee, main, [principale] { principale->commandesEdition().paletteActivee(); });
    QObject::connect(paramsI, &TParamsI::aideDemandee, main,
                     [principale](int sujet) { principale->AfficheAide(sujet); });
    gifAni = fenetre("TGIFAni", QString(), main);
    langue = new TLangue(main);
    idents = fenetre("TIdents", QStringLiteral("Recherche identiques"), main);
    video = fenetre("TFVideo", QStringLiteral("Capture vidéo"), main);

    auto* splash = new TfrmSplash(QStringLiteral("Lumeo 6"));
    splash->show();
    splash->repaint();
    QApplication::processEvents();
    principale->setSplash(splash);

    aPropos = fenetre("TAPropos", QStringLiteral("A propos"), main);
}

void Fenetres::poseLibelles(const TableLibelles& libelles) {
    // Each window with captions from the table puts them here.
    options->poseLibelles(libelles);
    paramsI->poseLibelles(libelles);
}
