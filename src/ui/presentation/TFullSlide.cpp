/*
 * Shows the files of one folder one at a time in a frameless, top-most dialog covering the screen,
 * with a button bar, a context menu and a timed show. montre sets the folder, names, zoom step,
 * texts and geometry. It opens Projecteur at the start position, schedules the first load and runs
 * exec, then returns Projecteur's position at close. afficheImage takes each picture from cache_,
 * keeps only its two neighbours and prefetches the next one in the direction sens_. timer1_ drives
 * the show through Projecteur::tic, and timer2_ repeats a held zoom button. Keys and mouse reach
 * the handlers through eventFilter on the view, its viewport, the name label and the button panel.
 */
#include "TFullSlide.h"

#include "core/shell/Invite.h"
#include "imaging/ImageLoader.h"
#include "ui/app/Construction.h"
#include "ui/picture/PictureView.h"
#include "ui/services/Paroles.h"

#include <QActionGroup>
#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Also subtracted from the screen height to give the cache its shown size.
constexpr int kHauteurBarre = 27;
constexpr int kSujetAide = 6;
// Milliseconds between the steps of a held zoom button.
constexpr int kRepetitionZoom = 100;

// The accessible name is the button text, so "+" or "|<" is what a screen reader hears.
QToolButton* bouton(const char* nom, const QString& texte, QWidget* parent) {
    auto* b = nomme<QToolButton>(nom, parent);
    b->setText(texte);
    b->setAccessibleName(texte);
    return b;
}

} // namespace

