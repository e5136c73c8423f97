#include "EtatCommandes.h"

#include <initializer_list>

namespace {

// Zooming the shown picture by steps.
constexpr const char* Zoom[] = {"ZoomIn", "ZoomOut"};
// Acting on the shown picture.
constexpr const char* Affichage[] = {"btCentre", "SauveSous"};
// Changing the shown picture: only for formats that may be edited.
constexpr const char* Edition[] = {"Ajustements", "Effets", "redim", "redim169", "redim43", "Crop"};
// Acting on the selected files, or leaving the shown picture for another entry.
constexpr const char* Fichiers[] = {
    "DF_Debut",  "DF_Precedent", "DF_Suivant", "DF_Fin",   "CopieFic", "DeplFic",
    "renom",     "DupliFic",     "PresPapFic", "Edite",    "Poubelle", "PleinEcran",
    "EditeAvec", "Convertir",    "Imprime",    "miniatur", "Fichier",  "Papierpeint1"};
// The picture's pop-up menu: the edit and save items, for formats that may be edited.
constexpr const char* EditionMenu[] = {"Crop1", "Ajustements1", "Effets1", "redim1", "SauverImage1"};
// Commands that need no shown file but would leave the picture or the folder.
constexpr const char* SansFichier[] = {"btSanner",     "btCrePressPap", "SpeedButton2", "BtDestin",
                                       "Lecteurs",     "Dossiers",      "Arbre",        "Menu1",
                                       "Ouvririmage1", "Capturevido1"};
// The direct-access links: opening one asks first to save an edited picture, as leaving it by
// any other way does, so only a running operation holds them.
constexpr const char* Liens[] = {"AccesDirect", "SpeedButton1", "SpeedButton4"};
// The picture searches: going to a result asks first to save an edited picture, and deleting
// one asks its own question, so only a running operation holds them.
constexpr const char* Recherches[] = {"Rechercheidentiques1", "Recherchesurnom1"};
// Commands that stay available whatever the state: their handlers wait for a running operation
// themselves (the 1:1 zoom, saving and stepping, the palette, the modification lock, the case
// of names, whose menu is held by its own rule).
constexpr const char* Toujours[] = {"TailleOrigine",   "SpinButton1Bas", "SpinButton1Haut", "secu",
                                    "Paramresimages1", "minuscules1",    "NOMENMAJUSCULES1"};

// Each command's other controls (its menu item, its pop-up twin), which follow the control
// that names the command.
struct Jumeaux {
    const char* commande;
    std::initializer_list<const char*> controles;
};
const Jumeaux kJumeaux[] = {
    {"CopieFic", {"CopierFic", "PMCopier"}},
    {"DeplFic", {"DeplaceFic", "PMDeplacer"}},
    {"renom", {"RenommerFic", "PMRenommer"}},
    {"DupliFic", {"Dupliquer1", "Dupliq"}},
    {"PresPapFic", {"Copier1", "Copier2"}},
    {"Poubelle", {"SupprimerFic", "PMSupprimer"}},
    {"EditeAvec", {"Editeravec1", "Editeravec2"}},
    {"btCentre", {"btCentre1", "PleinEcran1"}},
    {"ZoomIn", {"ZoomIn1"}},
    {"ZoomOut", {"ZoomOut1"}},
    {"SauveSous", {"SauveSous1"}},
    {"TailleOrigine", {"TailleOrigine1"}},
    {"SpinButton1Bas", {"Sauvesuiv1"}},
    {"SpinButton1Haut", {"SauvPrec1"}},
    {"Paramresimages1", {"Paramresimages2"}},
    {"Imprime", {"Imprimer1"}},
    {"btSanner", {"Scanner"}},
};

} // namespace

QMap<QString, bool> etatCommandes(const SituationCommandes& s) {
    QMap<QString, bool> etat;
    const auto pose = [&](const auto& noms, bool actif) {
        for (const char* nom : noms)
            etat.insert(QString::fromLatin1(nom), actif);
    };
    // While an operation runs, every handler would refuse anyway: nothing invites a press.
    const bool libre = !s.occupe && !s.verrou();
    const bool actives = s.commandesActives && !s.occupe;

    // The zoom buttons stay as they are: one held down repeats its step, and a detailed load
    // that a step starts must not release it (a disabled button lets go).
    pose(Zoom, s.commandesActives);
    etat.insert(QStringLiteral("reducimage"), s.commandesActives); // the view takes the mouse
    pose(Affichage, actives);
    pose(Edition, actives && s.modifiable);
    pose(Fichiers, actives && libre);
    etat.insert(QStringLiteral("DF_selectionne"),
                actives && libre && s.onglet == SituationCommandes::Liste);
    pose(SansFichier, libre);
    pose(Liens, !s.occupe);
    pose(Recherches, !s.occupe);
    // The mask and the filter would re-read the list under the edited picture.
    etat.insert(QStringLiteral("selfics"), !s.occupe && s.nbModifs == 0);
    etat.insert(QStringLiteral("FilterComboBox1"), libre && s.nbModifs == 0);
    // Saving in place: a modified picture that may be written back, or a save the user asked
    // for by hand (the writer still refuses what it cannot write).
    etat.insert(QStringLiteral("SauverImage"),
                actives && (s.sauvegardeDemandee ||
                            (s.nbModifs > 0 && !s.lectureSeule && s.modifiable)));
    pose(EditionMenu, s.modifiable);
    // The commands of one kind of file, and the external editor when one is known. Renaming a
    // JPEG and running the editor act on files like the file commands, so they wait and lock
    // with them.
    const bool fichiers = actives && libre;
    etat.insert(QStringLiteral("jpegjpg1"),
                fichiers && s.extension.contains(QLatin1String("JPEG")));
    etat.insert(QStringLiteral("VoiranimationGIF"), s.extension.contains(QLatin1String("GIF")));
    pose(std::initializer_list<const char*>{"PMExecuter", "ExecuterFic"},
         fichiers && s.commandeEdition);
    // The mouse's zoom modes: none while cropping; moving only once the view is zoomed.
    etat.insert(QStringLiteral("CurZoom"), !s.rognage);
    etat.insert(QStringLiteral("CurZoom_d"), !s.rognage && s.vueZoomee);
    etat.insert(QStringLiteral("Crerimageavecpressepapier1"), s.pressePapierImage);
    etat.insert(QStringLiteral("Recherchevisuelle1"), s.nbFichiers > 0);
    pose(Toujours, true);
    for (const Jumeaux& j : kJumeaux)
        pose(j.controles, etat.value(QString::fromLatin1(j.commande)));
    return etat;
}

bool ouvrePopupImage(const SituationCommandes& s) {
    return s.commandesActives;
}

bool ouvrePopupFichiers(const SituationCommandes& s) {
    return s.commandesActives && !s.verrou();
}
