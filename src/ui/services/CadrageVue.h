#pragma once

// How the view frames the shown picture, as the zoom feature keeps it: what the display of a
// new entry and an edit ask of it.
class CadrageVue {
public:
    virtual ~CadrageVue() = default;

    // Back to the view the display-mode option asks for (fitted, or 100 %).
    virtual void AjusteVue() = 0;
    // The view was framed anew (a new picture, an edit): it is no longer zoomed by the user.
    virtual void vueRecadree() = 0;
    // Crop mode ends entirely (a picture that cannot be edited is shown).
    virtual void quitteRognage() = 0;
    // The zoom filter of the options, and the detailed load when the zoom needs it.
    virtual void FiltreZoom() = 0;
};
