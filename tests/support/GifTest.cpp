/*
 * Builds animated GIFs in memory through giflib's output callback: one four-colour global palette,
 * one full-screen frame per entry with its delay, and optionally one frame's LZW code size byte
 * overwritten.
 */
#include "GifTest.h"

#include <QFile>

#include <gif_lib.h>

#include <vector>

namespace {

// giflib's write callback: appends to the QByteArray passed as user data and reports every byte as
// written.
extern "C" int ajoute(GifFileType* gif, const GifByteType* octets, int nombre) {
    static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(octets), nombre);
    return nombre;
}

// The GIF, and where each frame's code size byte sits in it.
QByteArray ecrit(int largeur, int hauteur, const QList<ImageGifTest>& images,
                 QList<qsizetype>* tailles) {
    QByteArray sortie;
    int erreur = 0;
    GifFileType* gif = EGifOpen(&sortie, ajoute, &erreur);
    std::vector<GifColorType> couleurs(4, GifColorType{0, 0, 0});
    // Only the first four colours enter the palette; unused entries stay black.
    for (int i = 0; i < images.size() && i < 4; ++i)
        couleurs[static_cast<std::size_t>(i)] = {
            static_cast<GifByteType>(qRed(images[i].couleur)),
            static_cast<GifByteType>(qGreen(images[i].couleur)),
            static_cast<GifByteType>(qBlue(images[i].couleur))};
    ColorMapObject* table = GifMakeMapObject(4, couleurs.data());
    // GIF89 is needed for the graphic control extension that carries each delay.
    EGifSetGifVersion(gif, true);
    EGifPutScreenDesc(gif, largeur, hauteur, 2, 0, table);
    std::vector<GifPixelType> ligne(static_cast<std::size_t>(largeur));
    for (int i = 0; i < images.size(); ++i) {
        GraphicsControlBlock controle{};
        controle.DelayTime = images[i].delai;
        controle.TransparentColor = NO_TRANSPARENT_COLOR;
        GifByteType extension[4];
        EGifGCBToExtension(&controle, extension);
        EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, extension);
        EGifPutImageDesc(gif, 0, 0, largeur, hauteur, false, nullptr);
        if (tailles)
            tailles->append(sortie.size() - 1); // the code size byte, just written
        // Frame i uses palette entry i % 4, so a fifth frame repeats the first frame's colour.
        std::fill(ligne.begin(), ligne.end(), static_cast<GifPixelType>(i % 4));
        for (int y = 0; y < hauteur; ++y)
            EGifPutLine(gif, ligne.data(), largeur);
    }
    EGifCloseFile(gif, &erreur);
    GifFreeMapObject(table);
    return sortie;
}

} // namespace

QByteArray animationGif(int largeur, int hauteur, const QList<ImageGifTest>& images) {
    return ecrit(largeur, hauteur, images, nullptr);
}

QByteArray animationGifAbimee(int largeur, int hauteur, const QList<ImageGifTest>& images,
                              int abimee) {
    QList<qsizetype> tailles;
    // `abimee` must be below the number of frames, since it indexes the offsets recorded per
    // frame.
    QByteArray octets = ecrit(largeur, hauteur, images, &tailles);
    octets[tailles[abimee]] = 13; // codes of 14 bits: beyond the 12 that LZW in a GIF allows
    return octets;
}

bool ecritOctets(const QString& chemin, const QByteArray& octets) {
    QFile f(chemin);
    // True only when the file opened and every byte was written.
    return f.open(QIODevice::WriteOnly) && f.write(octets) == octets.size();
}
