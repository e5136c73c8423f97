#pragma once

#include "imaging/SaveParameters.h"

#include <QString>
#include <QStringList>

#include <optional>

// The command line of `lumeo-cli convert`, checked.
struct ConvertOptions {
    QString format;    // jpg, bmp, pcx, png, tif or tga
    QString extension; // what the written files end with
    QString destination;
    imaging::SaveParameters parameters;
    bool replace = false;
    int jobs = 1;
    QStringList files;
};

// Reads the arguments after "convert"; on a usage error returns nothing and sets `error`.
std::optional<ConvertOptions> parseConvertOptions(const QStringList& arguments, QString& error);
