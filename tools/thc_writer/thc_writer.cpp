// Writes the sample database's .THC file from its .ASC source with the
// program's own reader and writer, so the binary in the program folder is
// made by the build and never committed.
//
//   thc_writer SOURCE.ASC TARGET.THC

#include <cstdio>
#include <string>

#include "thermo/asc_file.h"
#include "thermo/thc_file.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: thc_writer SOURCE.ASC TARGET.THC\n");
        return 2;
    }
    rtx::ThermoDatabase database;
    const rtx::ImportOutcome outcome = rtx::ImportAsciiFile(database, argv[1]);
    if (outcome.status == rtx::ImportStatus::CannotOpen) {
        std::fprintf(stderr, "thc_writer: %s cannot be read\n", argv[1]);
        return 1;
    }
    if (outcome.status == rtx::ImportStatus::BadLine) {
        std::fprintf(stderr, "thc_writer: %s: line %u is not a record\n", argv[1], outcome.line);
        return 1;
    }
    if (rtx::WriteThcFile(argv[2], database) != rtx::SaveResult::Saved) {
        std::fprintf(stderr, "thc_writer: %s cannot be written\n", argv[2]);
        return 1;
    }
    return 0;
}
