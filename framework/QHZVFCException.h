#pragma once
// The framework's error records. Building one through LancaErro hands it to
// the program's TrataErro first (which, in a module program, shows the fatal
// report and ends the process) and then throws it.

#include <cstdint>
#include <string>

struct CQHZVFCException {
    std::string compilacao;  // when the raising source was built
    std::string fonte;
    int32_t numero = 0;
    int32_t linha = 0;
    int32_t resultado = 0;
    virtual ~CQHZVFCException() = default;
};

struct CQHZVVelmoException : CQHZVFCException {
    uint16_t servidor = 0;  // server code of the failing call's last error
};

// Build text of the framework's sources.
inline constexpr const char* kCompilacaoFramework = __DATE__ " " __TIME__;

[[noreturn]] void LancaErro(const CQHZVFCException& erro);
[[noreturn]] void LancaErro(const CQHZVVelmoException& erro);

// Fills the record and hands it to TrataErro without throwing.
void ReportaErro(int32_t resultado, int32_t numero, CQHZVVelmoException& erro, uint16_t servidor,
                 int32_t linha, const std::string& fonte, const std::string& compilacao);
