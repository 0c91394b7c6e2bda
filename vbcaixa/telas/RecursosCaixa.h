#pragma once
// The till's own resources compiled into the program (its picture).

#include <cstddef>
#include <string>

struct RecursoPrograma {
    const unsigned char* dados;
    std::size_t tamanho;
};

// The resource of that type and id; null when the program has none.
const RecursoPrograma* AchaRecursoPrograma(const std::string& tipo, int id);