TFullSlide::TFullSlide(Paroles& paroles, QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      paroles_(paroles), cache_(QSize(1920, 1080)) {
    setObjectName(QStringLiteral("TFullSlide"));
    setWindowTitle(QStringLiteral("Plein écran"));
    construit();
    construitMenu();
    timer1_.setInterval(Projecteur::IntervalDefaut);
    timer2_.setInterval(kRepetitionZoom);
    connect(&timer1_, &QTimer::timeout, this, [this] { Timer1Timer(); });
    connect(&timer2_, &QTimer::timeout, this, [this] { Timer2Timer(); });
}

void TFullSlide::construit() {
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    vue_ = nomme<PictureView>("MultiImage1", this, QStringLiteral("Image"));
    vue_->setFilter(imaging::ResampleFilter::Triangle);
    l->addWidget(vue_, 1);
    barre_ = new QWidget(this);
    barre_->setFixedHeight(kHauteurBarre);
    barre_->setStyleSheet(QStringLiteral("background: black"));
    auto* b = new QHBoxLayout(barre_);
    b->setContentsMargins(0, 0, 0, 0);
    pNom_ = nomme<QLabel>("PNom", barre_);
    b->addWidget(pNom_, 1);
    panel2_ = nomme<QWidget>("Panel2", barre_);
    panel2_->setStyleSheet(QStringLiteral("background: silver"));
    panel2_->setMouseTracking(true);
    auto* p = new QHBoxLayout(panel2_);
    p->setContentsMargins(2, 0, 2, 0);
    const struct {
        const char* nom;
        const char* texte;
        void (TFullSlide::*action)();
    } boutons[] = {{"Premiere", "|<", &TFullSlide::PremiereClick},
                   {"Precedente", "<", &TFullSlide::PrecedenteClick},
                   {"Suivante", ">", &TFullSlide::SuivanteClick},
                   {"Dernire", ">|", &TFullSlide::DerniereClick},
                   {"Tailleajuste", "1:1", &TFullSlide::TailleajusteClick},
                   {"ZoomIn", "+", &TFullSlide::ZoomInClick},
                   {"ZoomOut", "-", &TFullSlide::ZoomOutClick}};
    for (const auto& d : boutons) {
        QToolButton* t = bouton(d.nom, QString::fromUtf8(d.texte), panel2_);
        p->addWidget(t);
        // The member pointer is captured per button, and the lambda calls that handler on this
        // dialog.
        connect(t, &QToolButton::clicked, this, [this, action = d.action] { (this->*action)(); });
    }
    // Held down, a zoom button repeats its step.
    for (const char* nom : {"ZoomIn", "ZoomOut"}) {
        auto* zoom = panel2_->findChild<QToolButton*>(QString::fromLatin1(nom));
        // The pressed button's name is recorded so Timer2Timer knows which step to repeat; clicked
        // still fires once on release as well.
        connect(zoom, &QToolButton::pressed, this, [this, nom] {
            boutonTenu_ = QString::fromLatin1(nom);
            timer2_.start();
        });
        connect(zoom, &QToolButton::released, this, [this] { timer2_.stop(); });
    }
    // The step values use the zoom's units, where 100 is actual size, and indexPas reports the
    // chosen entry.
    increment_ = nomme<QComboBox>("IncrmentZoom", panel2_, QStringLiteral("Pas du zoom"));
    increment_->addItems({"10", "20", "50", "100", "200"});
    p->addWidget(increment_);
    const struct {
        const char* nom;
        const char* texte;
        void (TFullSlide::*action)();
    } autres[] = {{"Projo", "Projecteur", &TFullSlide::ProjoClick}, {"Quitte", "X", &TFullSlide::QuitteClick}};
    for (const auto& d : autres) {
        QToolButton* t = bouton(d.nom, QString::fromUtf8(d.texte), panel2_);
        connect(t, &QToolButton::clicked, this, [this, action = d.action] { (this->*action)(); });
        p->addWidget(t);
        if (std::string_view(d.nom) == "Projo") {
            // The help button sits right after the show button.
            QToolButton* aide = bouton("BtAide", QStringLiteral("?"), panel2_);
            connect(aide, &QToolButton::clicked, this,
                    [this] { paroles_.AfficheAide(kSujetAide); });
            p->addWidget(aide);
        }
    }
    QToolButton* cacher = bouton("SpeedButton1", QStringLiteral("v"), panel2_);
    // Hiding sets the bar's height to 0; a mouse press on the picture restores it in eventFilter.
    connect(cacher, &QToolButton::clicked, this, [this] {
        barre_->setFixedHeight(0);
        vue_->setFocus();
    });
    p->addWidget(cacher);
    b->addWidget(panel2_);
    l->addWidget(barre_);

    // The keys belong to the viewer, not to the button under the focus: Space is "next inside
    // the list", never a press of "Suivante", which would wrap around.
    for (QWidget* w : panel2_->findChildren<QWidget*>())
        w->setFocusPolicy(Qt::NoFocus);
    vue_->setFocusPolicy(Qt::StrongFocus);
    // The filters let eventFilter route keys and clicks on these four widgets.
    for (QObject* o : {static_cast<QObject*>(vue_), static_cast<QObject*>(vue_->viewport()),
                       static_cast<QObject*>(pNom_), static_cast<QObject*>(panel2_)})
        o->installEventFilter(this);
}

void TFullSlide::construitMenu() {
    menu_ = new QMenu(this);
    menu_->setObjectName(QStringLiteral("PopupMenu1"));
    const auto item = [this](QMenu* m, const char* nom, const QString& texte) {
        QAction* a = m->addAction(texte);
        a->setObjectName(QString::fromLatin1(nom));
        return a;
    };
    // This entry has no handler, so choosing it only closes the menu.
    item(menu_, "Abandon1", QStringLiteral("(Effacer ce menu)"));
    connect(item(menu_, "FondNoir", QStringLiteral("Fond noir")), &QAction::triggered, this, [this] { fond(Qt::black); });
    connect(item(menu_, "FondBlanc", QStringLiteral("Fond blanc")), &QAction::triggered, this, [this] { fond(Qt::white); });
    connect(item(menu_, "Autrecouleur1", QStringLiteral("Autre couleur...")), &QAction::triggered, this, [this] {
        // The colour is packed with red in the low byte and blue in bits 16 to 23, and unpacked
        // the same way: pure red gives 0x0000FF.
        const unsigned int actuelle = (fond_.blue() << 16) | (fond_.green() << 8) | fond_.red();
        if (const std::optional<unsigned int> c = paroles_.invite().choisitCouleur(actuelle))
            fond(QColor(*c & 0xFF, (*c >> 8) & 0xFF, (*c >> 16) & 0xFF));
    });
    connect(item(menu_, "Suivante1", QStringLiteral("Suivante (->)")), &QAction::triggered, this, [this] { SuivanteClick(); });
    connect(item(menu_, "Prcdente1", QStringLiteral("Précédente (<-)")), &QAction::triggered, this, [this] { PrecedenteClick(); });
    connect(item(menu_, "Premire1", QStringLiteral("Première (Home)")), &QAction::triggered, this, [this] { PremiereClick(); });
    connect(item(menu_, "Dernire1", QStringLiteral("Dernière (End)")), &QAction::triggered, this, [this] { DerniereClick(); });
    QAction* boucle = item(menu_, "Boucle", QStringLiteral("Projecteur en boucle"));
    boucle->setCheckable(true);
    connect(boucle, &QAction::triggered, this, [this] { BoucleClick(); });
    QMenu* sousMenu = menu_->addMenu(QStringLiteral("Intervalle"));
    sousMenu->menuAction()->setObjectName(QStringLiteral("Intervalleprojecteur1"));
    // The action group keeps one interval checked at a time.
    intervalles_ = new QActionGroup(this);
    const struct {
        const char* nom;
        const char* texte;
        int ms;
    } choix[] = {{"N1sec1", "1 seconde", 1000}, {"N2sec1", "2 sec.", 2000}, {"N3sec1", "3 sec.", 3000},
                 {"N5sec1", "5 sec.", 5000}, {"N10sec1", "10 sec.", 10000}};
    for (const auto& c : choix) {
        QAction* a = item(sousMenu, c.nom, QString::fromUtf8(c.texte));
        a->setCheckable(true);
        a->setChecked(c.ms == Projecteur::IntervalDefaut);
        intervalles_->addAction(a);
        connect(a, &QAction::triggered, this, [this, ms = c.ms] { intervalleChoisi(ms); });
    }
    connect(item(menu_, "Aide1", QStringLiteral("Aide")), &QAction::triggered, this,
            [this] { paroles_.AfficheAide(kSujetAide); });
    item(menu_, "Fermer", QStringLiteral("Fermer (Esc)"));
}

int TFullSlide::montre(const QString& dossier, const QStringList& noms, int position, int indexPas) {
    boutonTenu_.clear();
    timer2_.stop();
    dossier_ = dossier.endsWith(u'/') ? dossier : dossier + u'/';
    noms_ = noms;
    vue_->setToolTip(paroles_.Libelle(264));
    increment_->setCurrentIndex(indexPas);
    // Entries take texts 241 to 255 in list order, so Abandon1 is 241 and N10sec1 is 255.
    const QStringList legendes = {"Abandon1", "FondNoir", "FondBlanc", "Autrecouleur1", "Suivante1", "Prcdente1",
                                  "Premire1", "Dernire1", "Boucle", "Intervalleprojecteur1", "N1sec1", "N2sec1",
                                  "N3sec1", "N5sec1", "N10sec1"};
    for (int i = 0; i < legendes.size(); ++i)
        findChild<QAction*>(legendes[i])->setText(paroles_.Libelle(241 + i));
    findChild<QAction*>(QStringLiteral("Aide1"))->setText(paroles_.Libelle(28));
    findChild<QAction*>(QStringLiteral("Fermer"))->setText(paroles_.Libelle(262));
    setWindowTitle(paroles_.Libelle(33));
    // The whole screen, from its top-left corner.
    const QRect ecran = screen() ? screen()->geometry() : QGuiApplication::primaryScreen()->geometry();
    setGeometry(ecran);
    cache_.setShownSize(QSize(ecran.width(), ecran.height() - kHauteurBarre));
    projecteur_.ouvre(position, static_cast<int>(noms_.size()));
    sens_ = 1;
    reinitialiseVue();
    // The first load runs once exec's event loop has started, so the dialog appears before the
    // wait.
    QTimer::singleShot(0, this, [this] { afficheImage(); });
    exec();
    // Emptying the cache releases every decoded picture once the viewer closes.
    cache_.keepOnly({});
    return projecteur_.position();
}

int TFullSlide::indexPas() const { return increment_->currentIndex(); }

// The position wraps around the list: with 5 names, -1 gives the fifth name and 5 gives the first.
QString TFullSlide::chemin(int position) const {
    if (noms_.isEmpty())
        return {};
    const int n = static_cast<int>(noms_.size());
    return dossier_ + noms_.at(((position % n) + n) % n);
}

void TFullSlide::afficheImage() {
    if (noms_.isEmpty())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The dialog is disabled during the load, and a running show's timer is stopped so it cannot
    // fire mid-load.
    setEnabled(false);
    const bool enCours = projecteur_.enCours();
    if (enCours)
        timer1_.stop();
    vue_->clear();
    const QString fichier = chemin(projecteur_.position());
    const imaging::ShownPicture image = cache_.take(fichier);
    // A picture that cannot be read leaves the screen empty and the viewer usable.
    if (image.ok())
        vue_->setPicture(image.image, image.fullSize);
    vue_->setFit(true);
    // The interval counts from the end of the load.
    if (enCours)
        timer1_.start();
    QApplication::restoreOverrideCursor();
    setEnabled(true);
    pNom_->setStyleSheet(enCours ? QStringLiteral("color: red") : QStringLiteral("color: aqua"));
    pNom_->setText(
        projecteur_.texteBarre(paroles_.Libelle(263), dossier_, noms_.at(projecteur_.position())));
    pNom_->setAccessibleName(pNom_->text());
    // The next picture in the direction of travel, decoded while this one is looked at.
    const QString avant = chemin(projecteur_.position() - sens_);
    const QString apres = chemin(projecteur_.position() + sens_);
    // Only the shown picture and its two neighbours stay cached, and the next one in the travel
    // direction is decoded ahead.
    cache_.keepOnly({avant, fichier, apres});
    cache_.prefetch(apres);
    // Lets the screen repaint without handling keys or clicks made during the load.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TFullSlide::arreteProjection() {
    projecteur_.arrete();
    timer1_.stop();
    pNom_->setStyleSheet(QStringLiteral("color: aqua"));
    reinitialiseVue();
}

void TFullSlide::reinitialiseVue() {
    vue_->setFit(true);
    vue_->setMouseMode(PictureView::MouseMode::None);
}

// Each navigation ends a running show first. The direction only steers prefetching, so "Dernière"
// uses -1 because the pictures before it come next.
void TFullSlide::navigue(void (Projecteur::*commande)(), int sens) {
    arreteProjection();
    (projecteur_.*commande)();
    sens_ = sens;
    afficheImage();
}

void TFullSlide::PremiereClick() { navigue(&Projecteur::premiere, 1); }

void TFullSlide::PrecedenteClick() { navigue(&Projecteur::precedente, -1); }

void TFullSlide::SuivanteClick() { navigue(&Projecteur::suivante, 1); }

void TFullSlide::DerniereClick() { navigue(&Projecteur::derniere, -1); }

void TFullSlide::ProjoClick() { demarreOuArrete(projecteur_.basculeProjection()); }

// The menu's check mark is set from Projecteur's state, keeping the two in step.
void TFullSlide::BoucleClick() {
    const bool enCours = projecteur_.basculeBoucle();
    findChild<QAction*>(QStringLiteral("Boucle"))->setChecked(projecteur_.boucle());
    demarreOuArrete(enCours);
}

// Starting shows the current picture at once; afficheImage restarts timer1_ after the load.
void TFullSlide::demarreOuArrete(bool enCours) {
    timer1_.stop();
    vue_->setFit(true);
    if (!enCours) {
        arreteProjection();
        return;
    }
    sens_ = 1;
    afficheImage(); // starts the timer once the picture is shown
}

void TFullSlide::Timer1Timer() {
    // tic says whether the show moved to another picture.
    if (projecteur_.tic()) {
        afficheImage();
        return;
    }
    // The end of a show without loop: the last picture stays.
    if (!projecteur_.enCours())
        arreteProjection();
}

void TFullSlide::Timer2Timer() {
    // Zoom repeats are ignored while the show runs.
    if (timer1_.isActive())
        return;
    if (boutonTenu_ == QLatin1String("ZoomIn"))
        ZoomInClick();
    else if (boutonTenu_ == QLatin1String("ZoomOut"))
        ZoomOutClick();
}

void TFullSlide::ZoomInClick() {
    if (!projecteur_.zoomPermis() || vue_->isEmpty())
        return;
    const double zoom = vue_->zoom();
    // The step is added directly: a zoom of 100 with step 50 becomes 150. The Move mode lets the
    // zoomed picture be dragged.
    vue_->setZoom(zoom + increment_->currentText().toInt());
    vue_->setMouseMode(PictureView::MouseMode::Move);
    chargeDetail();
}

void TFullSlide::ZoomOutClick() {
    if (!projecteur_.zoomPermis() || vue_->isEmpty())
        return;
    // Decreases go through Projecteur::zoomMoins, and the mouse mode is left as it is.
    vue_->setZoom(Projecteur::zoomMoins(vue_->zoom(), increment_->currentText().toInt()));
}

// Toggles between the fitted view and actual size; only actual size may need the full-resolution
// file.
void TFullSlide::TailleajusteClick() {
    if (vue_->fit()) {
        vue_->setZoom(100); // fit off, actual size
        chargeDetail();
    } else {
        vue_->setFit(true);
    }
    vue_->setMouseMode(PictureView::MouseMode::None);
}

void TFullSlide::chargeDetail() {
    if (!vue_->needsDetail())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const imaging::LoadResult complet = imaging::loadImage(chemin(projecteur_.position()));
    // The full file replaces the shown picture only if its size matches what the view expects, so
    // a file changed since caching is not mixed in.
    if (complet.ok() && complet.image.size() == vue_->fullSize())
        vue_->replaceWithDetail(complet.image);
    QApplication::restoreOverrideCursor();
}

void TFullSlide::intervalleChoisi(int ms) {
    projecteur_.setIntervalle(ms);
    timer1_.setInterval(ms); // a running timer starts again from now
}

void TFullSlide::fond(const QColor& couleur) {
    // Kept so the colour dialog opens on the present background.
    fond_ = couleur;
    vue_->setBackground(couleur);
}

void TFullSlide::QuitteClick() {
    arreteProjection();
    accept();
}

// Every way of closing, Escape included, goes through here and stops both timers.
void TFullSlide::done(int resultat) {
    arreteProjection();
    timer2_.stop();
    QDialog::done(resultat);
}

// Projecteur's touche methods say whether the position moved, and only then is the picture
// reloaded. Plus toggles like the 1:1 button, and Minus turns fit off while keeping the zoom.
void TFullSlide::touche(int code) {
    bool bouge = false;
    switch (code) {
    case Qt::Key_Space:
    case Qt::Key_Right:
    case Qt::Key_Down:
        bouge = projecteur_.toucheSuivante();
        sens_ = 1;
        break;
    case Qt::Key_Left:
    case Qt::Key_Up:
        bouge = projecteur_.touchePrecedente();
        sens_ = -1;
        break;
    case Qt::Key_Home:
        bouge = projecteur_.touchePremiere();
        sens_ = 1;
        break;
    case Qt::Key_End:
        bouge = projecteur_.toucheDerniere();
        sens_ = -1;
        break;
    case Qt::Key_Plus:
        TailleajusteClick();
        return;
    case Qt::Key_Minus:
        vue_->setZoom(vue_->zoom()); // fit off, the present zoom kept
        return;
    default:
        return;
    }
    if (bouge)
        afficheImage();
}

// Return, Enter and Escape close through QuitteClick instead of the dialog's default key handling.
void TFullSlide::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        QuitteClick();
        return;
    default:
        touche(e->key());
    }
}

