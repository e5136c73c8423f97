/*
 * Builds the frameless start-up window at a fixed size: the drawn picture fills the upper area,
 * and a strip below holds the application title on the left, a centred caption and a notice line
 * on the right. The window is then centred on the primary screen. Layout margins and spacing are
 * zero, so the picture and strip meet edge to edge.
 */
#include "TfrmSplash.h"

#include "TableauLumeo.h"
#include "core/shell/Gamelle.h"
#include "ui/app/Construction.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

namespace {
constexpr int kLargeur = 434;
constexpr int kHauteurImage = 115;
// The window is 434 × 137, the picture's height plus the strip's.
constexpr int kHauteurBande = 22;
} // namespace

TfrmSplash::TfrmSplash(const QString& titreApplication, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("TfrmSplash"));
    // Closing the window deletes it, so no holder may use its pointer after it closes.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(kLargeur, kHauteurImage + kHauteurBande);
    setStyleSheet(QStringLiteral("background: black;"));
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    auto* image = nomme<QLabel>("Image1", this);
    image->setFixedHeight(kHauteurImage);
    image->setScaledContents(true); // stretched over the upper part
    // Drawn at the label's exact size (full width since margins are zero), so the scaling does not
    // distort it.
    image->setPixmap(tableauLumeo(QSize(kLargeur, kHauteurImage), QStringLiteral("Lumeo")));
    l->addWidget(image);
    auto* bande = new QHBoxLayout;
    auto* label1 = nomme<QLabel>("Label1", this);
    label1->setText(u' ' + titreApplication);
    label1->setStyleSheet(QStringLiteral("color: lime; font: bold 'Times New Roman';"));
    auto* milieu = nomme<QLabel>("Label3", this);
    milieu->setText(QStringLiteral("L'Utilitaire graphique"));
    milieu->setAlignment(Qt::AlignCenter);
    milieu->setStyleSheet(QStringLiteral("color: yellow; font-family: Arial;"));
    auto* label2 = nomme<QLabel>("Label2", this);
    label2->setText(Gamelle::texte(Gamelle::LigneAvis));
    label2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label2->setStyleSheet(QStringLiteral("color: lime; font-family: 'Times New Roman';"));
    bande->addWidget(label1);
    // Only the middle label stretches, pushing the title left and the notice right.
    bande->addWidget(milieu, 1);
    bande->addWidget(label2);
    auto* strip = new QWidget(this);
    strip->setFixedHeight(kHauteurBande);
    strip->setLayout(bande);
    bande->setContentsMargins(4, 0, 4, 0);
    l->addWidget(strip);
    // With no primary screen the window keeps its default position; otherwise its centre, (216,
    // 68) in its own coordinates, goes to the screen's centre.
    if (const QScreen* ecran = QGuiApplication::primaryScreen())
        move(ecran->geometry().center() - rect().center());
}
