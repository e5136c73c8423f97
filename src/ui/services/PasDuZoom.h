#pragma once

// The zoom step of the bar (IncrmentZoom), which the full-screen viewer takes over and gives
// back.
class PasDuZoom {
public:
    virtual ~PasDuZoom() = default;

    virtual int pas() const = 0;
    virtual void posePas(int index) = 0;
};
