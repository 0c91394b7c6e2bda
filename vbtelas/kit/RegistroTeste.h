#pragma once
// For the kit's tests: a settings store of its own in a temporary folder for
// the life of the object, the previous VB_REGISTRY restored afterwards.

#include <cstdlib>
#include <optional>
#include <string>

#include "test/support/PastaTemporaria.h"

class RegistroTeste {
public:
    RegistroTeste() {
        if (const char* v = std::getenv("VB_REGISTRY")) anterior_ = v;
        setenv("VB_REGISTRY", pasta_.Arquivo("registro").c_str(), 1);
    }
    ~RegistroTeste() {
        if (anterior_)
            setenv("VB_REGISTRY", anterior_->c_str(), 1);
        else
            unsetenv("VB_REGISTRY");
    }
    RegistroTeste(const RegistroTeste&) = delete;
    RegistroTeste& operator=(const RegistroTeste&) = delete;

    const PastaTemporaria& Pasta() const { return pasta_; }

private:
    PastaTemporaria pasta_;
    std::optional<std::string> anterior_;
};
