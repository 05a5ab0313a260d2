#pragma once

// What each fuzz target checks about one input, kept apart from libFuzzer so
// that every input that ever failed is replayed by the ordinary tests too.
// Each check gives "" when all is well, else what went wrong.

#include <string>

// Loads the file as start-up loads a picture (masking included); `bytes` are
// the file's contents, read again here without libpng to know what masking
// the result must show.
std::string CheckPictureLoad(const std::string& path, const std::string& bytes);

// Reads the file's lines and its chit values as start-up reads text files,
// and compares them with the lines cut from `bytes` by hand.
std::string CheckTextRead(const std::string& path, const std::string& bytes);
