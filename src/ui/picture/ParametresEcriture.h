#pragma once

#include "core/picture/FormePalette.h"
#include "imaging/SaveParameters.h"

// The writer's parameters for a save: reset, then set from the palette. JPEG goes through the
// plain encoder when "Ancien format" is checked; every other format ignores that choice.
imaging::SaveParameters parametresEcriture(const FormePalette& palette);
