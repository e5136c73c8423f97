/*
 * Shows one picture file in a window of its own, the file's path being the window caption. A name
 * with a GIF extension goes to the animator, and any other file is loaded into a label inside a
 * scroll area. charge reads the caption, records the file's path, size and modification time in
 * lu_, recolours the background from the session's settings and shows exactly one of the two
 * views. Each time the window becomes active, FormActivate compares that record with the file's
 * state now and reads the file again only on a difference. montre sets the caption before calling
 * charge, since the path is kept nowhere else.
 */
#include "TGIFAni.h"

#include "AnimateurGif.h"
#include "core/shell/NomsOctets.h"
#include "core/shell/Parametres.h"
#include "imaging/ImageLoader.h"
#include "ui/app/Construction.h"
#include "ui/services/Paroles.h"
#include "ui/services/Session.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <sys/stat.h>

namespace {

// What tells a file changed since it was read: its path, size and modification time.
QByteArray etatFichier(const QString& chemin) {
    const QByteArray octets = octetsDuNom(chemin);
    struct stat s {};
    // When stat fails, as for a file that no longer exists, the record is the path alone: it
    // equals another failed read of the same path and differs from any successful one.
    if (::stat(octets.constData(), &s) != 0)
        return octets;
    // Zero bytes keep the fields apart, so a size of 12 and a time of 34 s never read the same as
    // a size of 123 and a time of 4 s; the nanoseconds catch a rewrite within the same second.
    return octets + '\0' + QByteArray::number(static_cast<qint64>(s.st_size)) + '\0' +
           QByteArray::number(static_cast<qint64>(s.st_mtim.tv_sec)) + '.' +
           QByteArray::number(static_cast<qint64>(s.st_mtim.tv_nsec));
}

// A GIF by its name: the extension (after the last dot), in capitals, holds "GIF".
bool estGif(const QString& chemin) {
    const qsizetype point = chemin.lastIndexOf(u'.');
    const qsizetype barre = chemin.lastIndexOf(u'/');
    // The dot must come after the last slash, so "/a.b/photo" counts as having no extension; with
    // no dot at all, point is -1 and the test fails. Because this uses contains rather than
    // equality, "x.GIFF" also counts as a GIF.
    return point > barre && chemin.mid(point + 1).toUpper().contains(QLatin1String("GIF"));
}

} // namespace

TGIFAni::TGIFAni(Paroles& paroles, Session& session, QWidget* parent)
    : QWidget(parent, Qt::Window), paroles_(paroles), session_(session) {
    setObjectName(QStringLiteral("TGIFAni"));
    setWindowTitle(titreParDefaut());
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    animateur_ = new AnimateurGif(this);
    animateur_->setObjectName(QStringLiteral("RxGIFAnimator1"));
    animateur_->setAccessibleName(QStringLiteral("Animation"));
    vue_ = nomme<QScrollArea>("ImageEn1", this, QStringLiteral("Image"));
    vue_->setAlignment(Qt::AlignCenter);
    vue_->setFrameShape(QFrame::NoFrame);
    image_ = new QLabel;
    vue_->setWidget(image_);
    vue_->setWidgetResizable(false);
    fermer_ = boutonNomme("Panel1", QStringLiteral("FERMER!"), this);
    fermer_->setFlat(true);
    // Both views share the stretch and start hidden; charge shows the one that suits the file.
    for (QWidget* w : {static_cast<QWidget*>(animateur_), static_cast<QWidget*>(vue_)}) {
        l->addWidget(w, 1);
        w->hide();
    }
    l->addWidget(fermer_);
    connect(fermer_, &QPushButton::clicked, this, [this] { Panel1Click(); });
    connect(animateur_, &AnimateurGif::clique, this, [this] { RxGIFAnimator1Click(); });
}

void TGIFAni::montre(const QString& chemin) {
    setWindowTitle(chemin);
    charge();
    show();
    raise();
    activateWindow();
}

void TGIFAni::place(const Parametres& p) {
    setGeometry(p.gGauche, p.gHaut, p.gLargeur, p.gHauteur);
}

void TGIFAni::releve(Parametres& p) const {
    const QRect g = geometry();
    p.gGauche = g.x();
    p.gHaut = g.y();
    p.gLargeur = g.width();
    p.gHauteur = g.height();
}

void TGIFAni::changeEvent(QEvent* e) {
    if (e->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
    QWidget::changeEvent(e);
}

void TGIFAni::FormActivate() {
    // Shown just now, or active again over the same unchanged file: nothing to read again, and
    // an animation going on is not started over.
    if (etatFichier(windowTitle()) != lu_)
        charge();
}

void TGIFAni::charge() {
    const QString chemin = windowTitle();
    lu_ = etatFichier(chemin);
    animateur_->hide();
    vue_->hide();
    animateur_->vide();
    image_->clear();
    QPalette fond = palette();
    fond.setColor(QPalette::Window, QColor::fromRgb(rgbDeCouleur(session_.parametres().coulImg)));
    setPalette(fond);
    setAutoFillBackground(true);
    vue_->viewport()->setPalette(fond);
    fermer_->setText(paroles_.Libelle(172).toUpper());
    if (estGif(chemin)) {
        animateur_->charge(chemin);
        animateur_->show();
        return;
    }
    const imaging::LoadResult lu = imaging::loadImage(chemin);
    if (!lu.image.isNull()) {
        image_->setPixmap(QPixmap::fromImage(lu.image));
        image_->resize(lu.image.size());
    }
    vue_->show();
}

void TGIFAni::Panel1Click() {
    animateur_->vide();
    hide();
}

void TGIFAni::RxGIFAnimator1Click() {
    animateur_->poseEtire(!animateur_->etire());
}

void TGIFAni::closeEvent(QCloseEvent* e) {
    animateur_->vide();
    QWidget::closeEvent(e);
}
