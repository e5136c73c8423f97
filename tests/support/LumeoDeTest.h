#pragma once

// A whole program for a window test: a program folder with the real French language file, its
// own data and temporary folders, settings in memory and scripted answers.
#include "support/FichiersTest.h"
#include "support/InviteFichiersScriptee.h"
#include "support/InviteScriptee.h"
#include "support/StockageMemoire.h"
#include "ui/app/Fenetres.h"
#include "ui/app/TMain.h"
#include "ui/shell/InviteFichiersFenetres.h"

#include <QFile>
#include <QTemporaryDir>

#include <memory>

class LumeoDeTest {
public:
    QTemporaryDir racine;
    InviteScriptee invite;
    InviteFichiersScriptee fichiers;     // the file questions; some may go to the real dialogs
    StockageMemoire* stockage = nullptr; // owned by the main window
    std::unique_ptr<TMain> principale;
    Fenetres fenetres;
    QMap<QString, QString> reglagesInitiaux; // value name -> text, in the label section
    QList<QStringList> programmesLances;     // program then arguments, for each start
    bool lancementReel = false;              // the programs recorded are also started
    Invite* inviteReelle = nullptr;          // the question seam instead of `invite`
    FondEcran* fondEcran = nullptr;          // where the wallpaper goes; none: the desktop
    std::int64_t budgetAnnulations = imaging::UndoHistory::kDefaultBudget;
    // The view's picture comes off the window's thread, as in the program; otherwise each
    // click that shows an entry returns with its picture in the view.
    bool chargementEnFond = false;

    QString prog() const { return racine.path() + "/prog/"; }
    QString donnees() const { return racine.path() + "/donnees/"; }
    QString temporaire() const { return racine.path() + "/tmp/ilumeo"; }
    QString bureau() const { return racine.path() + "/Bureau"; }

    LumeoDeTest() {
        QDir().mkpath(prog());
        QDir().mkpath(donnees());
    }

    void copieLangueFrancaise() {
        QFile::copy(cheminLangueFrancaise(), prog() + QString::fromUtf8("français.lng"));
    }

    // Builds the windows as the program does, then shows the main window (start sequence).
    TMain* demarre(const QStringList& arguments = {}) {
        construit(arguments);
        principale->show();
        return principale.get();
    }

    // Builds the windows without showing the main window. The questions go to the scripted
    // answers unless `inviteReelle` names another seam (the real dialogs); the file questions
    // go to `fichiers`, which hands those a test drives itself to the program's dialogs.
    TMain* construit(const QStringList& arguments = {}) {
        Environnement env;
        env.dossierProgramme = prog();
        env.dossierDonnees = donnees();
        env.dossierTemporaire = temporaire();
        env.dossierBureau = bureau();
        env.arguments = arguments;
        env.invite = inviteReelle ? inviteReelle : &invite;
        env.inviteFichiers = &fichiers;
        env.fondEcran = fondEcran;
        env.budgetAnnulations = budgetAnnulations;
        env.vueAttendChargement = !chargementEnFond;
        env.lanceProgramme = [this](const QString& programme, const QStringList& args) {
            programmesLances.append(QStringList{programme} + args);
            return lancementReel ? lanceDetache(programme, args) : QString();
        };
        auto s = std::make_unique<StockageMemoire>();
        for (auto it = reglagesInitiaux.begin(); it != reglagesInitiaux.end(); ++it)
            s->valeurs.insert(QStringLiteral("Lumeo6/") + it.key(), it.value());
        stockage = s.get();
        env.stockage = std::move(s);
        principale = std::make_unique<TMain>(std::move(env));
        fichiers.fenetres = principale->findChild<InviteFichiersFenetres*>();
        fenetres.creeApresPrincipale(principale.get());
        return principale.get();
    }

    template <class T> T* controle(const char* nom) const {
        return principale->findChild<T*>(QString::fromLatin1(nom));
    }
};
