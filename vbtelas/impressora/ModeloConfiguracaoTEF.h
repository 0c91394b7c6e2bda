#pragma once
// The TEF settings dialog (12146) without its window: the request and
// response folders of the CIELO/REDECARD exchange, kept in "VbPivo.ini"
// [TEF] through CQHAcessoRegistry. Folders need not exist; a refused write
// is shown (18) and keeps the dialog open.

#include <string>

class ModeloConfiguracaoTEF {
public:
    static constexpr int IDD = 12146;
    static constexpr int IDC_REQUISICAO = 13417;
    static constexpr int IDC_RESPOSTA = 13418;
    static constexpr int IDC_OK = 13934;

    struct Pastas {
        std::string requisicao;
        std::string resposta;
    };

    static Pastas GetDadosRegistry();
    // OK: true closes the dialog.
    static bool SetDadosRegistry(const Pastas& pastas, void* dono);
};
