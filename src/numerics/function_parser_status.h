#pragma once
// The one status byte that compilation and evaluation of an expression share.
// Neither operation clears it: the caller clears it before either and reads
// it afterwards, and an operation started with a status set does nothing.

#include <cstdint>

namespace rtx {

enum class ParserStatus : std::uint8_t {
    None = 0,
    Syntax = 1,          // invalid token, missing operator, unbalanced structure
    Mathematical = 2,    // a number out of range, or a mathematical error in evaluation
    StackLimit = 3,      // parse stack or evaluation stack exhausted
    MissingOperand = 4,  // an operator or function without its operand
    ProgramFull = 5,     // the program does not fit into its words
    InvalidItem = 6,     // a word that is no item of the program
};

}  // namespace rtx
