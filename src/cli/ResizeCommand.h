#pragma once

#include <QStringList>

// `lumeo-cli miniatures ...`: writes a resampled copy of each FILE as
// DEST/<prefix><name without extension><suffix>.<extension>, sized by --width and/or --height
// (a side not given follows the picture's ratio) or by --shape 16:9|4:3 (height kept).
int runMiniatures(const QStringList& arguments);

// `lumeo-cli resize --width W --height H ...`: each FILE resampled to W x H, written as
// DEST/<name without extension>.<extension>.
int runResize(const QStringList& arguments);