bool TFullSlide::eventFilter(QObject* objet, QEvent* e) {
    // Keys pressed on the view are handled here, before the view can use the arrows to scroll.
    if (objet == vue_ && e->type() == QEvent::KeyPress) {
        keyPressEvent(static_cast<QKeyEvent*>(e));
        return true;
    }
    if (objet == vue_->viewport()) {
        if (e->type() == QEvent::MouseButtonDblClick) {
            QuitteClick();
            return true;
        }
        if (e->type() == QEvent::MouseButtonPress) {
            const auto* souris = static_cast<QMouseEvent*>(e);
            // A right press is consumed even when no menu opens.
            if (souris->button() == Qt::RightButton) {
                // While the show runs, right clicks open no menu.
                if (!projecteur_.enCours())
                    menu_->popup(souris->globalPosition().toPoint());
                return true;
            }
            // Any other press brings back a hidden bar and then goes on to the view.
            if (barre_->height() == 0)
                barre_->setFixedHeight(kHauteurBarre);
        }
    }
    if (objet == pNom_ && e->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
        SuivanteClick();
        return true;
    }
    // Moving the mouse over the button panel, which tracks the mouse, stops a zoom repeat.
    if (objet == panel2_ && e->type() == QEvent::MouseMove)
        timer2_.stop();
    return QDialog::eventFilter(objet, e);
}
