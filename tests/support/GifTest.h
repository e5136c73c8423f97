#pragma once

// Animated GIF fixtures written by giflib: frames of one flat colour each, with their delays.
#include <QByteArray>
#include <QList>
#include <QRgb>
#include <QString>

struct ImageGifTest {
    QRgb couleur;
    int delai = 0; // hundredths of a second
};

// A GIF of `largeur` x `hauteur` whose frames each fill the screen with their colour.
QByteArray animationGif(int largeur, int hauteur, const QList<ImageGifTest>& images);

// The same with frame `abimee` (from 0) damaged: its LZW code size is one no GIF may hold, so
// that no reader can draw it, the frames around it left whole.
QByteArray animationGifAbimee(int largeur, int hauteur, const QList<ImageGifTest>& images,
                              int abimee);

// Writes `octets` to `chemin`; false when it cannot.
bool ecritOctets(const QString& chemin, const QByteArray& octets);
