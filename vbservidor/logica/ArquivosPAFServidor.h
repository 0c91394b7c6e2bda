#pragma once
// CArquivosPAFServidor: "vbservidor --movimento-ecf EMPRESA ECF INICIO FIM"
// and "vbservidor --davs-emitidos EMPRESA ECF INICIO FIM" make the
// movement-per-ECF file of a printer, or the issued-DAVs file of the DAVs
// recorded in the period (branch 1, DAVs and DAV-OS) with that printer, from
// the company's data folder, print the file's path and end. For the fixture
// tests and by hand; the fiscal menu's screens are a later issue.

#include <cstdio>
#include <string>
#include <vector>

#include "vbservidor/logica/RegistrosPAFServidor.h"

class CArquivosPAFServidor {
public:
    enum class Arquivo { MovimentoECF, DAVsEmitidos };
    struct Pedido {
        Arquivo arquivo = Arquivo::MovimentoECF;
        CRegistrosPAFServidor::Pedido dados;
    };

    // True when one of the two options leads the arguments; a malformed
    // request leaves its reason in *erro.
    static bool LeArgumentos(const std::vector<std::string>& argumentos, Pedido* pedido,
                             std::string* erro);
    // CRegistrosPAFServidor's exit codes.
    static int Executa(const Pedido& pedido, std::FILE* saida, std::FILE* erros);
};
