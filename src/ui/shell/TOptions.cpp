/*
 * Runs the general options dialog over a FormeOptions that holds the edited values and, through
 * souvenir(), the values as they were when opened. ouvre loads the main window's values and shows
 * them with the font and size signals blocked. While the dialog is open, font, size, colour and
 * tab-position changes go straight to the main window as a preview. done checks the copy folder
 * and the editor on OK, reads the controls back, saves and applies them; any other result restores
 * the previewed settings from souvenir(). The two path fields are also checked when focus leaves
 * them, through the event filter.
 */
#include "TOptions.h"

#include "core/picture/SourceNumerisation.h"
#include "core/shell/Invite.h"
#include "core/shell/Parametres.h"
#include "core/shell/Reglages.h"
#include "platform/LanceurBureau.h"
#include "platform/Numeriseur.h"
#include "ui/acquisition/TSourceNumerisation.h"
#include "ui/app/AttenteFil.h"
#include "ui/services/Occupation.h"
#include "ui/services/OptionsFenetre.h"
#include "ui/services/Paroles.h"
#include "ui/services/Session.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFocusEvent>
#include <QFontComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>

TOptions::TOptions(Paroles& paroles, Occupation& occupation, Session& session,
                   OptionsFenetre& fenetre, std::function<QString(const QString&)> choixDossier,
                   QWidget* parent)
    : QDialog(parent), paroles_(paroles), occupation_(occupation), session_(session),
      fenetre_(fenetre), choixDossier_(std::move(choixDossier)) {
    // construit sets every widget pointer and connection, so all of them exist before ouvre or any
    // handler runs.
    construit();
}

void TOptions::ouvre() {
    // forme_ must be opened before montreValeurs, which reads forme_.valeurs. The title is read
    // from the current captions on each opening.
    forme_.ouvre(fenetre_.valeursOptions());
    montreValeurs();
    setWindowTitle(paroles_.Libelle(113));
}

void TOptions::montrePremierOnglet() { onglets_->setCurrentIndex(0); }

void TOptions::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Each showing starts with the plain delegate. setChecked(false) emits toggled only when the
    // box was checked, so ActivePolicesClick is also called directly to be sure the delegate is
    // swapped.
    activePolices_->setChecked(false);
    ActivePolicesClick(false);
}

void TOptions::montreValeurs() {
    const ValeursOptions& v = forme_.valeurs;
    // Showing the current values must not preview them again on the main window.
    const QSignalBlocker bloquePolice(police_);
    const QSignalBlocker bloqueTaille(taille_);
    police_->setCurrentFont(QFont(v.police));
    // Recorded after setCurrentFont so that policeChoisie can tell a family the user picked from
    // the substitute the list showed for the stored one.
    policeMontree_ = police_->currentFont().family();
    taille_->setValue(v.taille);
    montreCouleur(v.coulImg);
    filtres_->setCurrentIndex(v.filtreZoom);
    repertoire_->setText(v.repertoire);
    editeur_->setText(v.editeur);
    forcEdit_->setChecked(v.forcEdit);
    // Overrides the enabled state that the textChanged connection set from editeur_ just above.
    forcEdit_->setEnabled(forme_.forcEditActif());
    desacTaille_->setChecked(v.desacTaille);
    filtresRedim_->setCurrentIndex(v.filtreRedim);
    turbo_->setChecked(v.turbo);
    triFicOuvert_->setChecked(v.triFicOuvert);
    // button() is null for an id outside the group, for example a stored 5 with two buttons; the
    // previously checked button then stays checked.
    if (auto* b = adaptimg_->button(v.adaptImg))
        b->setChecked(true);
    if (auto* b = triFicPosTab_->button(v.triFicPosTab))
        b->setChecked(true);
}

void TOptions::litControles() {
    ValeursOptions& v = forme_.valeurs;
    v.police = policeChoisie();
    v.taille = taille_->value();
    v.coulImg = couleurChoisie();
    v.filtreZoom = filtres_->currentIndex();
    v.repertoire = repertoire_->text();
    v.editeur = editeur_->text();
    v.forcEdit = forcEdit_->isChecked();
    v.desacTaille = desacTaille_->isChecked();
    v.filtreRedim = filtresRedim_->currentIndex();
    v.turbo = turbo_->isChecked();
    v.triFicOuvert = triFicOuvert_->isChecked();
    // checkedId is -1 when no button is checked; it is clamped to 0, the first choice.
    v.adaptImg = std::max(0, adaptimg_->checkedId());
    v.triFicPosTab = std::max(0, triFicPosTab_->checkedId());
}

