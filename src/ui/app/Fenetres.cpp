/*
 * Creates the windows that hang off the main window and wires them to it. The options window gets
 * the main window's indicator, session and folder chooser. The palette forwards its activation and
 * its help requests to the main window. The about box is bound to its menu item. All of them are
 * parented to the main window; the splash has none and is handed over to the main window. Captions
 * go only to the options, palette and about windows.
 */
#include "Fenetres.h"

#include "Relie.h"
#include "TAPropos.h"
#include "TMain.h"
#include "TfrmSplash.h"
#include "core/shell/TableLibelles.h"
#include "ui/acces/CommandesDossiers.h"
#include "ui/picture/CommandesEdition.h"
#include "ui/picture/TParamsI.h"
#include "ui/shell/TLangue.h"
#include "ui/shell/TOptions.h"

#include <QApplication>
#include <QCoreApplication>

void Fenetres::creeApresPrincipale(TMain* principale) {
    main = principale;
    principale->setFenetres(this);
    options = new TOptions(
        *principale, principale->indicateur(), principale->session(), *principale,
        [principale](const QString& depart) {
            return principale->commandesDossiers().montreChoix(depart);
        },
        main);
    paramsI = new TParamsI(main);
    QObject::connect(paramsI, &TParamsI::activee, main, [principale] { principale->commandesEdition().paletteActivee(); });
    QObject::connect(paramsI, &TParamsI::aideDemandee, main,
                     [principale](int sujet) { principale->AfficheAide(sujet); });
    langue = new TLangue(main);

    auto* splash = new TfrmSplash(QStringLiteral("Lumeo 6"));
    // repaint and processEvents make the splash visible at once, before any event loop runs.
    splash->show();
    splash->repaint();
    QApplication::processEvents();
    principale->setSplash(splash);

    aPropos = new TAPropos(main);
    aPropos->hide();
    // The about box, unless an operation runs: the title and the executable, then modal.
    relie(main, {"Apropos1"}, aPropos, [principale, boite = aPropos] {
        if (principale->indicateur().occupe())
            return;
        boite->prepare(principale->indicateur().Titre(), QCoreApplication::applicationFilePath());
        boite->exec();
    });
}

// The language window takes no captions here.
void Fenetres::poseLibelles(const TableLibelles& libelles) {
    // Each window with captions from the table puts them here.
    options->poseLibelles(libelles);
    paramsI->poseLibelles(libelles);
    aPropos->poseLibelles(libelles);
}
