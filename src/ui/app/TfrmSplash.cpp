#include "TfrmSplash.h"

#include "core/shell/Gamelle.h"
#include "ui/app/Construction.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

TfrmSplash::TfrmSplash(const QString& titreApplication, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("TfrmSplash"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(434, 137);
    setStyleSheet(QStringLiteral("background: black;"));
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    auto* image = nomme<QLabel>("Image1", this);
    image->setText(QStringLiteral("Lumeo"));
    image->setAlignment(Qt::AlignCenter);
    image->setStyleSheet(QStringLiteral("color: #ffd24a; font: bold italic 40pt 'Times New Roman';"));
    l->addWidget(image, 1);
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
    bande->addWidget(milieu, 1);
    bande->addWidget(label2);
    auto* strip = new QWidget(this);
    strip->setFixedHeight(22);
    strip->setLayout(bande);
    bande->setContentsMargins(4, 0, 4, 0);
    l->addWidget(strip);
    if (const QScreen* ecran = QGuiApplication::primaryScreen())
        move(ecran->geometry().center() - rect().center());
}
