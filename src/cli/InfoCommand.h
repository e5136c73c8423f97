#pragma once

// `lumeo-cli info FILE...`: one tab-separated line per file (path, type, width, height, bits
// per sample, samples per pixel), read from headers only. Exit 0 when every file was
// recognised, else 1.
int runInfo(int argc, char* argv[]);
