/*
 * Reads only each file's header and writes its line at once, so output appears file by file; an
 * unrecognised type still gets its line and only turns the exit status to 1.
 */
#include "InfoCommand.h"

#include "core/shell/NomsOctets.h"
#include "imaging/HeaderReader.h"

#include <cstdio>
#include <string>

int runInfo(int argc, char* argv[]) {
    int unknown = 0;
    std::string line;
    for (int i = 0; i < argc; ++i) {
        // The path names the file by its own bytes, and is printed as it was given.
        const imaging::ImageInfo info = imaging::readFileInfo(nomDepuisOctets(argv[i]));
        if (info.type == imaging::FileType::Unknown)
            ++unknown;
        // The string is reused across files, and assign drops the previous file's line.
        line.assign(argv[i]);
        line += '\t';
        line += imaging::typeName(info.type).toStdString();
        for (const int value : {info.width, info.height, info.bitsPerSample, info.samplesPerPixel}) {
            line += '\t';
            line += std::to_string(value);
        }
        line += '\n';
        std::fwrite(line.data(), 1, line.size(), stdout);
    }
    return unknown == 0 ? 0 : 1;
}
