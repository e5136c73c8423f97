#pragma once

#include <QImage>

namespace imaging {

// Distortions that move the pixels, sampled bilinearly; rows are spread over the cores.

// A lens over the centre of the picture: a disc whose radius is `radiusPercent` of half the
// smaller side, magnifying toward its middle the more the higher `refraction` is (1 leaves
// the pixels as they are).
QImage lens(const QImage& image, int radiusPercent, double refraction);

// Waves: each row moved sideways and each column up and down by `amplitude` pixels along a
// sine of `wavelength` pixels starting at `phaseDegrees`. Amplitude 0 leaves the pixels.
QImage wave(const QImage& image, double amplitude, double wavelength, int phaseDegrees);

} // namespace imaging
