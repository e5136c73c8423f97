/*
 * CopieApercu derives its scale at construction and makes the reduced copy on first request, under
 * std::call_once. ApercuEnFond numbers each request from an atomic counter and runs it on a
 * one-thread pool. It posts the picture back to its own thread, where livre emits pret only if no
 * later request or annule has moved the counter.
 */
#include "ApercuEnFond.h"

#include "imaging/Resample.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

CopieApercu::CopieApercu(QImage image, qint64 pixelsMax) : image_(std::move(image)) {
    const qint64 pixels = qint64{image_.width()} * image_.height();
    // Both sides are scaled by the square root of the pixel ratio: 4000 x 3000 against 2,000,000
    // gives 0.408, and reduite then makes 1633 x 1225.
    if (pixels > pixelsMax)
        echelle_ = std::sqrt(static_cast<double>(pixelsMax) / static_cast<double>(pixels));
}

const QImage& CopieApercu::reduite() {
    std::call_once(fait_, [this] {
        if (echelle_ >= 1) {
            reduite_ = image_;
            return;
        }
        const QSize taille(std::max(1, static_cast<int>(std::lround(image_.width() * echelle_))),
                           std::max(1, static_cast<int>(std::lround(image_.height() * echelle_))));
        reduite_ = imaging::resample(image_, taille, imaging::ResampleFilter::Triangle);
    });
    return reduite_;
}

ApercuEnFond::ApercuEnFond(QObject* parent) : QObject(parent) {
    // One request at a time: the engine spreads each over the cores itself.
    pool_.setMaxThreadCount(1);
}

ApercuEnFond::~ApercuEnFond() {
    annule();
    pool_.clear();
    pool_.waitForDone();
}

void ApercuEnFond::demande(std::function<QImage()> calcul) {
    const int numero = ++dernier_;
    pool_.start([this, numero, calcul = std::move(calcul)] {
        if (numero != dernier_.load())
            return; // a later request came while this one waited
        QImage image = calcul();
        // Delivered through the window's event loop; the object outlives its pool's requests.
        QMetaObject::invokeMethod(
            this, [this, numero, image = std::move(image)] { livre(numero, image); },
            Qt::QueuedConnection);
    });
}

void ApercuEnFond::annule() {
    ++dernier_;
}

void ApercuEnFond::attends() {
    pool_.waitForDone();
    // Runs the queued livre calls now, instead of at the next turn of the event loop.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

void ApercuEnFond::livre(int numero, const QImage& image) {
    if (numero == dernier_.load())
        emit pret(image);
}
