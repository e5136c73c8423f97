#pragma once

#include "GardeOccupation.h"
#include "core/shell/EtatCommandes.h"

#include "imaging/codecs/Decoding.h"

#include <QMap>
#include <QString>
#include <QStringList>

class Invite;
class ListeLiens;
class PictureView;
class TParamsI;
struct ImageAffichee;
class QWidget;
struct Parametres;
namespace imaging {
class PictureEditor;
}

// What a feature of the main window (a group of commands with their buttons and menu items)
// may ask of the window. The window implements it; a feature holds nothing else of it, so what
// a feature touches is written here.
class ContexteCommandes {
public:
    virtual ~ContexteCommandes() = default;

    // The window, where a feature finds its controls by objectName.
    virtual QWidget& fenetre() = 0;

    // The list: the current folder, the selection, reading it again, giving it the focus.
    virtual QString RepCourant() const = 0;
    virtual int NbSelectionnes() const = 0;
    // Every selected entry but the focused one loses its selection.
    virtual void gardeSeulementCourant() = 0;
    // Automatic display ("Activée") is on: a focused entry is shown.
    virtual bool visuAuto() const = 0;
    // The program the Edit command uses; empty when none is known.
    virtual QString editeurCourant() const = 0;
    // The name of the focused entry; empty when none.
    virtual QString nomCourant() const = 0;
    // The names of the selected entries, in list order.
    virtual QStringList nomsSelectionnes() const = 0;
    // The names of every entry, in list order.
    virtual QStringList nomsListe() const = 0;
    virtual void ActuListe() = 0;
    virtual void FocusListe() = 0;
    // Opens `dossier` in the folder and file lists (after the save-first check); false, with
    // nothing changed, when it cannot be entered or the check stopped it.
    virtual bool ouvreDossierListe(const QString& dossier) = 0;
    // The folder pane's "Rétro" tab (the drive and folder lists) in front.
    virtual void montreDossiers() = 0;
    // Opens `dossier` (ending with "/") in the list with every picture type listed, then, when
    // `nom` is given, selects that file (the same name in another case when the exact one is
    // missing) and shows it when automatic display is on; a file that does not exist says
    // "Erreur -  fichier non trouvé" in the message bar. False, with nothing changed, when the
    // folder cannot be entered.
    virtual bool ouvreCible(const QString& dossier, const QString& nom) = 0;
    // The "Liste" tab in front, the HTML viewer behind the other panes, the focus on the list.
    virtual void revientALaListe() = 0;
    // The file-type list's entries as name filters ("description (*.jpg *.png)").
    virtual QStringList filtresImages() const = 0;
    // Sends files to the trash after the question naming them, their links with them; false
    // when nothing was attempted (declined, or a list beyond the limit).
    virtual bool SupprimeFichiers(const QStringList& chemins) = 0;
    // The direct-access links, which file operations keep in step with the files.
    virtual ListeLiens& liens() = 0;
    // The destination chooser under the caption `titre`: the folder chosen, ending with "/",
    // or empty when cancelled.
    virtual QString ChoixDestination(const QString& titre) = 0;
    // The folder last chosen there (empty before the first choice).
    virtual const QString& derniereDestination() const = 0;
    // The last folder visited on each mounted volume, by the volume's root ("" when none yet).
    virtual QMap<QString, QString>& RepDisk() = 0;

    // The busy indicator: whether an operation runs, and holding it for one.
    virtual bool occupe() const = 0;
    virtual GardeOccupation occupation() = 0;

    // Words: labels, messages and questions, the message bar.
    virtual QString Libelle(int n) const = 0;
    virtual int BoiteMessage(const QString& code, int n, int genre) = 0;
    virtual void afficheMessage(const QString& texte) = 0;
    // The program's title, which the message bar shows at rest.
    virtual QString Titre() const = 0;
    // The plain box: the text, OK, the program's title.
    virtual void MessageSimple(const QString& texte) = 0;
    virtual void AfficheAide(int sujet) = 0;
    virtual Invite& invite() = 0;

    // The shown picture: its view, its editor at full size, and what the window knows of it.
    virtual PictureView& vue() = 0;
    virtual imaging::PictureEditor& editeur() = 0;
    virtual ImageAffichee& image() = 0;
    // The information panel read again from the file.
    virtual void InfosImage() = 0;
    // The view's picture changed: the zoom filter and the detailed load follow.
    virtual void rafraichitVue() = 0;
    // Back to the view the display-mode option asks for.
    virtual void AjusteVue() = 0;
    // The picture area in its own colour, as the options set it.
    virtual void appliqueCouleurImage(int couleur) = 0;
    // Shows the next (or previous) entry of the list.
    virtual void avance(bool suivante) = 0;

    // What decides the enabled commands, and applying that rule after a change of it.
    virtual SituationCommandes situation() const = 0;
    virtual void appliqueEtatCommandes() = 0;
    // The window is closing: nothing is shown again.
    virtual bool Fermeture() const = 0;
    // Progress of a load or a write on the busy indicator, keeping the window painted.
    virtual imaging::ProgressCallback progression() = 0;
    // The save-parameter palette, when it exists.
    virtual TParamsI* palette() = 0;
    // Makes the editor hold the shown file at full size; false when it cannot be loaded.
    virtual bool assureImageComplete() = 0;
    // After an edit by the editor: shown and counted.
    virtual void editionFaite() = 0;
    // The save-first check before leaving the picture; false when the command must stop.
    virtual bool ControleModif() = 0;
    // The modified look and the command lock follow the count of edits.
    virtual void EtatModif() = 0;
    // Loads the full picture when the zoom shows more than the fitted load gave.
    virtual void chargeDetail() = 0;
    // The full-screen viewer on the focused picture (with its own guards).
    virtual void ouvrePleinEcran() = 0;
    // Writes the shown picture, with its edits, under a name the user gives in the converter;
    // true when it was written.
    virtual bool enregistreSous() = 0;

    // The program's folder, ending with "/": the link and favourites files live there.
    virtual QString dossierProgramme() const = 0;
    // The settings of the run, and the zoom filter of the options.
    virtual Parametres& parametres() = 0;
    virtual int filtreZoom() const = 0;

    // Starts another program with its arguments, never through a shell; an empty text when it
    // started, else the system's reason.
    virtual QString lanceProgramme(const QString& programme, const QStringList& arguments) = 0;
};
