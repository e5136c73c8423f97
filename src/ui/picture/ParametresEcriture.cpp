#include "ParametresEcriture.h"

imaging::SaveParameters parametresEcriture(const FormePalette& palette) {
    const ParametresPalette& v = palette.valeurs();
    imaging::SaveParameters p; // the reset state
    p.pcxRle = v.pcxCompress;
    p.jpegQuality = v.qualJPEG;
    p.jpegPlain = v.ancienFormatJPEG;
    p.jpegProgressive = v.entrel; // the plain encoder writes baseline files whatever this says
    p.jpegGrey = v.jpegGray;
    p.pngInterlace = v.pngEntrela;
    p.pngLevel = v.compressionPNG;
    p.tiffCompression = imaging::SaveParameters::tiffCompressionFromText(palette.texteComprTIFF());
    return p;
}
