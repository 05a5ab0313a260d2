#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The game folder is read from files, so each input is written to one: a
// file of this process's own, rewritten for every input.
const std::string& ScratchFile();
std::string WriteScratchFile(const std::uint8_t* data, std::size_t size);

// A finding: says what broke and ends the run, so that libFuzzer keeps the input.
[[noreturn]] void ReportFinding(const std::string& what);
