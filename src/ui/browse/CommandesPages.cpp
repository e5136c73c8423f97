#include "CommandesPages.h"

#include "core/browse/EtatFichier.h"
#include "core/browse/Masque.h"
#include "core/browse/TextePage.h"
#include "core/shell/NomsOctets.h"
#include "imaging/FileBytes.h"
#include "ui/picture/PictureView.h"
#include "ui/services/ImageCourante.h"
#include "ui/services/Occupation.h"
#include "ui/services/ParcoursListe.h"
#include "ui/services/Paroles.h"
#include "ui/services/SelectionListe.h"
#include "ui/services/Session.h"
#include "ui/services/Suppression.h"

#include <QDir>
#include <QEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QTextBrowser>
#include <QTextDocument>

namespace {
constexpr int kOngletPages = 2;
constexpr qint64 kTailleMaxPage = 32 * 1024 * 1024;
} // namespace

CommandesPages::CommandesPages(Controles controles, Paroles& paroles, Occupation& occupation,
                               SelectionListe& selection, ParcoursListe& parcours,
                               ImageCourante& affichee, Session& session, Suppression& suppression,
                               QObject* parent)
    : QObject(parent), controles_(std::move(controles)), paroles_(paroles), occupation_(occupation),
      selection_(selection), parcours_(parcours), affichee_(affichee), session_(session),
      suppression_(suppression) {
    setObjectName(QStringLiteral("CommandesPages"));
    lhtml_ = controles_.controle<QListWidget>("lhtml");
    htmlLite1_ = controles_.controle<QTextBrowser>("htmlLite1");
    // The fonts of the page when it names none; fontconfig gives the metric twins of both.
    htmlLite1_->document()->setDefaultFont(QFont(QStringLiteral("Times New Roman")));
    htmlLite1_->document()->setDefaultStyleSheet(
        QStringLiteral("pre, code, tt, kbd, samp { font-family: 'Courier New', monospace; }"));
    // Every link comes to lienClique: the viewer itself neither follows nor opens anything.
    htmlLite1_->setOpenLinks(false);
    htmlLite1_->setOpenExternalLinks(false);
    htmlLite1_->hide();
    connect(htmlLite1_, &QTextBrowser::anchorClicked, this, &CommandesPages::lienClique);
    connect(htmlLite1_, &QTextBrowser::highlighted, this, [this](const QUrl& lien) {
        if (!lien.isEmpty())
            occupation_.afficheMessage(lien.toDisplayString(QUrl::PreferLocalFile));
    });
    connect(lhtml_, &QListWidget::itemClicked, this, [this] { lhtmlClick(); });
    connect(lhtml_, &QListWidget::currentRowChanged, this, [this](int ligne) {
        if (ligne >= 0)
            lhtmlClick();
    });
    lhtml_->installEventFilter(this);
    // The viewer lies over the picture view and follows its place.
    affichee_.vue().installEventFilter(this);
}

bool CommandesPages::eventFilter(QObject* objet, QEvent* e) {
    if (objet == lhtml_ && e->type() == QEvent::KeyRelease &&
        static_cast<QKeyEvent*>(e)->key() == Qt::Key_Delete) {
        lhtmlSupprime();
        return true;
    }
    if (objet == &affichee_.vue() && htmlLite1_->isVisible() &&
        (e->type() == QEvent::Resize || e->type() == QEvent::Move))
        htmlLite1_->setGeometry(affichee_.vue().geometry());
    return false;
}

void CommandesPages::remplit(const QStringList& pages) {
    const QSignalBlocker bloque(lhtml_); // filling the list shows no page
    lhtml_->clear();
    lhtml_->addItems(pages);
}

void CommandesPages::ongletChange(int onglet) {
    if (onglet != kOngletPages) {
        derriere();
        return;
    }
    devant();
    // The full refresh, which reads the pages again.
    parcours_.ouvreDossierListe(selection_.RepCourant());
}

void CommandesPages::devant() {
    htmlLite1_->setGeometry(affichee_.vue().geometry());
    htmlLite1_->show();
    htmlLite1_->raise();
}

void CommandesPages::derriere() {
    htmlLite1_->hide();
}

void CommandesPages::lhtmlClick() {
    if (!lhtml_->currentItem())
        return;
    devant();
    montre(selection_.RepCourant() + lhtml_->currentItem()->text(), {});
}

void CommandesPages::montre(const QString& chemin, const QString& ancre) {
    // Only a regular file of sensible size is read: a link may name a FIFO, a device or a huge
    // file, which the viewer would wait on or read whole. It is read by its name's bytes.
    const auto illisible = [&] {
        occupation_.afficheMessage(QStringLiteral("Page illisible : ") + chemin);
    };
    const EtatFichier etat = etatFichier(chemin);
    if (!etat.regulier || etat.taille > kTailleMaxPage)
        return illisible();
    const imaging::FileBytes octets(chemin);
    if (!octets.ok())
        return illisible();
    const QString dossier = chemin.left(chemin.lastIndexOf(u'/') + 1);
    // The pictures a page names are found beside it (in a folder Qt's files can reach).
    htmlLite1_->setSearchPaths(nomEchappe(dossier) ? QStringList() : QStringList{dossier});
    const QString texte = textePage(octets.view());
    static const Masque pagesWeb(QStringLiteral("*.htm?")); // as the list of pages
    if (pagesWeb.accepte(chemin))
        htmlLite1_->setHtml(texte);
    else
        htmlLite1_->setPlainText(texte); // any other file is shown as it stands
    page_ = chemin;
    if (!ancre.isEmpty())
        htmlLite1_->scrollToAnchor(ancre);
}

void CommandesPages::lienClique(const QUrl& lien) {
    const QString cible = lien.toString();
    if (cible.toUpper().startsWith(QStringLiteral("HTTP"))) {
        // The address is one argument of the desktop's opener, never read by a shell.
        session_.lanceProgramme(paroles_.Libelle(111), {lien.toString(QUrl::FullyEncoded)});
        return;
    }
    // Only pages and files of this computer are followed, and only shown.
    QString chemin;
    if (lien.isRelative() && lien.path().startsWith(u'/'))
        chemin = QDir::cleanPath(lien.path());
    else if (lien.isRelative() && !lien.path().isEmpty())
        chemin = QDir::cleanPath(page_.left(page_.lastIndexOf(u'/') + 1) + lien.path());
    else if (lien.isRelative()) // "#part" of the page shown
        chemin = page_;
    else if (lien.isLocalFile())
        chemin = lien.toLocalFile();
    if (chemin.isEmpty())
        return;
    if (chemin == page_)
        htmlLite1_->scrollToAnchor(lien.fragment());
    else
        montre(chemin, lien.fragment());
}

void CommandesPages::lhtmlSupprime() {
    const QListWidgetItem* page = lhtml_->currentItem();
    if (!page || occupation_.occupe())
        return;
    suppression_.SupprimeFichiers({selection_.RepCourant() + page->text()});
    parcours_.ActuListe();
}
