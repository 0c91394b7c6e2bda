#pragma once
// CCheckServidor: "vbservidor --check EMPRESA [GRUPOS] [--replicado]" runs
// the data-file check of a company on this machine's base, writes the
// report and prints its path and the number of lines of each kind.
// GRUPOS: seven 0/1 digits in filter order (master, ERP master data,
// coupons, integration, daily summary, pre-sale/DAV, replicated), default
// all. --replicado checks this machine's till base instead of the company's
// data folder.

#include <cstdio>
#include <string>
#include <vector>

class CCheckServidor {
public:
    struct Pedido {
        std::string empresa;
        std::string grupos = "1111111";
        bool replicado = false;
    };

    // Exit codes: the check ran (findings are not failures), it failed, the
    // request was refused (bad company, groups or no group chosen).
    static constexpr int kExecutou = 0;
    static constexpr int kFalhou = 1;
    static constexpr int kRecusado = 2;

    // Takes "--check EMPRESA [GRUPOS]" and "--replicado" from the arguments
    // (removing them); true when --check was there. A malformed request
    // leaves its reason in *erro.
    static bool LeArgumentos(std::vector<std::string>* argumentos, Pedido* pedido,
                             std::string* erro);
    // Runs it; messages go to saida and erros.
    static int Executa(const Pedido& pedido, std::FILE* saida, std::FILE* erros);
};
