#pragma once

#include "core/shell/Parametres.h"

#include <QStringList>

// The state of the save-parameter palette: the per-format values as the user set them, kept in
// range, and the rules between its controls. The plain JPEG encoder ("Ancien format") writes
// neither progressive nor greyscale files, so those two controls are off while it is chosen and
// greyscale is unchecked.
class FormePalette {
public:
    static constexpr int QualiteMax = 100;
    static constexpr int PasQualite = 5;
    static constexpr int NiveauPNGMax = 9;

    // The items of the choice lists, in index order.
    static const QStringList& extensionsJPG();    // "jpg", "jpeg"
    static const QStringList& extensionsTIF();    // "tif", "tiff"
    static const QStringList& compressionsTIFF(); // "Aucune", "CCITT", "PACKBITS"

    FormePalette() = default;
    // Values as read from the settings: each out-of-range value is brought back in range, and
    // the plain-encoder rule applies as when the box is checked.
    explicit FormePalette(const ParametresPalette& valeurs);

    const ParametresPalette& valeurs() const { return v_; }

    void setAncienFormat(bool coche);
    void setQualJPEG(int qualite);
    void setEntrel(bool coche);
    void setJpegGray(bool coche);
    void setExtensionJPG(int index);
    void setPCXCompress(bool coche) { v_.pcxCompress = coche; }
    void setPNGEntrela(bool coche) { v_.pngEntrela = coche; }
    void setCompressionPNG(int niveau);
    void setComprTIFF(int index);
    void setExtensionTIF(int index);

    bool entrelActif() const { return !v_.ancienFormatJPEG; }
    bool jpegGrayActif() const { return !v_.ancienFormatJPEG; }
    // The text of the chosen TIFF compression, which is what the writer is told.
    QString texteComprTIFF() const { return compressionsTIFF().at(v_.comprTIFF); }
    QString extensionJPG() const { return extensionsJPG().at(v_.extensionJPG); }
    QString extensionTIF() const { return extensionsTIF().at(v_.extensionTIF); }

private:
    ParametresPalette v_;
};
