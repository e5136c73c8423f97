/*
 * Moves Parametres to and from the settings store, one key per value. Several keys are labels of
 * the language file, so a value sits under another name when the language changes. g builds the
 * animation window's keys by putting "G" before the main window's label. lisParametres reads every
 * value with a default, while ecrisParametresSortie writes only a subset and then calls termine.
 * The two colour functions swap the red and blue bytes between the stored platform form and
 * 0xRRGGBB.
 */
#include "Parametres.h"

#include "Reglages.h"
#include "TableLibelles.h"

#include <cmath>

namespace {
// If label 59 is "X", the key is "GX".
QString g(const TableLibelles& l, int n) { return QStringLiteral("G") + l.Libelle(n); }
} // namespace

Parametres lisParametres(const Reglages& r, const TableLibelles& l,
                         const QString& dossierProgramme) {
    Parametres p;
    // The copy folder defaults to the program folder passed in by the caller.
    p.repCopie = r.lisTexte(l.Libelle(52), dossierProgramme);
    p.dernierRep = r.lisTexte(l.Libelle(53), QString());
    p.editeurPrefere = r.lisTexte(l.Libelle(54), QString());
    p.forceEditeur = r.lisDrapeau(l.Libelle(55), false);
    p.turbo = r.lisDrapeau(l.Libelle(56), false);
    // Keys given as literals stay the same in every language.
    p.triFicPosTab = r.lisEntier(QStringLiteral("TriFic_PosTab"), 0);
    p.triFicOuvert = r.lisDrapeau(QStringLiteral("TriFic_Ouvert"), true);
    p.desacTaille = r.lisDrapeau(QStringLiteral("DesacTaille"), false);
    p.adaptImg = r.lisEntier(QStringLiteral("adaptimg"), 0);
    p.filtreRedim = r.lisEntier(QStringLiteral("FiltreRedim"), 0);
    p.gauche = r.lisEntier(l.Libelle(57), 1);
    p.haut = r.lisEntier(l.Libelle(58), 1);
    p.largeur = r.lisEntier(l.Libelle(59), Parametres::LargeurConcue);
    p.hauteur = r.lisEntier(l.Libelle(60), Parametres::HauteurConcue);
    p.gGauche = r.lisEntier(g(l, 57), 1);
    p.gHaut = r.lisEntier(g(l, 58), 1);
    // The default is a third of the main window's size as just read, rounded: 599 / 3 = 199.67
    // gives 200 and 505 / 3 = 168.33 gives 168, the struct's own defaults. A stored width of 900
    // would give 300.
    p.gLargeur = r.lisEntier(g(l, 59), static_cast<int>(std::lround(p.largeur / 3.0)));
    p.gHauteur = r.lisEntier(g(l, 60), static_cast<int>(std::lround(p.hauteur / 3.0)));
    p.police = r.lisTexte(l.Libelle(381), QStringLiteral("Arial"));
    p.taillePolice = r.lisEntier(l.Libelle(382), 10);
    p.panelFichiersSel = r.lisEntier(QStringLiteral("Panel_Fichiers_sel"), 120);
    p.panelFichiers = r.lisEntier(QStringLiteral("Panel_Fichiers"), 160);
    p.coulImg = r.lisEntier(QStringLiteral("CoulImg"), Parametres::GrisClair);
    auto& pal = p.palette;
    pal.ancienFormatJPEG = r.lisDrapeau(QStringLiteral("AncienFormatJPEG"), false);
    pal.qualJPEG = r.lisEntier(QStringLiteral("QualJPEG"), 75);
    pal.jpegGray = r.lisDrapeau(QStringLiteral("JpegGray"), false);
    pal.entrel = r.lisDrapeau(QStringLiteral("Entrel"), false);
    pal.extensionJPG = r.lisEntier(QStringLiteral("extensionJPG"), 0);
    pal.pcxCompress = r.lisDrapeau(QStringLiteral("PCXCompress"), false);
    pal.pngEntrela = r.lisDrapeau(QStringLiteral("PNGEntrela"), false);
    pal.compressionPNG = r.lisEntier(QStringLiteral("CompressionPNG"), 0);
    pal.comprTIFF = r.lisEntier(QStringLiteral("ComprTIFF"), 0);
    pal.extensionTIF = r.lisEntier(QStringLiteral("extensionTIF"), 0);
    pal.posParamTop = r.lisEntier(QStringLiteral("PosParamTop"), 10);
    pal.posParamLeft = r.lisEntier(QStringLiteral("PosParamLeft"), 10);
    p.etatFenetre = r.lisEntier(l.Libelle(388), 2);
    p.pasZoom = r.lisEntier(l.Libelle(405), 0);
    return p;
}

