#pragma once

class PictureView;
struct ImageAffichee;
namespace imaging {
class PictureEditor;
}

// The shown picture: its view, its editor at full size, what the window knows of it, and the
// steps an edit goes through (loaded whole, shown, counted, saved first before leaving it).
class ImageCourante {
public:
    virtual ~ImageCourante() = default;

    virtual PictureView& vue() = 0;
    virtual imaging::PictureEditor& editeur() = 0;
    virtual ImageAffichee& image() = 0;
    // The information panel read again from the file.
    virtual void InfosImage() = 0;
    // The view's picture changed: the zoom filter and the detailed load follow.
    virtual void rafraichitVue() = 0;
    // Back to the view the display-mode option asks for.
    virtual void AjusteVue() = 0;
    // Loads the full picture when the zoom shows more than the fitted load gave.
    virtual void chargeDetail() = 0;
    // Makes the editor hold the shown file at full size; false when it cannot be loaded.
    virtual bool assureImageComplete() = 0;
    // After an edit by the editor: shown and counted.
    virtual void editionFaite() = 0;
    // The save-first check before leaving the picture; false when the command must stop.
    virtual bool ControleModif() = 0;
    // The modified look and the command lock follow the count of edits.
    virtual void EtatModif() = 0;
    // The information panel and the picture area say whether the figures still describe the
    // file (`modifiee`: they do not).
    virtual void montreModifiee(bool modifiee) = 0;
};