int TOptions::couleurChoisie() const {
    const QVariant rgb = coulImg_->currentData();
    // An entry without data, such as the empty custom slot or "(Other...)", falls back to the
    // colour remembered at opening.
    return rgb.isValid() ? couleurDeRgb(rgb.toUInt()) : forme_.souvenir().coulImg;
}

void TOptions::montreCouleur(int couleur) {
    const unsigned int rgb = rgbDeCouleur(couleur);
    int index = coulImg_->findData(rgb);
    // remplitCouleurs ends the list with the custom slot and then "(Other...)", so count-2 is the
    // custom slot and count-1 is "(Other...)". With 10 named colours, count is 12 and the custom
    // slot is index 10.
    const int personnalisee = coulImg_->count() - 2;
    // A colour that is not among the named entries goes into the custom slot with a 16×12 swatch
    // and becomes the current entry.
    if (index < 0 || index == coulImg_->count() - 1) {
        QPixmap echantillon(16, 12);
        echantillon.fill(QColor::fromRgb(rgb));
        coulImg_->setItemIcon(personnalisee, QIcon(echantillon));
        coulImg_->setItemData(personnalisee, rgb);
        index = personnalisee;
    }
    coulImg_->setCurrentIndex(index);
    // Remembered so that a cancelled colour dialog, or a click on the empty custom slot, can go
    // back to this entry.
    indexCouleurPrecedent_ = index;
}

QString TOptions::policeChoisie() const {
    // The list shows the installed family that stands for a missing one (Arial is often
    // missing); the stored name stays as it was unless the user picks another family.
    const QString famille = police_->currentFont().family();
    return famille == policeMontree_ ? forme_.souvenir().police : famille;
}

void TOptions::PoliceClick() {
    // Runs on both font and size changes and also re-applies the chosen colour.
    fenetre_.appliquePoliceListes(policeChoisie(), taille_->value());
    fenetre_.appliqueCouleurImage(couleurChoisie());
}

void TOptions::CoulImgChange(int index) {
    if (index == coulImg_->count() - 1) { // "(Other...)"
        // The colour dialog starts from forme_.valeurs.coulImg, which holds the value loaded at
        // opening until OK reads the controls.
        const auto choisie = paroles_.invite().choisitCouleur(rgbDeCouleur(forme_.valeurs.coulImg));
        if (!choisie) {
            coulImg_->setCurrentIndex(indexCouleurPrecedent_);
            return;
        }
        montreCouleur(couleurDeRgb(*choisie));
    }
    // After a colour is chosen in the dialog, montreCouleur has already filled the custom slot.
    // Only an unfilled custom slot is rejected here.
    if (!coulImg_->currentData().isValid()) { // the empty custom entry
        coulImg_->setCurrentIndex(indexCouleurPrecedent_);
        return;
    }
    indexCouleurPrecedent_ = coulImg_->currentIndex();
    fenetre_.appliqueCouleurImage(couleurChoisie());
}

void TOptions::ActivePolicesClick(bool coche) {
    police_->setItemDelegate(coche ? delegueSesPolices_ : delegueSimple_);
}

void TOptions::TriFic_PosTabClick(int position) {
    fenetre_.appliquePositionOnglets(position);
}

// On a rejected folder this shows the message, switches to the Répertoires tab (index 1) and
// focuses the field. done uses the false result to keep the dialog open.
bool TOptions::RepertoireExit() {
    if (FormeOptions::dossierUtilisable(repertoire_->text()))
        return true;
    paroles_.BoiteMessage(QStringLiteral("M"), 210, 2);
    onglets_->setCurrentIndex(1);
    repertoire_->setFocus();
    return false;
}

bool TOptions::editeurExit() {
    // An empty editor path disables the "always use" box, the same rule the textChanged connection
    // keeps.
    forcEdit_->setEnabled(!editeur_->text().isEmpty());
    if (FormeOptions::editeurValide(editeur_->text()))
        return true;
    onglets_->setCurrentIndex(1);
    editeur_->setFocus();
    paroles_.BoiteMessage(QStringLiteral("M"), 209, 2);
    return false;
}

