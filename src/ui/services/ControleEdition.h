#pragma once

// The edits of the shown picture as the rest of the window meets them: the save-first check
// before leaving the picture, and the modified look after a change of their count.
class ControleEdition {
public:
    virtual ~ControleEdition() = default;

    // Runs before any command that leaves the shown picture, offering to save it; false when
    // the command must stop.
    virtual bool ControleModif() = 0;
    // The look and the enabled commands for the current count of edits.
    virtual void EtatModif() = 0;
};
