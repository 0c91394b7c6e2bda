#pragma once
// CExportacaoServidor: "vbservidor --exportacao EMPRESA CODIGO TIPO P1 P2 [P3 P4]"
// makes the export file of the stored configuration with that code and kind
// from the company's data folder, as the export dialogs would, prints its
// path and ends. Kind 0 (products): P1 branch, P2 price table; kind 1
// (coupons): P1 branch, P2 ECF, P3 and P4 the first and last movement day
// (yyyymmdd, 0 open). For the fixture tests and by hand.

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

class CExportacaoServidor {
public:
    struct Pedido {
        std::string empresa;
        std::string codigo;
        uint32_t tipo = 0;
        uint32_t parametros[4] = {};
    };
    static constexpr int kGerado = 0;
    static constexpr int kFalhou = 1;
    static constexpr int kRecusado = 2;

    // True when "--exportacao" leads the arguments; a malformed request
    // leaves its reason in *erro.
    static bool LeArgumentos(const std::vector<std::string>& argumentos, Pedido* pedido,
                             std::string* erro);
    static int Executa(const Pedido& pedido, std::FILE* saida, std::FILE* erros);
};