bool TOptions::eventFilter(QObject* objet, QEvent* e) {
    if (e->type() == QEvent::FocusOut && (objet == repertoire_ || objet == editeur_)) {
        // Leaving the field for another control checks it; OK checks both fields itself,
        // Cancel discards them, and a focus lost to another window (the message box) is not
        // the user leaving the field.
        const auto raison = static_cast<QFocusEvent*>(e)->reason();
        const QWidget* suivant = QApplication::focusWidget();
        const bool versBouton = suivant && (suivant->objectName() == QLatin1String("OKBtn") ||
                                            suivant->objectName() == QLatin1String("CancelBtn"));
        // isVisible stops a check while the dialog is hidden or closing.
        if (isVisible() && !versBouton && raison != Qt::ActiveWindowFocusReason &&
            raison != Qt::PopupFocusReason)
            objet == repertoire_ ? RepertoireExit() : editeurExit();
    }
    // The event is never consumed, so the fields still get their normal focus-out handling.
    return QDialog::eventFilter(objet, e);
}

void TOptions::ChercherClick() {
    const QString dossier = choixDossier_(repertoire_->text());
    if (!dossier.isEmpty())
        repertoire_->setText(dossier);
}

void TOptions::CherEditClick() {
    const QString fichier =
        paroles_.invite().choisitExecutable(paroles_.Libelle(205), editeur_->text());
    if (!fichier.isEmpty())
        editeur_->setText(fichier);
}

void TOptions::CreRacClick() {
    if (paroles_.BoiteMessage(QStringLiteral("D"), 378, 4) != Reponse::Oui)
        return;
    const QString programme = QApplication::applicationFilePath();
    // The launcher is built from the occupation title, the running executable, the program folder
    // and the "lumeo.svg" icon in the resources folder.
    const LanceurBureau lanceur{occupation_.Titre(), programme, session_.dossierProgramme(),
                                fenetre_.dossierRessources() + QStringLiteral("lumeo.svg")};
    const QString bureau = fenetre_.dossierBureau();
    const QString echec = ecritLanceur(lanceur, bureau);
    // ecritLanceur returns an empty text on success, or the reason for the failure, which is shown
    // after the desktop folder.
    if (!echec.isEmpty()) {
        paroles_.MessageSimple(QStringLiteral("Impossible de créer le raccourci dans ") + bureau +
                               u'\r' + echec);
        return;
    }
    // After a successful write the button is disabled, so the shortcut cannot be created a second
    // time from this dialog.
    creRac_->setEnabled(false);
}

// The scanner the scan command uses, kept as soon as it is chosen, whatever ends the options.
void TOptions::BtTwainClick() {
    QList<AppareilNumerisation> appareils;
    attendsSurUnFil(*this, [&] { appareils = numeriseurSysteme()->appareils(); });
    if (appareils.isEmpty()) {
        paroles_.BoiteMessage(QStringLiteral("M Aucune source d'acquisition n'est disponible."), -1,
                              3);
        return;
    }
    TSourceNumerisation choix(appareils, lisSourceNumerisation(fenetre_.reglages()), this);
    // A dialog accepted with an empty device name is treated like a cancel.
    if (choix.exec() != QDialog::Accepted || choix.appareil().isEmpty())
        return;
    try {
        // The choice is saved and finished through termine at once, so OK or Cancel of the options
        // does not affect it.
        ecrisSourceNumerisation(fenetre_.reglages(), choix.appareil());
        fenetre_.reglages().termine();
    } catch (const ErreurReglages&) {
        paroles_.MessageSimple(QStringLiteral("erreur sauvegarde paramètres"));
    }
}

void TOptions::done(int resultat) {
    if (resultat == QDialog::Accepted) {
        // The editor is checked only once the folder passes. A failure returns before
        // QDialog::done, so the dialog stays open on the faulty field.
        if (!RepertoireExit() || !editeurExit())
            return;
        litControles();
        try {
            // A failed save is reported, but the values are still applied to the main window and
            // the dialog still closes.
            forme_.ecrisOK(fenetre_.reglages(), fenetre_.libelles());
        } catch (const ErreurReglages&) {
            paroles_.MessageSimple(QStringLiteral("erreur sauvegarde paramètres"));
        }
        fenetre_.appliqueOptionsOK(forme_.valeurs);
    } else {
        // Cancel, Escape and the close button all come here and undo the preview. The other values
        // were never applied, so nothing else needs restoring.
        const ValeursOptions& s = forme_.souvenir();
        fenetre_.appliquePoliceListes(s.police, s.taille);
        fenetre_.appliqueCouleurImage(s.coulImg);
        fenetre_.appliquePositionOnglets(s.triFicPosTab);
    }
    QDialog::done(resultat);
}
