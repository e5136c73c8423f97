/*
 * A scroll area whose centred label shows the held image, either reduced to fit the viewport or at
 * its own size with scroll bars; a click only emits clique, and the owner decides whether to
 * toggle. DernierApercu is a single-slot handoff under a mutex: a worker deposits a reduced
 * picture, and the window's thread takes it once.
 */
#include "ApercuImage.h"

#include <QLabel>
#include <QMouseEvent>

ApercuImage::ApercuImage(const char* nom, QWidget* parent) : QScrollArea(parent) {
    setObjectName(QString::fromLatin1(nom));
    setAccessibleName(QStringLiteral("Aperçu"));
    setAlignment(Qt::AlignCenter);
    etiquette_ = new QLabel(this);
    etiquette_->setAlignment(Qt::AlignCenter);
    setWidget(etiquette_);
    // Resizable matches ajustee_ starting true, so the label follows the viewport.
    setWidgetResizable(true);
}

void ApercuImage::montre(const QImage& image) {
    image_ = image;
    affiche();
}

void ApercuImage::efface() {
    image_ = QImage();
    affiche();
}

void ApercuImage::basculeAjustement() {
    ajustee_ = !ajustee_;
    setWidgetResizable(ajustee_);
    affiche();
}

void ApercuImage::affiche() {
    if (image_.isNull()) {
        etiquette_->clear();
        return;
    }
    const QSize place = viewport()->size();
    // Only shrinks, never enlarges: 800×600 in a 400×400 viewport becomes 400×300, while 200×100
    // stays as it is.
    const bool reduire = ajustee_ && (image_.width() > place.width() || image_.height() > place.height());
    const QImage vue = reduire ? image_.scaled(place, Qt::KeepAspectRatio, Qt::SmoothTransformation) : image_;
    etiquette_->setPixmap(QPixmap::fromImage(vue));
    // At its own size the label is not resizable, so it must take the image's size for the scroll
    // bars to appear.
    if (!ajustee_)
        etiquette_->resize(vue.size());
}

void ApercuImage::resizeEvent(QResizeEvent* e) {
    QScrollArea::resizeEvent(e);
    // Only the fitted view depends on the viewport's size.
    if (ajustee_)
        affiche();
}

void ApercuImage::mousePressEvent(QMouseEvent* e) {
    QScrollArea::mousePressEvent(e);
    emit clique();
}

void DernierApercu::depose(const QImage& image) {
    // Reduced before taking the lock, so the window's thread never waits on the scaling.
    const QImage reduite = image.width() > taille_.width() || image.height() > taille_.height()
                               ? image.scaled(taille_, Qt::KeepAspectRatio, Qt::FastTransformation)
                               : image;
    const std::lock_guard verrou(mutex_);
    // Overwrites any picture not yet taken; only the latest survives.
    image_ = reduite;
    nouveau_ = true;
}

bool DernierApercu::prends(QImage& image) {
    const std::lock_guard verrou(mutex_);
    if (!nouveau_)
        return false;
    image = image_;
    // Cleared so each deposited picture is handed out once.
    nouveau_ = false;
    return true;
}