void ecrisParametresSortie(Reglages& r, const TableLibelles& l, const Parametres& p) {
    // The copy folder, the force-editor flag, the file sort, size, fit and resize filter values
    // are not written here.
    r.ecrisTexte(l.Libelle(53), p.dernierRep);
    r.ecrisTexte(l.Libelle(54), p.editeurPrefere);
    r.ecrisDrapeau(l.Libelle(56), p.turbo);
    r.ecrisEntier(l.Libelle(57), p.gauche);
    r.ecrisEntier(l.Libelle(58), p.haut);
    r.ecrisEntier(l.Libelle(59), p.largeur);
    r.ecrisEntier(l.Libelle(60), p.hauteur);
    r.ecrisEntier(g(l, 57), p.gGauche);
    r.ecrisEntier(g(l, 58), p.gHaut);
    r.ecrisEntier(g(l, 59), p.gLargeur);
    r.ecrisEntier(g(l, 60), p.gHauteur);
    r.ecrisEntier(QStringLiteral("Panel_Fichiers_sel"), p.panelFichiersSel);
    r.ecrisEntier(QStringLiteral("Panel_Fichiers"), p.panelFichiers);
    r.ecrisTexte(l.Libelle(381), p.police);
    r.ecrisEntier(l.Libelle(382), p.taillePolice);
    r.ecrisEntier(l.Libelle(405), p.pasZoom);
    const auto& pal = p.palette;
    r.ecrisDrapeau(QStringLiteral("AncienFormatJPEG"), pal.ancienFormatJPEG);
    // QString::number stores the same decimal text that ecrisEntier would, so lisEntier reads it
    // back.
    r.ecrisTexte(QStringLiteral("QualJPEG"), QString::number(pal.qualJPEG));
    r.ecrisDrapeau(QStringLiteral("JpegGray"), pal.jpegGray);
    r.ecrisDrapeau(QStringLiteral("Entrel"), pal.entrel);
    r.ecrisEntier(QStringLiteral("extensionJPG"), pal.extensionJPG);
    r.ecrisDrapeau(QStringLiteral("PCXCompress"), pal.pcxCompress);
    r.ecrisDrapeau(QStringLiteral("PNGEntrela"), pal.pngEntrela);
    r.ecrisEntier(QStringLiteral("CompressionPNG"), pal.compressionPNG);
    r.ecrisEntier(QStringLiteral("ComprTIFF"), pal.comprTIFF);
    r.ecrisEntier(QStringLiteral("extensionTIF"), pal.extensionTIF);
    r.ecrisEntier(QStringLiteral("CoulImg"), p.coulImg);
    r.ecrisEntier(QStringLiteral("PosParamTop"), pal.posParamTop);
    r.ecrisEntier(QStringLiteral("PosParamLeft"), pal.posParamLeft);
    r.ecrisEntier(l.Libelle(388), p.etatFenetre);
    // Reached only when every write above succeeded, since any of them may throw first.
    r.termine();
}

unsigned int rgbDeCouleur(int couleur) {
    // A negative system colour becomes the default grey. Its red and blue bytes are equal, so the
    // swap leaves 0x808080.
    if (couleur < 0)
        couleur = Parametres::GrisClair;
    const auto v = static_cast<unsigned int>(couleur);
    // The low byte moves up and the high byte moves down: stored 0x0000FF gives 0xFF0000, and
    // stored 0x123456 gives 0x563412. The top byte is dropped.
    return ((v & 0xFFu) << 16) | (v & 0xFF00u) | ((v >> 16) & 0xFFu);
}

int couleurDeRgb(unsigned int rgb) {
    // The same swap undoes rgbDeCouleur. Bits above 23 are dropped, so the result is never
    // negative.
    return static_cast<int>(((rgb & 0xFFu) << 16) | (rgb & 0xFF00u) | ((rgb >> 16) & 0xFFu));
}
