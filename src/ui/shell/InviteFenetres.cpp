/*
 * Puts each question of the seam to the user through Qt dialogs, each parented to the widget given
 * at construction or by setParent. A message becomes a message box whose buttons, default and
 * Escape answer follow the request's button set. The file and folder choosers return an empty text
 * when cancelled. The colour chooser returns the colour's RGB value without its alpha byte, or
 * nothing when cancelled.
 */
#include "InviteFenetres.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QMessageBox>
#include <QSortFilterProxyModel>
#include <QPushButton>

QString texteAffichable(QString texte) {
    // CRLF is replaced first, so a CR LF pair becomes one line break and not two.
    texte.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    texte.replace(u'\r', u'\n');
    return texte;
}

namespace {

QMessageBox::Icon icone(GenreMessage genre) {
    switch (genre) {
    case GenreMessage::Avertissement: return QMessageBox::Warning;
    case GenreMessage::Erreur: return QMessageBox::Critical;
    case GenreMessage::Information: return QMessageBox::Information;
    case GenreMessage::Confirmation: return QMessageBox::Question;
    case GenreMessage::Neutre: break;
    }
    return QMessageBox::NoIcon;
}

} // namespace

int InviteFenetres::message(const DemandeMessage& demande) {
    QMessageBox boite(parent_);
    boite.setWindowTitle(demande.titre);
    boite.setText(texteAffichable(demande.texte));
    boite.setTextFormat(Qt::PlainText);
    // A Simple box shows no icon, whatever kind the request gives.
    boite.setIcon(demande.boutons == Boutons::Simple ? QMessageBox::NoIcon : icone(demande.genre));

    // OK is both the default and the Escape button, so these boxes always report Cancel, whichever
    // way they close.
    if (demande.boutons == Boutons::Simple || demande.boutons == Boutons::Ok) {
        QPushButton* ok = boite.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
        boite.setDefaultButton(ok);
        boite.setEscapeButton(ok);
        boite.exec();
        return Reponse::Annuler;
    }

    QPushButton* oui = boite.addButton(QStringLiteral("&Oui"), QMessageBox::YesRole);
    QPushButton* non = boite.addButton(QStringLiteral("&Non"), QMessageBox::NoRole);
    QPushButton* annuler = nullptr;
    if (demande.boutons == Boutons::OuiNonAnnuler)
        annuler = boite.addButton(QStringLiteral("Annuler"), QMessageBox::RejectRole);
    boite.setDefaultButton(oui);
    // Escape answers Cancel when the box has that button, else No; any close that clicked neither
    // Yes nor No falls through to Cancel.
    boite.setEscapeButton(annuler ? annuler : non);
    boite.exec();
    if (boite.clickedButton() == oui)
        return Reponse::Oui;
    if (boite.clickedButton() == non)
        return Reponse::Non;
    return Reponse::Annuler;
}

namespace {

// Shows folders and the files the user may execute.
class FiltreExecutables : public QSortFilterProxyModel {
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

protected:
    bool filterAcceptsRow(int ligne, const QModelIndex& parent) const override {
        // Without a file-system source model there is no file to test, so every row is kept.
        auto* modele = qobject_cast<QFileSystemModel*>(sourceModel());
        if (!modele)
            return true;
        const QFileInfo info = modele->fileInfo(modele->index(ligne, 0, parent));
        // Folders stay listed so the user can browse into them.
        return info.isDir() || info.isExecutable();
    }
};

} // namespace

QString InviteFenetres::choisitDossier(const QString& titre, const QString& depart) {
    return QFileDialog::getExistingDirectory(parent_, titre, depart);
}

QString InviteFenetres::choisitExecutable(const QString& titre, const QString& depart) {
    QFileDialog dialogue(parent_, titre, depart);
    dialogue.setFileMode(QFileDialog::ExistingFile);
    dialogue.setOption(QFileDialog::DontUseNativeDialog); // the filter needs Qt's own dialog
    dialogue.setProxyModel(new FiltreExecutables(&dialogue));
    // A cancelled dialog, or one with nothing selected, gives an empty path.
    if (dialogue.exec() != QDialog::Accepted || dialogue.selectedFiles().isEmpty())
        return {};
    return dialogue.selectedFiles().first();
}

QString InviteFenetres::choisitImage(const QString& titre, const QString& depart,
                                    const QStringList& filtres) {
    QFileDialog dialogue(parent_, titre, depart);
    dialogue.setFileMode(QFileDialog::ExistingFile);
    // The filters become the dialog's file-type choices, with the first one applied when it opens.
    dialogue.setNameFilters(filtres);
    if (dialogue.exec() != QDialog::Accepted || dialogue.selectedFiles().isEmpty())
        return {};
    return dialogue.selectedFiles().first();
}

std::optional<unsigned int> InviteFenetres::choisitCouleur(unsigned int depart) {
    const QColor c = QColorDialog::getColor(QColor::fromRgb(depart), parent_);
    if (!c.isValid())
        return std::nullopt;
    // The alpha byte is masked off: opaque red, 0xFFFF0000, gives 0xFF0000.
    return c.rgb() & 0xFFFFFFu;
}
