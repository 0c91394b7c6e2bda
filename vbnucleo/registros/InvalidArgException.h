#pragma once
// The invalid-argument exception of the class library: raised by the lists for a
// position outside 0 to count - 1. Nothing in the data library catches it.

#include <stdexcept>
#include <string>

class CInvalidArgException : public std::invalid_argument {
public:
    explicit CInvalidArgException(const std::string& motivo) : std::invalid_argument(motivo) {}
};
