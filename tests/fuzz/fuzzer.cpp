// libFuzzer's entry. FRELLOW_READER names the reader, and the last argument is the folder of its corpus, into which
// its seeds are put. Without a name it lists the readers.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "tests/fuzz/support/readers.h"

namespace {

frellow::Feeder* feeder = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    const frellow::Reader* reader = nullptr;
    const char* name = std::getenv("FRELLOW_READER");
    for (const frellow::Reader& candidate : frellow::Readers()) {
        if (!name) std::cout << candidate.name << '\n';
        if (name && candidate.name == name) reader = &candidate;
    }
    if (!reader) std::exit(name ? EXIT_FAILURE : EXIT_SUCCESS);

    static frellow::Feeder theFeeder(*reader);
    feeder = &theFeeder;

    const std::filesystem::path corpus = (*argv)[*argc - 1];
    if (!std::filesystem::is_directory(corpus)) return 0;
    for (int index = 0; const std::string& seed : reader->seeds()) {
        std::ofstream(corpus / ("seed-" + std::to_string(index++))) << seed;
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    feeder->Feed(std::string(data, data + size));
    return 0;
}
