/*
 * Builds and keeps the sorted tree under the second tab. It is rebuilt when that tab shows, or
 * when the list is read again while it shows. Criteria that read nothing from the files fill the
 * tree at once. The others start a RecolteTri harvest and hold a busy guard until its terminee
 * signal fills the tree. Hiding the tab cancels the harvest and releases the guard. Choosing a
 * leaf passes its name to ChoixEntree, and Enter or Space toggle a whole subtree.
 */
#include "CommandesTri.h"

#include "core/shell/Parametres.h"
#include "ui/services/ChoixEntree.h"
#include "ui/services/Occupation.h"
#include "ui/services/ParcoursListe.h"
#include "ui/services/SelectionListe.h"
#include "ui/services/Session.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QToolButton>
#include <QTreeWidget>

namespace {

// Recursive: the node and every descendant take the same state, so a toggled category opens or
// folds completely.
void basculeSousArbre(QTreeWidgetItem* noeud, bool ouvert) {
    noeud->setExpanded(ouvert);
    for (int i = 0; i < noeud->childCount(); ++i)
        basculeSousArbre(noeud->child(i), ouvert);
}

} // namespace

CommandesTri::CommandesTri(Controles controles, Occupation& occupation, SelectionListe& selection,
                           ParcoursListe& parcours, ChoixEntree& choix, Session& session,
                           QObject* parent)
    : QObject(parent), controles_(std::move(controles)), occupation_(occupation),
      selection_(selection), parcours_(parcours), choix_(choix), session_(session) {
    arbre_ = controles_.controle<QTreeWidget>("TreeView1");
    triSur_ = controles_.controle<QComboBox>("TriSur");
    arbre_->installEventFilter(this);
    // A new criterion rebuilds only while the tab shows; otherwise the next ongletChange rebuilds
    // with it.
    connect(triSur_, &QComboBox::currentIndexChanged, this, [this] {
        if (montre_)
            reconstruit();
    });
    // "+" folds every node and "-" opens every one.
    connect(controles_.controle<QToolButton>("btPLUS"), &QToolButton::clicked, this, [this] {
        arbre_->collapseAll();
        arbre_->setFocus();
    });
    connect(controles_.controle<QToolButton>("btMOINS"), &QToolButton::clicked, this, [this] {
        arbre_->expandAll();
        arbre_->setFocus();
    });
    connect(arbre_, &QTreeWidget::itemClicked, this, [this] { choisitNoeud(); });
    connect(&recolte_, &RecolteTri::progression, this,
            [this](int pourcent) { occupation_.progressionSansRepeindre()(pourcent); });
    // The finished harvest fills the tree, then the guard is released so the commands that waited
    // may run.
    connect(&recolte_, &RecolteTri::terminee, this, [this](const QList<FaitsFichier>& faits) {
        remplit(faits);
        gardeRecolte_.reset();
    });
}

void CommandesTri::ongletChange(int onglet) {
    montre_ = onglet == 1;
    if (montre_)
        reconstruit();
    else {
        // Leaving the tab drops any harvest under way and its guard, so hidden work never holds
        // the indicator.
        recolte_.annule();
        gardeRecolte_.reset();
    }
}

void CommandesTri::listeRelue() {
    if (montre_) {
        reconstruit();
        return;
    }
    recolte_.annule();
    gardeRecolte_.reset();
    // Under another tab the tree is only emptied, and the rebuild waits until the tab shows.
    arbre_->clear();
}

void CommandesTri::reconstruit() {
    // The previous harvest and its guard are dropped before a new rebuild begins.
    recolte_.annule();
    gardeRecolte_.reset();
    const QStringList noms = selection_.nomsListe();
    // The focused row, or row 0 when none (-1 becomes 0); value() yields an empty name for an
    // empty list.
    retenu_ = noms.value(std::max(0, selection_.ligneCourante()));
    choix_.oteFocus();
    // With no criterion chosen the first is taken, so the cast below gets a valid index.
    if (triSur_->currentIndex() < 0)
        triSur_->setCurrentIndex(0);
    critere_ = static_cast<CritereTri>(triSur_->currentIndex());
    arbre_->clear();
    // Criteria that need only the names get facts holding just the name and fill the tree at once.
    if (!critereLitLeFichier(critere_)) {
        QList<FaitsFichier> faits;
        faits.reserve(noms.size());
        for (const QString& nom : noms)
            faits.append({nom});
        remplit(faits);
        return;
    }
    // Sizes, dates and headers are read off the window's thread; the indicator shows the
    // progress and holds the commands that must wait meanwhile.
    if (GardeOccupation garde = occupation_.occupation())
        gardeRecolte_.emplace(std::move(garde));
    recolte_.lance(critere_, selection_.RepCourant(), noms);
}

void CommandesTri::remplit(const QList<FaitsFichier>& faits) {
    const ArbreTrie trie = arbreTrie(critere_, faits, retenu_);
    // Repaints stay off while items are built and expanded, then come back in one pass.
    arbre_->setUpdatesEnabled(false);
    arbre_->clear();
    QList<QTreeWidgetItem*> hauts;
    hauts.reserve(trie.categories.size());
    QTreeWidgetItem* choisi = nullptr;
    for (int c = 0; c < trie.categories.size(); ++c) {
        const CategorieTri& categorie = trie.categories.at(c);
        auto* haut = new QTreeWidgetItem(QStringList(categorie.legende));
        for (int n = 0; n < categorie.noms.size(); ++n) {
            auto* feuille = new QTreeWidgetItem(haut, QStringList(categorie.noms.at(n)));
            if (c == trie.categorieChoisie && n == trie.nomChoisi)
                choisi = feuille;
        }
        hauts.append(haut);
    }
    arbre_->addTopLevelItems(hauts);
    if (session_.parametres().triFicOuvert)
        arbre_->expandAll();
    else
        arbre_->collapseAll();
    // The remembered entry's category is opened even when the option folds the others.
    if (choisi) {
        choisi->parent()->setExpanded(true);
        arbre_->setCurrentItem(choisi);
    }
    arbre_->setUpdatesEnabled(true);
    // Focus returns to the file list after every fill.
    parcours_.FocusListe();
}

void CommandesTri::choisitNoeud() {
    QTreeWidgetItem* noeud = arbre_->currentItem();
    // A category node names no file: the list is left with nothing selected.
    choix_.choisitEntree(noeud && noeud->parent() ? noeud->text(0) : QString());
}

void CommandesTri::basculeNoeud() {
    QTreeWidgetItem* noeud = arbre_->currentItem();
    if (noeud && noeud->childCount() > 0)
        basculeSousArbre(noeud, !noeud->isExpanded());
}

bool CommandesTri::eventFilter(QObject* objet, QEvent* e) {
    if (objet != arbre_)
        return QObject::eventFilter(objet, e);
    if (e->type() == QEvent::KeyPress) {
        const int touche = static_cast<QKeyEvent*>(e)->key();
        if (touche == Qt::Key_Return || touche == Qt::Key_Enter || touche == Qt::Key_Space) {
            basculeNoeud();
            // Consumed so the tree does not also handle these keys itself.
            return true;
        }
    } else if (e->type() == QEvent::KeyRelease && !static_cast<QKeyEvent*>(e)->isAutoRepeat()) {
        // On a real release, not auto-repeat, the tree is painted and events run before the node's
        // file is chosen, so holding an arrow shows only the final file.
        arbre_->repaint();
        QCoreApplication::processEvents();
        choisitNoeud();
    }
    return QObject::eventFilter(objet, e);
}
